#pragma once
// The process's private folder, where the emulated DOS creates its files:
// made fresh and unguessable (mkdtemp, mode 700) under $XDG_RUNTIME_DIR, else
// $TMPDIR, else /tmp, and removed with everything in it on every way out.
// One per process; the removal is async-signal-safe, for the signal handlers.
#include <string>

namespace pc {

// Makes the folder and returns its path. Throws std::runtime_error with a
// message for the user when no place takes one.
std::string makePrivateFolder();
// Removes the files in the folder and the folder itself. Does nothing when
// there is none; only async-signal-safe calls, no allocation.
void removePrivateFolder();

}  // namespace pc
