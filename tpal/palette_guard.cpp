#include "tpal/palette_guard.h"

#include "platform/bios_data_area.h"
#include "platform/console.h"
#include "platform/fatal_error.h"
#include "platform/machine.h"
#include "tpal/tpal.h"

namespace {

// Modes 0-3 are the 40- and 80-column text modes of colour adapters.
constexpr std::uint8_t kFirstNonColourTextMode = 4;

}  // namespace

std::int16_t NotColourTextMode() {
    pc::ModuleScope scope("TPAL");
    return pc::peek8(pc::bda::kSegment, pc::bda::kVideoMode) >= kFirstNonColourTextMode ? -1 : 0;
}

void ShowInitRequired() {
    pc::ModuleScope scope("TPAL");
    pc::consolePrint("", true);
    pc::consolePrint("You must call 'InitTPALDriver' to use this function!", true);
    pc::consolePrint("", true);
}

namespace tpal {

// The mode comes first: outside a colour text mode nothing may reach the
// screen, not even the reminder.
bool paletteOperationAllowed() {
    if (NotColourTextMode() == -1) return false;
    if (SavedPalette.empty()) {
        ShowInitRequired();
        return false;
    }
    return true;
}

}  // namespace tpal
