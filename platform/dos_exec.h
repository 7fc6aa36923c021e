#pragma once
// DOS program execution (INT 21h function 4B00h) on the host: the program
// runs in the foreground with the terminal handed back to it, and the caller
// waits until it ends.
#include <cstdint>
#include <optional>
#include <string>

namespace pc {

// The longest command tail DOS passes on: the program segment prefix keeps
// 128 bytes for the count byte and the text, the closing CR aside.
constexpr std::size_t kMaxCommandTail = 127;

// Runs `program` (a DOS path) with `commandTail` (the text after the program
// name, without the count byte and the closing CR) and waits for it to end.
// Returns a DOS error code: 0 once the program has run, whatever it did;
// 2 or 3 when it is not there, 5 when it may not be run, 8 when there is too
// little memory, 1 for a command tail that does not fit.
//
// The tail reaches a host program as arguments split at blanks, except that
// everything after a "/C" is one argument, the command, as COMMAND.COM reads
// it. COMMAND.COM itself, when the host has no such file, is the host's shell
// (/bin/sh), "/C" becoming "-c": the command line goes to the shell as it
// stands, except that a command that is only the name of an existing file
// runs that file as a shell script, the way COMMAND.COM runs a batch file
// whatever the file's mode bits.
std::uint16_t dosExec(const std::string& program, const std::string& commandTail);

// A variable of the program's environment (COMSPEC, PATH, ...), if set.
std::optional<std::string> dosEnvironmentVariable(const std::string& name);

}  // namespace pc
