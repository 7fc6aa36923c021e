#pragma once
// Runs a copy of an issue data file as a command.
#include <cstdint>
#include <string>

// Copies issue data file `fileNumber` to `target`, runs `target` through the
// command interpreter (COMSPEC, else \COMMAND.COM) and waits for it, deletes
// `target` and puts the screen back as it was. The copy's result is not
// looked at: a failed copy ends, after the interpreter has complained, in the
// fatal "File not found" of the deletion.
void LaunchIssueFile(std::int16_t& fileNumber, const std::string& target);
