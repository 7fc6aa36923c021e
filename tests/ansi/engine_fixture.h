#pragma once
// A fresh emulated PC with the ANSI engine initialised, and the table rows
// the interpreter's tests are written in.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "virtual_host/test_host.h"

// ESC as a separate literal, so the byte after it is never read as part of
// a hex escape.
#define ESC "\x1b"

namespace ansi_testing {

// A window as AnsiSetWindow takes it on the current page.
struct Window {
    int left;
    int top;
    int right;
    int bottom;
};
constexpr Window kFullScreen{1, 1, 80, 25};

struct Position {
    int row;
    int column;
    bool operator==(const Position&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Position& position);

// Characters expected from a cell onwards on one row, and the attribute
// each of them carries.
struct Cells {
    int row;
    int column;
    std::string text;
    int attribute;
};

// One row of a table: the window set first, the strings printed one after
// another (a sequence may run across them), then the cursor as the hardware
// shows it, the cells, and the engine's attribute.
struct EngineCase {
    const char* name;
    Window window;
    std::vector<std::string> chunks;
    Position cursor;
    std::vector<Cells> cells;
    int attr = 0x07;
};

// Names the generated tests after the row.
std::string CaseName(const ::testing::TestParamInfo<EngineCase>& info);

class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(std::uint8_t videoMode = 3);
    ~EngineTest() override;

    // Where the CRT controller's cursor location registers point, on page 0.
    Position hardwareCursor() const;
    // Characters and attributes in the text memory of the current mode.
    std::string textAt(int row, int column, int length) const;
    std::uint8_t attrAt(int row, int column) const;
    // Fills a whole row with `ch` in `attribute`, straight into video memory.
    void fillRow(int row, char ch, std::uint8_t attribute);

    void setWindow(const Window& window);
    // Sets the case's window, prints its chunks and checks every expectation.
    void runCase(const EngineCase& engineCase);

    testing_host::TestMachine machine_;
};

// Table-driven variant: each test gets one EngineCase.
class EngineCaseTest : public EngineTest, public ::testing::WithParamInterface<EngineCase> {};

}  // namespace ansi_testing
