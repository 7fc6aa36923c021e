#pragma once
// The working directory of a fuzz target: a fresh temporary directory that
// the process enters once and removes when it ends, so that the DOS files
// the program opens and creates never touch anything else.
#include <string>

namespace fuzzing {

// Enters the directory on the first call.
void enterFuzzDirectory();
// Replaces the file `name` in it with `bytes`.
void writeFuzzFile(const std::string& name, const std::string& bytes);
// Whether any screen save file (*.TMP) is in it.
bool screenSaveFileLeft();
// Removes every file but the issue data files.
void removeCreatedFiles();

}  // namespace fuzzing
