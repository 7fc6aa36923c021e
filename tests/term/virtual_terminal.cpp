/*
 * Feeds bytes into libvterm and reads its screen back as TerminalCell values, so tests can check
 * what a real terminal would show. The constructor sets UTF-8 input, resets the screen and turns
 * autowrap off before any test output. write passes bytes straight through, and cell converts one
 * libvterm cell: its characters, width, colours and attributes.
 */
#include "virtual_terminal.h"

#include <vterm.h>

namespace term_testing {
namespace {

TerminalColour colourOf(const VTermColor& colour) {
    TerminalColour result;
    // Either default flag leaves the result default-constructed, whichever slot the colour came
    // from.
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
    screen_ = vterm_obtain_screen(vterm_);
    vterm_screen_reset(screen_, 1);
    // Without autowrap, as the terminal session sets it.
    write("\x1b[?7l");
}

VirtualTerminal::~VirtualTerminal() { vterm_free(vterm_); }

void VirtualTerminal::write(std::string_view bytes) {
    vterm_input_write(vterm_, bytes.data(), bytes.size());
}

TerminalCell VirtualTerminal::cell(int row, int column) const {
    VTermScreenCell raw{};
    vterm_screen_get_cell(screen_, VTermPos{row, column}, &raw);
    TerminalCell result;
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && raw.chars[i] != 0; ++i) {
        result.text += static_cast<char32_t>(raw.chars[i]);
    }
    result.width = raw.width;
    result.foreground = colourOf(raw.fg);
    result.background = colourOf(raw.bg);
    result.bold = raw.attrs.bold;
    // libvterm's underline field holds a style number, so any non-zero style counts as underlined.
    result.underline = raw.attrs.underline != 0;
    result.reverse = raw.attrs.reverse;
    result.blink = raw.attrs.blink;
    return result;
}

}  // namespace term_testing
