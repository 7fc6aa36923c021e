// Saving the DAC to a palette file and loading one back into it.
#include <algorithm>

#include "platform/bios_data_area.h"
#include "platform/fatal_error.h"
#include "platform/ports.h"
#include "tpal/palette_file_name.h"
#include "tpal/palette_guard.h"
#include "tpal/palette_ports.h"
#include "tpal/palette_record_file.h"
#include "tpal/tpal.h"

void SavePaletteFile(std::string& fileName) {
    pc::ModuleScope scope("TPAL");
    if (!tpal::paletteOperationAllowed()) return;
    tpal::completePaletteFileName(fileName);
    // The DAC as it is now, which after a fade or a level is not SavedPalette.
    const std::string palette = tpal::readDacWithMark();
    tpal::PaletteRecord record{};
    std::copy_n(palette.begin(), record.size(), record.begin());
    tpal::writePaletteRecord(fileName, record);
    tpal::selectFirstDacEntry();
}

void LoadPaletteFile(std::string& fileName, std::int16_t& status) {
    pc::ModuleScope scope("TPAL");
    if (!tpal::paletteOperationAllowed()) return;
    tpal::completePaletteFileName(fileName);
    const tpal::PaletteRecord record = tpal::readPaletteRecord(fileName);
    if (!std::equal(tpal::kPaletteMark.begin(), tpal::kPaletteMark.end(), record.begin())) {
        status = -1;
        return;
    }
    // The record holds only the red and green of entry 255; the DAC commits
    // an entry with its blue, so entry 255 keeps the colour it had.
    tpal::selectFirstDacEntry();
    for (std::size_t i = tpal::kMarkBytes; i < record.size(); ++i)
        pc::outPort(pc::kDacDataPort, record[i]);
    InitTPALDriver();
}
