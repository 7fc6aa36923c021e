#pragma once
// A terminal emulator (libvterm) that the front-end's output is replayed
// into, so tests can read back what a real terminal would show.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/screen_frame.h"

struct VTerm;
struct VTermScreen;

namespace term_testing {

struct TerminalColour {
    enum class Kind { Default, Indexed, Rgb } kind = Kind::Default;
    int index = -1;  // Indexed
    pc::Rgb rgb;     // Rgb
    bool operator==(const TerminalColour&) const = default;
};

struct TerminalCell {
    std::u32string text;  // the cell's code points (a base and its combining marks)
    int width = 1;
    TerminalColour foreground;
    TerminalColour background;
    bool bold = false;
    bool underline = false;
    bool reverse = false;
    bool blink = false;
    bool operator==(const TerminalCell&) const = default;
};

class VirtualTerminal {
public:
    VirtualTerminal(int rows, int columns);
    ~VirtualTerminal();
    VirtualTerminal(const VirtualTerminal&) = delete;
    VirtualTerminal& operator=(const VirtualTerminal&) = delete;

    // Takes bytes as a terminal takes them from a pty, a few kilobytes a
    // read: libvterm decodes a write's text into an array on its stack.
    void write(std::string_view bytes);
    // Back to the state of a new terminal.
    void reset();
    TerminalCell cell(int row, int column) const;
    // The characters on the screen as UTF-8, rows joined by '\n', an empty
    // cell read as a blank.
    std::string screenText() const;
    int rows() const { return rows_; }
    int columns() const { return columns_; }

private:
    int rows_;
    int columns_;
    VTerm* vterm_;
    VTermScreen* screen_;
};

}  // namespace term_testing
