#pragma once
// TPAL, the palette library: captures the VGA colour table (the DAC) while the
// screen is in a colour text mode, fades it in and out, shows it darkened and
// keeps it in ".PAL" files. Every routine does nothing outside modes 0-3.
#include <cstdint>
#include <string>

// 04h "TPL" and the 768 DAC bytes (entries 0-255, red, green, blue, 0-63
// each) captured by InitTPALDriver; empty until then, which the other
// routines take to mean that the library has not been initialised.
extern std::string SavedPalette;

// Reads the whole DAC into SavedPalette (again on every call).
void InitTPALDriver();
// An empty line, the reminder to call InitTPALDriver, another empty line.
void ShowInitRequired();
// -1 when the BIOS video mode is 4 or above (graphics or monochrome), else 0.
std::int16_t NotColourTextMode();

// Sets all 256 entries to black.
void BlackOutPalette();
// Fades from black up to SavedPalette; speed is the drop per pass (1-10),
// below 1 shows SavedPalette at once.
void FadeInPalette(std::int16_t speed);
// Fades from SavedPalette down to black; speed as for FadeInPalette, below 1
// taken as 1.
void FadeOutPalette(std::int16_t speed);
// Shows SavedPalette darkened by 63 - level (kept within 1-63); level 0 shows
// it unchanged.
void SetPaletteLevel(std::int16_t level);

// A name without any dot is cut to 8 characters and given ".PAL"; the
// completed name is left in `fileName`. Loads the file's palette into the DAC
// and recaptures it; a file without the 04h "TPL" mark sets status to -1 and
// changes nothing. On success status keeps the caller's value.
void LoadPaletteFile(std::string& fileName, std::int16_t& status);
// Writes the DAC as it is now into the file's first 771 bytes.
void SavePaletteFile(std::string& fileName);

// Forgets the saved palette, as at program start.
void ResetTPALState();
