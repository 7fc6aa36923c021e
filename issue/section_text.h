#pragma once
// SectionText: the lines of the last section loaded, numbered 1 to 1000,
// and SectionLineCount, the count that LoadSection leaves for its viewers.
#include <array>
#include <cstdint>
#include <string>

constexpr std::size_t kSectionTextEntries = 1000;

// Entry 0 is unused; entries 1 to 1000 hold lines.
extern std::array<std::string, kSectionTextEntries + 1> SectionText;
extern std::int16_t SectionLineCount;

// Entry `number`; a number outside 1 to 1000 is the runtime's fatal
// "Subscript out of range".
const std::string& SectionTextEntry(int number);

// Sets all 1000 entries to the empty string.
void ClearSectionText();

// Reads whole lines of SectionFile into SectionText from entry 1 on until a
// line equals `marker`; that line is stored too. Returns the number of
// entries stored. A section longer than the array keeps its first 999 lines
// and its marker: the lines between are read and dropped, so the file still
// ends up just after the marker.
std::int16_t ReadSectionBody(const std::string& marker);

// Closes SectionFile and empties SectionText and SectionLineCount (tests).
void ResetSectionState();
