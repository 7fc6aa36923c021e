// libFuzzer target for the ANSI engine: a random screen shape, mode, page
// and window, then random bytes. Between characters the cursor must lie
// inside the window, with the cell offset on it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ansi/ansi_engine.h"
#include "platform/bios_data_area.h"
#include "platform/machine.h"
#include "platform/video_bios.h"

namespace {

constexpr std::size_t kHeaderBytes = 8;

pc::Machine& fuzzMachine() {
    static pc::Machine* machine = new pc::Machine;  // kept for the whole run: 1 MiB a machine
    return *machine;
}

bool cursorInWindow() {
    const AnsiStateRecord& s = AnsiState;
    if (s.CursorCol < s.WinLeft || s.CursorCol > s.WinRight || s.CursorRow < s.WinTop || s.CursorRow > s.WinBottom) {
        return false;
    }
    const int offset =
        (s.CursorRow - 1) * s.BytesPerRow + 2 * (s.CursorCol - 1) + static_cast<std::uint16_t>(s.PageOffset);
    return static_cast<std::uint16_t>(s.CellOffset) == static_cast<std::uint16_t>(offset);
}

void check(bool holds) {
    if (!holds) std::abort();
}

// Signed bytes make windows near the screen's edges, valid and not, common.
std::int16_t coordinate(std::uint8_t byte) { return static_cast<std::int8_t>(byte); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHeaderBytes) return 0;
    pc::Machine& machine = fuzzMachine();
    pc::setCurrentMachine(&machine);
    pc::setVideoMode(machine, (data[0] & 0x80) != 0 ? 7 : 3);
    // Odd adapters: any row and column count the BIOS data area may hold.
    if ((data[0] & 0x40) != 0) {
        pc::poke8(pc::bda::kSegment, pc::bda::kRowsMinusOne, data[1]);
        pc::poke8(pc::bda::kSegment, pc::bda::kColumns, data[2]);
    }
    ResetAnsiState();
    if ((data[0] & 0x20) == 0) AnsiInit();  // otherwise the engine starts uninitialised
    const auto page = static_cast<std::int16_t>(static_cast<int>(data[0] & 0x0F) - 1);
    AnsiSetWindow(page, coordinate(data[3]), coordinate(data[4]), coordinate(data[5]), coordinate(data[6]));
    check(cursorInWindow());
    if ((data[7] & 1) != 0) AnsiSetCursorTracking(0);
    for (std::size_t i = kHeaderBytes; i < size; ++i) {
        AnsiWriteChar(data[i]);
        check(cursorInWindow());
    }
    return 0;
}
