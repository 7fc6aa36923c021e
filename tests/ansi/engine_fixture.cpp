/*
 * Reads and writes the emulated 80-column text memory by row and column, and turns the CRT
 * controller's cursor registers into a position. runCase drives one table row: it sets the row's
 * window, prints its chunks, then compares the cursor, the listed cells and the engine's
 * attribute. The constructor and the destructor both reset the engine's state, so each test starts
 * fresh.
 */
#include "tests/ansi/engine_fixture.h"

#include "ansi/ansi_engine.h"
#include "platform/machine.h"
#include "platform/video_bios.h"

namespace ansi_testing {

namespace {

constexpr int kColumns = 80;

// Each cell takes two bytes, the character and then its attribute, laid out row by row from (1,
// 1). Row 2, column 3 is at ((1 × 80) + 2) × 2 = 164, and its attribute is at 165.
std::uint16_t cellOffset(int row, int column) {
    return static_cast<std::uint16_t>(((row - 1) * kColumns + column - 1) * 2);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Position& position) {
    return out << "row " << position.row << ", column " << position.column;
}

std::string CaseName(const ::testing::TestParamInfo<EngineCase>& info) { return info.param.name; }

EngineTest::EngineTest(std::uint8_t videoMode) : machine_(videoMode) {
    // The reset comes before AnsiInit, so nothing an earlier test left in the engine carries over.
    ResetAnsiState();
    AnsiInit();
}

EngineTest::~EngineTest() { ResetAnsiState(); }

Position EngineTest::hardwareCursor() const {
    const auto& registers = pc::machine().crtc.registers;
    // Registers 14 and 15 hold the high and low bytes of a cell index counted from the screen's
    // start. Index 164 gives 164 / 80 = 2 and 164 % 80 = 4, which is row 3, column 5.
    const int location = (registers[14] << 8) | registers[15];
    return {location / kColumns + 1, location % kColumns + 1};
}

std::string EngineTest::textAt(int row, int column, int length) const {
    std::string text;
    for (int c = column; c < column + length; ++c) {
        text += static_cast<char>(pc::peek8(pc::textSegment(), cellOffset(row, c)));
    }
    return text;
}

std::uint8_t EngineTest::attrAt(int row, int column) const {
    return pc::peek8(pc::textSegment(), static_cast<std::uint16_t>(cellOffset(row, column) + 1));
}

void EngineTest::fillRow(int row, char ch, std::uint8_t attribute) {
    for (int c = 1; c <= kColumns; ++c) {
        pc::poke8(pc::textSegment(), cellOffset(row, c), static_cast<std::uint8_t>(ch));
        pc::poke8(pc::textSegment(), static_cast<std::uint16_t>(cellOffset(row, c) + 1), attribute);
    }
}

void EngineTest::setWindow(const Window& window) {
    AnsiSetWindow(-1, static_cast<std::int16_t>(window.left), static_cast<std::int16_t>(window.top),
                  static_cast<std::int16_t>(window.right),
                  static_cast<std::int16_t>(window.bottom));
}

void EngineTest::runCase(const EngineCase& engineCase) {
    setWindow(engineCase.window);
    for (const std::string& chunk : engineCase.chunks) AnsiPrint(chunk);
    // The cursor is taken from the controller registers, so a case fails when the engine moves its
    // own cursor without updating the hardware.
    EXPECT_EQ(hardwareCursor(), engineCase.cursor);
    for (const Cells& cells : engineCase.cells) {
        const auto length = static_cast<int>(cells.text.size());
        EXPECT_EQ(textAt(cells.row, cells.column, length), cells.text)
            << "at row " << cells.row << ", column " << cells.column;
        for (int i = 0; i < length; ++i) {
            EXPECT_EQ(attrAt(cells.row, cells.column + i), cells.attribute)
                << "attribute at row " << cells.row << ", column " << cells.column + i;
        }
    }
    // The engine's current attribute must equal the row's attr, which is 0x07 unless the row sets
    // it.
    EXPECT_EQ(AnsiState.Attr, engineCase.attr);
}

}  // namespace ansi_testing
