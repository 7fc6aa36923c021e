/*
 * Hands a byte span to libvterm in writes of at most 4096 bytes each.
 */
#include "bench/vterm_feed.h"

#include <vterm.h>

#include <algorithm>

namespace bench {

namespace {

constexpr std::size_t kReadBytes = 4096;

}  // namespace

void feedVterm(VTerm* vt, const char* bytes, std::size_t size) {
    for (std::size_t at = 0; at < size; at += kReadBytes) {
        // The last write takes the remainder: 10000 bytes go as 4096, 4096 and 1808.
        vterm_input_write(vt, bytes + at, std::min(kReadBytes, size - at));
    }
}

}  // namespace bench
