#pragma once
// DOS 3 file sharing among the program's own handles: the sharing mode an
// open asks for (bits 4-6 of the open mode) against the access of every
// other handle on the same file, and the other way round. Compatibility mode
// and deny-none deny nothing.
#include <cstdint>
#include <string>

#include "platform/dos_files.h"

namespace pc {

// Whether opening the file at `hostPath` with `mode` (access and sharing
// bits) collides with a handle already open on it. A file that does not
// exist collides with nothing.
bool sharingRefuses(const DosFileTable& files, const std::string& hostPath, std::uint8_t mode);

}  // namespace pc
