// Cursor position, relative moves, save and restore: every move counts from
// the window's corner and is cut at the window's edges. A character printed
// after the move shows that the cell offset follows the cursor.
#include "ansi/ansi_engine.h"
#include "tests/ansi/engine_fixture.h"

namespace ansi_testing {
namespace {

constexpr Window kInner{11, 6, 40, 20};
// Rows count from screen row 4, so ESC[5;10H puts X on screen row 4 + 4 = 8, and the cursor then
// moves on to column 11.
constexpr Window kBelowHeader{1, 4, 80, 25};

// Each row checks the hardware cursor after its chunks. In kInner, ESC[2;3H gives row 6 + 1 = 7
// and column 11 + 2 = 13, and the X leaves the cursor at 14. A zero or missing count acts as one,
// so ESC[0A moves up one row. Moves are cut rather than wrapped: in UpStopsAtWindowTop, ESC[5;5H
// goes to (10, 15), and fifty rows up stops at row 6. A restore with no earlier save goes to the
// window corner. Save and restore ignore their parameters, so ESC[7;7u still returns to (5, 6).
const EngineCase kCursorCases[] = {
    {"PositionRowAndColumn", kFullScreen, {ESC "[5;10HX"}, {5, 11}, {{5, 10, "X", 0x07}}},
    {"PositionWithLowerCaseF", kFullScreen, {ESC "[5;10fX"}, {5, 11}, {{5, 10, "X", 0x07}}},
    {"PositionCountsFromWindowCorner",
     kBelowHeader,
     {ESC "[5;10HX"},
     {8, 11},
     {{8, 10, "X", 0x07}}},
    {"PositionInsideInnerWindow", kInner, {ESC "[2;3HX"}, {7, 14}, {{7, 13, "X", 0x07}}},
    {"PositionCutAtScreenEdges", kFullScreen, {ESC "[99;99H"}, {25, 80}, {}},
    {"PositionCutAtWindowEdges", kInner, {ESC "[99;99H"}, {20, 40}, {}},
    {"PositionWithoutParametersIsHome", kInner, {ESC "[9;9H" ESC "[H"}, {6, 11}, {}},
    {"PositionZeroActsAsOne", kFullScreen, {ESC "[9;9H" ESC "[0;0H"}, {1, 1}, {}},
    {"PositionRowOnlyGoesToFirstColumn", kFullScreen, {ESC "[7H"}, {7, 1}, {}},
    {"UpByCount", kFullScreen, {ESC "[10;10H" ESC "[3AX"}, {7, 11}, {{7, 10, "X", 0x07}}},
    {"UpWithoutCountMovesOne", kFullScreen, {ESC "[10;10H" ESC "[A"}, {9, 10}, {}},
    {"UpZeroMovesOne", kFullScreen, {ESC "[10;10H" ESC "[0A"}, {9, 10}, {}},
    {"UpStopsAtWindowTop", kInner, {ESC "[5;5H" ESC "[50A"}, {6, 15}, {}},
    {"DownByCount", kFullScreen, {ESC "[5BX"}, {6, 2}, {{6, 1, "X", 0x07}}},
    {"DownStopsAtWindowBottom", kInner, {ESC "[1989B"}, {20, 11}, {}},
    {"ForwardByCount", kFullScreen, {ESC "[10CX"}, {1, 12}, {{1, 11, "X", 0x07}}},
    {"ForwardStopsAtWindowRight", kInner, {ESC "[200C"}, {6, 40}, {}},
    {"BackByCount", kFullScreen, {ESC "[1;50H" ESC "[5DX"}, {1, 46}, {{1, 45, "X", 0x07}}},
    {"BackStopsAtWindowLeft", kInner, {ESC "[1;20H" ESC "[99D"}, {6, 11}, {}},
    {"RestoreReturnsToSaved",
     kFullScreen,
     {ESC "[5;6H" ESC "[s" ESC "[10;10H" ESC "[uX"},
     {5, 7},
     {{5, 6, "X", 0x07}}},
    {"RestoreWithoutSaveGoesToWindowCorner", kInner, {ESC "[9;9H" ESC "[u"}, {6, 11}, {}},
    {"SaveAndRestoreIgnoreParameters",
     kFullScreen,
     {ESC "[5;6H" ESC "[3s" ESC "[H" ESC "[7;7u"},
     {5, 6},
     {}},
};

class CursorMovementTest : public EngineCaseTest {};

TEST_P(CursorMovementTest, MovesCursor) { runCase(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Ansi, CursorMovementTest, ::testing::ValuesIn(kCursorCases), CaseName);

}  // namespace
}  // namespace ansi_testing
