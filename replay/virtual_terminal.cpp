/*
 * Wraps a libvterm terminal and its screen layer. Bytes written in are parsed as UTF-8 terminal
 * output, and the screen's cells are read back either as whole-screen text or one cell at a time
 * with colours and attributes.
 */
#include "replay/virtual_terminal.h"

#include <vterm.h>

#include <algorithm>

#include "term/utf8.h"

namespace term_testing {
namespace {

// Either default flag gives Kind::Default with index -1; otherwise an indexed colour keeps its
// palette index and any other colour keeps its RGB.
TerminalColour colourOf(const VTermColor& colour) {
    TerminalColour result;
    if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return result;
    if (VTERM_COLOR_IS_INDEXED(&colour)) {
        result.kind = TerminalColour::Kind::Indexed;
        result.index = colour.indexed.idx;
    } else {
        result.kind = TerminalColour::Kind::Rgb;
        result.rgb = {colour.rgb.red, colour.rgb.green, colour.rgb.blue};
    }
    return result;
}

}  // namespace

VirtualTerminal::VirtualTerminal(int rows, int columns)
    : rows_(rows), columns_(columns), vterm_(vterm_new(rows, columns)) {
    vterm_set_utf8(vterm_, 1);
    // screen_ must be set before reset(), which resets through it.
    screen_ = vterm_obtain_screen(vterm_);
    reset();
}

void VirtualTerminal::reset() {
    // The 1 asks for a hard reset.
    vterm_screen_reset(screen_, 1);
    // Without autowrap, as the terminal session sets it.
    write("\x1b[?7l");
}

VirtualTerminal::~VirtualTerminal() { vterm_free(vterm_); }

void VirtualTerminal::write(std::string_view bytes) {
    constexpr std::size_t kReadBytes = 4096;
    // Each pass hands libvterm at most 4096 bytes, and an empty view makes no call.
    for (std::size_t at = 0; at < bytes.size(); at += kReadBytes) {
        vterm_input_write(vterm_, bytes.data() + at, std::min(kReadBytes, bytes.size() - at));
    }
}

std::string VirtualTerminal::screenText() const {
    std::string text;
    for (int row = 0; row < rows_; ++row) {
        if (row > 0) text += '\n';
        for (int column = 0; column < columns_; ++column) {
            VTermScreenCell raw{};
            vterm_screen_get_cell(screen_, VTermPos{row, column}, &raw);
            // Only the first code point is taken, so combining marks are left out of this text.
            term::appendUtf8(text, raw.chars[0] == 0 ? U' ' : char32_t(raw.chars[0]));
        }
    }
    return text;
}

TerminalCell VirtualTerminal::cell(int row, int column) const {
    VTermScreenCell raw{};
    vterm_screen_get_cell(screen_, VTermPos{row, column}, &raw);
    TerminalCell result;
    // Stops at the first zero, so an empty cell gives empty text.
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && raw.chars[i] != 0; ++i) {
        result.text += static_cast<char32_t>(raw.chars[i]);
    }
    result.width = raw.width;
    result.foreground = colourOf(raw.fg);
    result.background = colourOf(raw.bg);
    result.bold = raw.attrs.bold;
    // libvterm stores an underline style number, and any non-zero style reads as underlined.
    result.underline = raw.attrs.underline != 0;
    result.reverse = raw.attrs.reverse;
    result.blink = raw.attrs.blink;
    return result;
}

}  // namespace term_testing
