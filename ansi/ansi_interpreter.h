#pragma once
// The ANSI escape interpreter: text with escape sequences and control
// characters drawn into the engine's window, one byte at a time.
#include <cstdint>
#include <string>

// Interprets one character code, 0-255 (only the low byte counts).
void AnsiWriteChar(std::int16_t ch);

// Every byte of `text`, first to last; nothing is appended.
void AnsiPrint(const std::string& text);
