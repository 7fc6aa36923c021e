/*
 * Draws .ANS lines and section bodies with the reader's ANSI engine on test machines and compares
 * the resulting video memory row by row. Each drawing resets the engine and section state before
 * it starts. DrawAnsScreen and CursorAfterItems prepare the screen the way the viewer does,
 * through ViewerScreen. DrawSectionScreen runs the viewer itself on a data file holding one
 * section and takes the screen once the viewer waits for Enter.
 */
#include "tools/section_builder/engine_screens.h"

#include <algorithm>

#include "ansi/ansi_engine.h"
#include "issue/load_section.h"
#include "issue/section_file.h"
#include "issue/section_text.h"
#include "platform/console.h"
#include "virtual_host/test_host.h"

namespace section_builder {
namespace {

// A fresh virtual PC with the engine set up as the art viewer sets it up:
// a cleared screen, the whole screen as the window, the cursor on row 1.
class ViewerScreen {
public:
    // machine_ is constructed before this body runs, so the virtual PC exists by the time the
    // engine is set up.
    ViewerScreen() {
        ResetAnsiState();
        ResetSectionState();
        AnsiInit();
        pc::consoleColor(7, 0);
        pc::consoleClear();
        AnsiSetWindow(-1, 1, 1, 80, 25);
        AnsiState.CursorRow = 1;
        AnsiUpdateCursor();
    }
    std::vector<std::uint8_t> bytes() const { return machine_.screenBytes(); }

private:
    testing_host::TestMachine machine_;
};

}  // namespace

std::vector<std::uint8_t> DrawAnsScreen(const std::vector<std::string>& lines) {
    ViewerScreen screen;
    // The line end comes before each line rather than after it, which puts the first line on row 2
    // when the cursor starts on row 1.
    for (const std::string& line : lines) AnsiPrint("\r\n" + line);
    AnsiPrint("\r\n");
    AnsiScrollUp();
    return screen.bytes();
}

std::vector<std::uint8_t> DrawSectionScreen(const std::vector<std::string>& fileLines) {
    testing_host::TestMachine machine;
    ResetAnsiState();
    ResetSectionState();
    // A minimal data file: the marker for section 1, the @ANSI@ kind item, the body and a closing
    // marker, each line ended with CR LF.
    std::string file = "~@~1\r\n@ANSI@\r\n";
    for (const std::string& line : fileLines) file += line + "\r\n";
    file += "~@~1\r\n";
    machine.writeFile("TARV2.DAT", file);
    std::int16_t count = 0;
    std::vector<std::uint8_t> screen;
    try {
        // If the load ends without ScriptExhausted, screen stays empty, and DifferingRows then
        // reports every compared row as different.
        LoadSection("1", count, 2);
    } catch (const testing_host::ScriptExhausted&) {
        // The viewer is waiting for Enter: the art stands on the screen.
        screen = machine.screenBytes();
    }
    // The section file is closed whichever way the load ended.
    CloseSectionFile();
    return screen;
}

CursorPlace CursorAfterItems(const std::vector<std::string>& itemTexts) {
    ViewerScreen screen;
    for (const std::string& text : itemTexts) {
        AnsiStartLine();
        AnsiPrint(text);
    }
    // The cursor is read from the engine state after the last item, while ViewerScreen's machine
    // still exists.
    return {AnsiState.CursorRow, AnsiState.CursorCol};
}

std::vector<int> DifferingRows(const std::vector<std::uint8_t>& a,
                               const std::vector<std::uint8_t>& b) {
    // A row is 80 cells of a character byte and an attribute byte, 160 bytes in all, so row 3
    // starts at byte 320.
    constexpr std::size_t kRowBytes = 160;
    std::vector<int> rows;
    for (int row = 1; row <= kComparedRows; ++row) {
        const std::size_t start = std::size_t(row - 1) * kRowBytes;
        // A screen too short to hold a row counts as differing on that row, and nothing is read
        // past its end.
        const bool same = a.size() >= start + kRowBytes && b.size() >= start + kRowBytes &&
                          std::equal(a.begin() + long(start), a.begin() + long(start + kRowBytes),
                                     b.begin() + long(start));
        if (!same) rows.push_back(row);
    }
    return rows;
}

}  // namespace section_builder
