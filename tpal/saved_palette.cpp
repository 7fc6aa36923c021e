// The saved palette and its capture from the DAC at start-up.
#include "platform/fatal_error.h"
#include "tpal/palette_ports.h"
#include "tpal/tpal.h"

std::string SavedPalette;

void InitTPALDriver() {
    pc::ModuleScope scope("TPAL");
    if (NotColourTextMode() == -1) return;
    SavedPalette = tpal::readDacWithMark();
}

void ResetTPALState() { SavedPalette.clear(); }
