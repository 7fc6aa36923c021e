#pragma once
// Frames of the reader's screen as time goes: its output replayed into
// libvterm and cut at the end of each synchronized-output frame.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bench/pty_session.h"

namespace bench {

struct Frame {
    std::uint64_t ns;  // wall time it was read, or emulated time it was shown
    std::string text;  // the 25 rows of 80 characters, as UTF-8, rows joined by '\n'
};

// The frames in `output`, each with the time its last byte was read.
std::vector<Frame> replayFrames(const std::vector<OutputPiece>& output);

// The end of a frame in the output: synchronized output switched off.
inline constexpr const char* kFrameEnd = "\x1b[?2026l";

// The piece, from `fromPiece` on, in which the first frame ends; nothing
// when no frame has ended yet.
std::optional<std::size_t> pieceEndingFirstFrame(const std::vector<OutputPiece>& output,
                                                 std::size_t fromPiece);

}  // namespace bench
