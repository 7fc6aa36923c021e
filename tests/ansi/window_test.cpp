// The engine's reset, its window, the hardware cursor and line starts. The
// hardware cursor is read back from the CRT controller's registers, where
// the video card would take it from.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ansi/ansi_engine.h"
#include "platform/bios_data_area.h"
#include "platform/machine.h"
#include "platform/video_bios.h"
#include "tests/ansi/engine_fixture.h"

namespace ansi_testing {
namespace {

// Gives one window request as left, top, right and bottom, in the order setWindow and
// AnsiSetWindow take them, together with the window the engine must hold afterwards.
struct WindowRequest {
    const char* name;
    // A left of -1 asks for the default window of rows 9 to 22 at full width, whatever the other
    // three values are.
    int left;
    int top;
    int right;
    int bottom;
    Window expected;  // the window in force afterwards
};

// Starts from the full screen, so a refused window shows as the full screen.
const WindowRequest kWindowRequests[] = {
    {"InnerWindowTaken", 11, 6, 40, 20, {11, 6, 40, 20}},
    {"SingleCellTaken", 80, 25, 80, 25, {80, 25, 80, 25}},
    {"DefaultIgnoresOtherValues", -1, 5, 5, 5, {1, 9, 80, 22}},
    {"TallerThanScreenRefused", 1, 1, 80, 26, kFullScreen},
    {"WiderThanScreenRefused", 1, 1, 81, 25, kFullScreen},
    {"LeftPastRightRefused", 41, 6, 40, 20, kFullScreen},
    {"TopBelowBottomRefused", 11, 21, 40, 20, kFullScreen},
    {"LeftZeroRefused", 0, 6, 40, 20, kFullScreen},
    {"TopZeroRefused", 11, 0, 40, 20, kFullScreen},
    {"NegativeLeftRefused", -5, 6, 40, 20, kFullScreen},
    {"NegativeCornerRefused", -32768, -32768, 10, 10, kFullScreen},
};

class WindowRequestTest : public EngineTest, public ::testing::WithParamInterface<WindowRequest> {};

TEST_P(WindowRequestTest, TakesOrRefusesWindow) {
    const WindowRequest& request = GetParam();
    setWindow(kFullScreen);
    // The cursor goes to 10,10 and 5,5 is saved, so both differ from every expected corner. The
    // checks below can then show that the window call moved them.
    AnsiPrint(ESC "[5;5H" ESC "[s" ESC "[10;10H");
    setWindow({request.left, request.top, request.right, request.bottom});
    const Window& expected = request.expected;
    EXPECT_EQ(AnsiState.WinLeft, expected.left);
    EXPECT_EQ(AnsiState.WinTop, expected.top);
    EXPECT_EQ(AnsiState.WinRight, expected.right);
    EXPECT_EQ(AnsiState.WinBottom, expected.bottom);
    // Taken or not, the cursor and the saved position go to the window's corner.
    EXPECT_EQ(hardwareCursor(), (Position{expected.top, expected.left}));
    EXPECT_EQ(AnsiState.SavedCol, expected.left);
    EXPECT_EQ(AnsiState.SavedRow, expected.top);
}
// The lambda turns each request's name into the test's name.
INSTANTIATE_TEST_SUITE_P(Ansi, WindowRequestTest, ::testing::ValuesIn(kWindowRequests),
                         [](const auto& request) { return std::string(request.param.name); });

// This uses a default TestMachine with colour text and 80 by 25 cells. Row 9, column 1 gives a
// cell offset of 8 * 160 = 1280 bytes. The CRT register pair 14/15 counts cells, not bytes, so it
// holds 8 * 80 = 640.
TEST(AnsiInitTest, SetsEveryField) {
    testing_host::TestMachine machine;
    ResetAnsiState();
    AnsiState.ParamValue = 123;  // the interpreter's own fields are left alone
    AnsiInit();
    EXPECT_EQ(AnsiState.CursorCol, 1);
    EXPECT_EQ(AnsiState.CursorRow, 9);
    EXPECT_EQ(AnsiState.WinLeft, 1);
    EXPECT_EQ(AnsiState.WinTop, 9);
    EXPECT_EQ(AnsiState.WinRight, 80);
    EXPECT_EQ(AnsiState.WinBottom, 22);
    EXPECT_EQ(AnsiState.SavedCol, 1);
    EXPECT_EQ(AnsiState.SavedRow, 9);
    // ColourMap takes an ANSI colour index to the PC colour; for example ANSI red (1) becomes 4
    // and ANSI blue (4) becomes 1.
    EXPECT_EQ(AnsiState.ColourMap, (std::array<std::int16_t, 8>{0, 4, 2, 6, 1, 5, 3, 7}));
    EXPECT_EQ(AnsiState.Attr, 7);
    // Tracking on is stored as -1, as AnsiSetCursorTracking(1) also shows.
    EXPECT_EQ(AnsiState.TrackCursor, -1);
    EXPECT_EQ(static_cast<std::uint16_t>(AnsiState.VideoSeg), 0xB800);
    EXPECT_EQ(AnsiState.Mono, 0);
    EXPECT_EQ(AnsiState.CrtPort, 0x3D4);
    EXPECT_EQ(AnsiState.PageOffset, 0);
    EXPECT_EQ(AnsiState.BytesPerRow, 160);
    EXPECT_EQ(AnsiState.CellOffset, 8 * 160);
    EXPECT_EQ(AnsiState.ParseState, 0);
    EXPECT_EQ(AnsiState.MusicState, 0);
    EXPECT_EQ(AnsiState.MusicSwitch, 0);
    EXPECT_EQ(AnsiState.ParamValue, 123);
    const auto& registers = machine.machine().crtc.registers;
    EXPECT_EQ((registers[14] << 8) | registers[15], 8 * 80);
    // AnsiState is global and shared by all tests, and plain TESTs have no fixture to clear it. So
    // each one resets it before and after.
    ResetAnsiState();
}

// In mode 7 the engine writes to segment 0xB000 and uses port 0x3B4. Printing "M" at row 9, column
// 1 puts it at byte 8 * 160 and moves the CRT cursor one cell, to 641.
TEST(AnsiInitTest, MonochromeAdapter) {
    testing_host::TestMachine machine(7);
    ResetAnsiState();
    AnsiInit();
    EXPECT_EQ(static_cast<std::uint16_t>(AnsiState.VideoSeg), 0xB000);
    EXPECT_EQ(static_cast<std::uint16_t>(AnsiVideoSegment()), 0xB000);
    EXPECT_EQ(AnsiState.Mono, -1);
    EXPECT_EQ(AnsiState.CrtPort, 0x3B4);
    AnsiPrint("M");
    EXPECT_EQ(pc::peek8(0xB000, 8 * 160), 'M');
    const auto& registers = machine.machine().crtc.registers;
    EXPECT_EQ((registers[14] << 8) | registers[15], 8 * 80 + 1);
    ResetAnsiState();
}

// The port comes from the BIOS data area, whatever the mode says.
TEST(AnsiInitTest, CrtPortFromBiosDataArea) {
    // The machine is in mode 7, but the BIOS data area's port word is set to 0x3D4 before
    // AnsiInit, and that word is what the engine takes.
    testing_host::TestMachine machine(7);
    pc::poke16(pc::bda::kSegment, pc::bda::kCrtPort, 0x3D4);
    ResetAnsiState();
    AnsiInit();
    EXPECT_EQ(AnsiState.CrtPort, 0x3D4);
    ResetAnsiState();
}

// The second AnsiInit comes mid-music-string after a colour change. It turns the music switch off,
// puts the attribute back to 7 and restarts the interpreter. The "x" is therefore drawn at 9,1
// instead of being swallowed.
TEST(AnsiInitTest, ClearsMusicSwitchAndRestartsInterpreter) {
    testing_host::TestMachine machine;
    ResetAnsiState();
    AnsiInit();
    AnsiSetMusic(-1);
    EXPECT_EQ(AnsiState.MusicSwitch, -1);
    AnsiPrint(ESC "[1;44m" ESC "[MFabc");
    AnsiInit();
    EXPECT_EQ(AnsiState.MusicSwitch, 0);
    EXPECT_EQ(AnsiState.Attr, 7);
    AnsiPrint("x");
    EXPECT_EQ(machine.charAt(9, 1), 'x');
    ResetAnsiState();
}

// Four port writes: index 14, high byte, index 15, low byte.
TEST_F(EngineTest, UpdateCursorWritesFourPorts) {
    // Row 12, column 34 is cell 11 * 80 + 33 = 913 = 0x391, so register 14 gets 0x03 and register
    // 15 gets 0x91. The index is left at 15 because it was written last. The byte offset is 11 *
    // 160 + 33 * 2 = 1826.
    AnsiState.CursorRow = 12;
    AnsiState.CursorCol = 34;
    const std::uint64_t before = pc::now();
    AnsiUpdateCursor();
    EXPECT_EQ(pc::now() - before, 4'000u);  // four bus cycles, nothing else
    auto& crtc = machine_.machine().crtc;
    EXPECT_EQ(crtc.index, 15);
    EXPECT_EQ(hardwareCursor(), (Position{12, 34}));
    EXPECT_EQ(AnsiState.CellOffset, 11 * 160 + 33 * 2);
}

// Registers seeded with 0x1234 and a clock that does not move show that no port access happens
// while tracking is off. Meanwhile text and the cell offset still advance. "[3;4H" inside the
// default window (top row 9) plus "ab" puts the cursor at row 11, column 6.
TEST_F(EngineTest, UntrackedCursorLeavesControllerAlone) {
    AnsiSetCursorTracking(0);
    EXPECT_EQ(AnsiState.TrackCursor, 0);
    auto& crtc = machine_.machine().crtc;
    crtc.registers[14] = 0x12;
    crtc.registers[15] = 0x34;
    const std::uint64_t before = pc::now();
    AnsiPrint(ESC "[3;4Hab");
    EXPECT_EQ(pc::now(), before);
    EXPECT_EQ(crtc.registers[14], 0x12);
    EXPECT_EQ(crtc.registers[15], 0x34);
    EXPECT_EQ(AnsiState.CellOffset, 10 * 160 + 5 * 2);
    EXPECT_EQ(textAt(11, 4, 2), "ab");
    AnsiSetCursorTracking(1);
    EXPECT_EQ(AnsiState.TrackCursor, -1);
    AnsiUpdateCursor();
    EXPECT_EQ(hardwareCursor(), (Position{11, 6}));
}

// The hardware cursor is read after every character. This shows the CRT is updated per character,
// not once per string.
TEST_F(EngineTest, HardwareCursorFollowsEachCharacter) {
    setWindow(kFullScreen);
    std::vector<Position> seen;
    for (const char c : std::string("abc")) {
        AnsiWriteChar(c);
        seen.push_back(hardwareCursor());
    }
    EXPECT_EQ(seen, (std::vector<Position>{{1, 2}, {1, 3}, {1, 4}}));
}

// A page other than the current one moves the cell offset and the hardware
// cursor by whole pages.
TEST_F(EngineTest, ExplicitPageOffsetsCells) {
    // Page 1 adds 0x1000 bytes to the cell offset, but only 0x800 to the CRT cursor, which counts
    // cells. Row 2, column 3 is therefore byte 0x1000 + 160 + 4 and cell 0x800 + 80 + 3.
    AnsiSetWindow(1, 1, 1, 80, 25);
    EXPECT_EQ(AnsiState.PageOffset, 0x1000);
    AnsiPrint(ESC "[2;3HP");
    EXPECT_EQ(pc::peek8(pc::kColourTextSegment, 0x1000 + 160 + 4), 'P');
    const auto& registers = machine_.machine().crtc.registers;
    EXPECT_EQ((registers[14] << 8) | registers[15], 0x800 + 80 + 3);
    EXPECT_EQ(textAt(2, 3, 1), " ");
}

// Page -1 takes its offset from the page-start word in the BIOS data area. With the window at 1,1,
// the cell offset equals that page offset.
TEST_F(EngineTest, CurrentPageFromBiosDataArea) {
    pc::poke16(pc::bda::kSegment, pc::bda::kPageStart, 0x2000);
    AnsiSetWindow(-1, 1, 1, 80, 25);
    EXPECT_EQ(AnsiState.PageOffset, 0x2000);
    EXPECT_EQ(AnsiState.CellOffset, 0x2000);
}

// The window's corner is 11,6, so the saved "[3;7H" is absolute row 8, column 17, and "[4;9H" is
// row 9, column 19. Starting a line moves the cursor to row 10 at the left edge. The saved row
// stays 8 while the saved column moves to the left edge, 11.
TEST_F(EngineTest, StartLineMovesToNextRowLeft) {
    setWindow({11, 6, 40, 20});
    AnsiPrint(ESC "[3;7H" ESC "[s" ESC "[4;9H");
    AnsiStartLine();
    EXPECT_EQ(hardwareCursor(), (Position{10, 11}));
    EXPECT_EQ(AnsiState.SavedCol, 11);
    EXPECT_EQ(AnsiState.SavedRow, 8);
}

// "[15;1H" is row 20, the window's bottom row. "[42m" sets attribute 0x27, because ANSI green maps
// to PC 2 as the background. Starting a line there scrolls the window up one row. "bottom" moves
// to row 19, and row 20 is blanked with 0x27 only in columns 11 to 40.
TEST_F(EngineTest, StartLineOnBottomRowScrolls) {
    setWindow({11, 6, 40, 20});
    AnsiPrint(ESC "[15;1Hbottom" ESC "[42m");
    AnsiStartLine();
    EXPECT_EQ(hardwareCursor(), (Position{20, 11}));
    EXPECT_EQ(textAt(19, 11, 6), "bottom");
    EXPECT_EQ(textAt(20, 11, 30), std::string(30, ' '));
    EXPECT_EQ(attrAt(20, 11), 0x27);
    EXPECT_EQ(attrAt(20, 40), 0x27);
    EXPECT_EQ(attrAt(20, 41), 0x07);
}

// "[45m" gives 0x57 (magenta, PC 5, as background). Clearing blanks rows 6 to 20 and columns 11 to
// 40 with that attribute and puts the cursor at the window's corner. The saved 4,4 stays at
// absolute 9,14. Row 5, columns 10 and 41, and row 21 keep their '#' and 0x1E.
TEST_F(EngineTest, ClearWindowBlanksOnlyWindowAndKeepsSavedPosition) {
    for (int row = 1; row <= 25; ++row) fillRow(row, '#', 0x1E);
    setWindow({11, 6, 40, 20});
    AnsiPrint(ESC "[4;4H" ESC "[s" ESC "[9;9H" ESC "[45m");
    AnsiClearWindow();
    EXPECT_EQ(hardwareCursor(), (Position{6, 11}));
    EXPECT_EQ(AnsiState.SavedRow, 9);
    EXPECT_EQ(AnsiState.SavedCol, 14);
    EXPECT_EQ(textAt(13, 11, 30), std::string(30, ' '));
    EXPECT_EQ(attrAt(13, 25), 0x57);
    EXPECT_EQ(textAt(5, 11, 30), std::string(30, '#'));
    EXPECT_EQ(textAt(13, 10, 1) + textAt(13, 41, 1), "##");
    EXPECT_EQ(attrAt(21, 20), 0x1E);
}

// The two values set through the BIOS come back packed, 4 in the high byte and 7 in the low byte.
TEST_F(EngineTest, BiosCursorComesBackAsRowAndColumn) {
    pc::biosSetCursor(0, 4, 7);
    EXPECT_EQ(AnsiGetBiosCursor(), 0x0407);
}

// Adapters whose BIOS leaves the row byte at 0 run 25 rows.
TEST_F(EngineTest, RowByteZeroMeansTwentyFiveRows) {
    // A row byte of 0 is read as 25 rows. The default window is therefore 9 to 22, and a
    // full-screen window reaches row 25. A request for row 26 is refused, which leaves the full
    // screen with bottom 25.
    pc::poke8(pc::bda::kSegment, pc::bda::kRowsMinusOne, 0);
    AnsiInit();
    EXPECT_EQ(AnsiState.WinTop, 9);
    EXPECT_EQ(AnsiState.WinBottom, 22);
    AnsiSetWindow(-1, 1, 1, 80, 25);
    EXPECT_EQ(AnsiState.WinBottom, 25);
    AnsiSetWindow(-1, 1, 1, 80, 26);
    EXPECT_EQ(AnsiState.WinBottom, 25);
}

// A column byte of 0 is read as 80 columns, which means 160 bytes per row.
TEST_F(EngineTest, ColumnByteZeroMeansEightyColumns) {
    pc::poke8(pc::bda::kSegment, pc::bda::kColumns, 0);
    AnsiInit();
    EXPECT_EQ(AnsiState.WinRight, 80);
    EXPECT_EQ(AnsiState.BytesPerRow, 160);
}

// A screen too short for rows 9 to rows - 3 still gets a window of at least
// one row, with the cursor on it.
TEST_F(EngineTest, ShortScreenKeepsDefaultWindowOpen) {
    // Rows-minus-one 5 means 6 rows. Then 9 to rows - 3 would be 9 to 3, so the window becomes row
    // 3 alone. Rows-minus-one 1 would give -1 for the bottom, so both edges become 1. On that
    // one-row window the newline scrolls instead of leaving row 1.
    pc::poke8(pc::bda::kSegment, pc::bda::kRowsMinusOne, 5);
    AnsiInit();
    EXPECT_EQ(AnsiState.WinTop, 3);
    EXPECT_EQ(AnsiState.WinBottom, 3);
    pc::poke8(pc::bda::kSegment, pc::bda::kRowsMinusOne, 1);
    AnsiInit();
    EXPECT_EQ(AnsiState.WinTop, 1);
    EXPECT_EQ(AnsiState.WinBottom, 1);
    AnsiPrint("ab\ncd");
    EXPECT_EQ(AnsiState.CursorRow, 1);
}

// Used before AnsiInit, the engine initialises itself rather than writing
// through segment 0 (the interrupt vectors) or port 0.
TEST(AnsiBeforeInitTest, WriteCharInitialisesFirst) {
    // The snapshot covers the first 0x400 bytes, the interrupt vector table. AnsiWriteChar runs
    // with no AnsiInit before it. The 'A' still lands at the default 9,1, and the colour segment
    // is set.
    testing_host::TestMachine machine;
    ResetAnsiState();
    std::vector<std::uint8_t> vectors(machine.machine().memory.bytes.begin(),
                                      machine.machine().memory.bytes.begin() + 0x400);
    AnsiWriteChar('A');
    EXPECT_TRUE(std::equal(vectors.begin(), vectors.end(), machine.machine().memory.bytes.begin()));
    EXPECT_EQ(machine.charAt(9, 1), 'A');
    EXPECT_EQ(static_cast<std::uint16_t>(AnsiState.VideoSeg), 0xB800);
    ResetAnsiState();
}

// AnsiSetWindow before AnsiInit still fills in BytesPerRow. After a second reset, AnsiStartLine
// also initialises first. It moves from the default 9,1 to row 10, column 1, which is cell 9 * 80
// = 720, and 720 % 256 = 208 goes into register 15.
TEST(AnsiBeforeInitTest, WindowOperationsInitialiseFirst) {
    testing_host::TestMachine machine;
    ResetAnsiState();
    AnsiSetWindow(-1, 11, 6, 40, 20);
    EXPECT_EQ(AnsiState.BytesPerRow, 160);
    AnsiPrint("W");
    EXPECT_EQ(machine.charAt(6, 11), 'W');
    ResetAnsiState();
    AnsiStartLine();
    EXPECT_EQ(AnsiState.CursorRow, 10);
    EXPECT_EQ(machine.machine().crtc.registers[15], 9 * 80 % 256);
    ResetAnsiState();
}

}  // namespace
}  // namespace ansi_testing
