#pragma once
// Full-screen viewers that draw issue text through the ANSI display engine.
#include <cstdint>
#include <string>

// Draws the ANSI art section `key` item by item from SectionFile (positioned
// just after the kind item) until its closing marker, waits for Enter, puts
// the screen back and closes SectionFile.
void ShowAnsiSection(const std::string& key);

// Loads interview section "7" of issue data file 1 and shows it a page at a
// time in the interview frame; Esc at a page pause ends it at once.
void ShowInterview();

// Shows `count` lines of SectionText, then reads the section whose key is
// one above `key` from SectionFile into SectionText and shows `count` - 4 of
// its lines; lowers the caller's `count` by 4. `ignored` is not read.
void ShowExtendedAnsi(std::int16_t& count, std::int16_t ignored, const std::string& key);
