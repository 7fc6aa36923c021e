#pragma once
// UTF-8, the one encoding the terminal is sent text in.
#include <string>

namespace term {

// Appends the UTF-8 bytes of one code point.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace term
