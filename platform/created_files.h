#pragma once
// The screen save files (*.TMP) that the program has created and not yet
// deleted, so that a way out the program did not plan (a signal, a crash)
// can still remove them. The removal is async-signal-safe.
#include <string>

namespace pc {

void noteFileCreated(const std::string& hostPath);
void noteFileDeleted(const std::string& hostPath);
// Unlinks every noted file; only async-signal-safe calls, no allocation.
void removeCreatedFiles();

}  // namespace pc
