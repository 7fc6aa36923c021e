#include "bench/frame_replay.h"

#include <vterm.h>

#include <cstring>

#include "bench/vterm_feed.h"

namespace bench {

namespace {

constexpr int kRows = 25;
constexpr int kColumns = 80;

std::string screenText(VTermScreen* screen) {
    std::string text;
    for (int row = 0; row < kRows; ++row) {
        if (row > 0) text += '\n';
        for (int column = 0; column < kColumns; ++column) {
            VTermScreenCell cell{};
            vterm_screen_get_cell(screen, VTermPos{row, column}, &cell);
            appendUtf8(text, cell.chars[0] == 0 ? U' ' : char32_t(cell.chars[0]));
        }
    }
    return text;
}

}  // namespace

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::vector<Frame> replayFrames(const std::vector<OutputPiece>& output) {
    VTerm* vt = vterm_new(kRows, kColumns);
    vterm_set_utf8(vt, 1);
    VTermScreen* screen = vterm_obtain_screen(vt);
    vterm_screen_reset(screen, 1);
    std::vector<Frame> frames;
    const std::size_t endLength = std::strlen(kFrameEnd);
    std::string pending;  // bytes after the last frame end, carried over pieces
    for (const OutputPiece& piece : output) {
        pending += piece.bytes;
        std::size_t end;
        while ((end = pending.find(kFrameEnd)) != std::string::npos) {
            feedVterm(vt, pending.data(), end + endLength);
            pending.erase(0, end + endLength);
            frames.push_back({piece.wallNs, screenText(screen)});
        }
    }
    vterm_free(vt);
    return frames;
}

std::optional<std::size_t> pieceEndingFirstFrame(const std::vector<OutputPiece>& output,
                                                 std::size_t fromPiece) {
    std::string joined;
    for (std::size_t i = fromPiece; i < output.size(); ++i) {
        joined += output[i].bytes;
        if (joined.find(kFrameEnd) != std::string::npos) return i;
    }
    return std::nullopt;
}

}  // namespace bench
