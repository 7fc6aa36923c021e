#pragma once
// A standalone file copier: 16 KiB blocks, the source's date and time kept,
// and DOS critical errors caught, so that a drive error comes back as a
// result code instead of a prompt on the screen.
#include <cstdint>
#include <string>

// Copies `source` to `target` (an existing target is emptied first) and sets
// `result`:
//   0        copied; the target carries the source's date and time
//   2        the source name or the target name is empty; nothing is touched
//   19-31    a critical error happened: 19 + its code (the extended error)
//   39       the target's disk is full (a write stored fewer bytes)
//   other    the DOS error code of the failing open, create, read, write,
//            close or date-and-time call
// Names are cut after 79 characters and at a byte 0. A partial target stays
// on disk. The critical-error vector is the caller's again on return.
void CopyFile(const std::string& source, const std::string& target, std::int16_t& result);
