// Random bytes, weighted towards the ones the interpreter reacts to, over
// random windows and pages: between characters the cursor stays inside the
// window with the cell offset on it, and nothing outside text video memory
// changes.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "ansi/ansi_engine.h"
#include "platform/bios_data_area.h"
#include "platform/machine.h"
#include "tests/ansi/engine_fixture.h"

namespace ansi_testing {
namespace {

// The two bounds are linear addresses: the final checks compare every byte below 0xB8000 and every
// byte from 0xC0000 up against the snapshot. Page 1 gives a page offset of 0x1000 (see the window
// tests), so pages up to 7 stay inside these 32 KiB from segment 0xB800.
constexpr std::uint32_t kVideoStart = 0xB8000;
constexpr std::uint32_t kVideoEnd = 0xC0000;

// One byte in three is any value from the generator's low 8 bits. The rest come from kInteresting,
// where ESC, "[" and ";" are repeated so that sequences start and parameters split often. The
// other entries are digits, command letters, Ctrl-N and the control characters.
std::uint8_t randomByte(std::mt19937& random) {
    static const std::string kInteresting =
        "\x1b\x1b\x1b[[[;;0123456789HfABCDsuJKmnMF\x0e\r\n\b\t\x0c\x07";
    if (random() % 3 == 0) return static_cast<std::uint8_t>(random());
    return static_cast<std::uint8_t>(kInteresting[random() % kInteresting.size()]);
}

// The cases split as follows. A quarter give any 16-bit value, -32768 included. A quarter give -2
// to 2 around the lower edge; random() % 5 == 0 gives -2. The remaining half give 0 to 89, just
// past 80 columns and 25 rows.
std::int16_t randomCoordinate(std::mt19937& random) {
    switch (random() % 4) {
        case 0: return static_cast<std::int16_t>(random());  // anything at all
        case 1: return static_cast<std::int16_t>(static_cast<int>(random() % 5) - 2);
        default: return static_cast<std::int16_t>(random() % 90);
    }
}

::testing::AssertionResult cursorInWindow() {
    const AnsiStateRecord& s = AnsiState;
    if (s.CursorCol < s.WinLeft || s.CursorCol > s.WinRight || s.CursorRow < s.WinTop ||
        s.CursorRow > s.WinBottom) {
        return ::testing::AssertionFailure()
               << "cursor " << s.CursorRow << "," << s.CursorCol << " outside " << s.WinTop << ","
               << s.WinLeft << "-" << s.WinBottom << "," << s.WinRight;
    }
    // Rows and columns are 1-based; each column takes two bytes. Example: row 2, column 3, 160
    // bytes per row and page offset 0x1000 gives 160 + 4 + 0x1000 = 0x10A4. Both sides are cut to
    // 16 bits before comparing.
    const int expected = (s.CursorRow - 1) * s.BytesPerRow + 2 * (s.CursorCol - 1) +
                         static_cast<std::uint16_t>(s.PageOffset);
    if (static_cast<std::uint16_t>(s.CellOffset) != static_cast<std::uint16_t>(expected)) {
        return ::testing::AssertionFailure()
               << "cell offset " << s.CellOffset << " not on the cursor";
    }
    return ::testing::AssertionSuccess();
}

TEST_F(EngineTest, RandomInputKeepsCursorInWindow) {
    // A fixed seed makes every run feed the same bytes, so a failing round and byte can be
    // replayed.
    std::mt19937 random(20260101);
    const auto& memory = machine_.machine().memory.bytes;
    const std::vector<std::uint8_t> before(memory.begin(), memory.end());
    for (int round = 0; round < 300; ++round) {
        // Pages run from -1 to 7; -1 takes the current page from the BIOS data area.
        const auto page = static_cast<std::int16_t>(static_cast<int>(random() % 9) - 1);
        AnsiSetWindow(page, randomCoordinate(random), randomCoordinate(random),
                      randomCoordinate(random), randomCoordinate(random));
        // The check also runs straight after the window call, because a refused window must still
        // leave the cursor inside the window in force.
        ASSERT_TRUE(cursorInWindow()) << "after window in round " << round;
        for (int i = 0; i < 400; ++i) {
            // Bytes go in one at a time, so the invariant is checked mid-sequence and
            // mid-music-string too, not only after whole strings.
            AnsiWriteChar(randomByte(random));
            ASSERT_TRUE(cursorInWindow()) << "round " << round << ", byte " << i;
        }
    }
    EXPECT_TRUE(std::equal(memory.begin(), memory.begin() + kVideoStart, before.begin()));
    EXPECT_TRUE(std::equal(memory.begin() + kVideoEnd, memory.end(), before.begin() + kVideoEnd));
}

}  // namespace
}  // namespace ansi_testing
