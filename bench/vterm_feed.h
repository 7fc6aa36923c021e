#pragma once
// Bytes into libvterm the way a terminal gets them from a pty, in reads of
// a few kilobytes: libvterm decodes a write's text into an array on the
// stack, so one write of megabytes overflows it.
#include <cstddef>

struct VTerm;

namespace bench {

void feedVterm(VTerm* vt, const char* bytes, std::size_t size);

}  // namespace bench
