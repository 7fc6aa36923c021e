/*
 * Replays captured terminal output into a libvterm screen the size of the emulated one, taking the
 * screen text at each end of a synchronized-output frame. Bytes after the last frame end carry
 * over to the next piece, so an end split between two reads is still found.
 */
#include "bench/frame_replay.h"

#include <cstring>
#include <string_view>

#include "platform/screen_frame.h"
#include "replay/virtual_terminal.h"

namespace bench {

std::vector<Frame> replayFrames(const std::vector<OutputPiece>& output) {
    term_testing::VirtualTerminal terminal(pc::ScreenFrame::kRows, pc::ScreenFrame::kColumns);
    std::vector<Frame> frames;
    const std::size_t endLength = std::strlen(kFrameEnd);
    std::string pending;  // bytes after the last frame end, carried over pieces
    for (const OutputPiece& piece : output) {
        pending += piece.bytes;
        std::size_t end;
        while ((end = pending.find(kFrameEnd)) != std::string::npos) {
            terminal.write(std::string_view(pending).substr(0, end + endLength));
            pending.erase(0, end + endLength);
            // Stamped with the piece that completed the frame; two frames ending in one piece
            // share its time.
            frames.push_back({piece.wallNs, terminal.screenText()});
        }
    }
    return frames;
}

std::optional<std::size_t> pieceEndingFirstFrame(const std::vector<OutputPiece>& output,
                                                 std::size_t fromPiece) {
    std::string joined;
    for (std::size_t i = fromPiece; i < output.size(); ++i) {
        joined += output[i].bytes;
        // The search is over joined bytes, so an end marker split across pieces counts in the
        // piece holding its last byte.
        if (joined.find(kFrameEnd) != std::string::npos) return i;
    }
    return std::nullopt;
}

}  // namespace bench
