/*
 * Reads the leading number of a key the way VAL does, then rounds it and adds one to make the next
 * key. Blanks are removed first and D exponents become E. Only the longest prefix that forms a
 * number goes to strtod. For example, " 1 2.5x" becomes "12.5x", then 12.5, which rounds to 12 and
 * gives "13".
 */
#include "issue/next_section_key.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/fatal_error.h"

namespace {

// VAL skips blanks anywhere in the text and stops at the first character
// that cannot continue a number.
std::string withoutBlanks(const std::string& text) {
    std::string kept;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') kept.push_back(c);
    }
    return kept;
}

double numericValue(const std::string& key) {
    std::string text = withoutBlanks(key);
    for (char& c : text) {
        if (c == 'd' || c == 'D') c = 'E';  // double-precision exponent
    }
    std::size_t end = 0;
    // A sign is taken only as the very first character; digits, a point and more digits may
    // follow, each of them optional.
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    if (end < text.size() && text[end] == '.') ++end;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // An E with no digit after it, even with a sign, is left out of the number: "3E+" reads as 3.
    if (end < text.size() && (text[end] == 'E' || text[end] == 'e')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (exponent < text.size() && std::isdigit(static_cast<unsigned char>(text[exponent]))) {
            end = exponent;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        }
    }
    const std::string number = text.substr(0, end);
    // An empty prefix, as from "abc", gives 0.
    const double value = std::strtod(number.c_str(), nullptr);
    return std::isfinite(value) ? value : HUGE_VAL;
}

}  // namespace

std::string NextSectionKey(const std::string& key) {
    // nearbyint rounds to nearest with ties to even in the default mode.
    const double rounded = std::nearbyint(numericValue(key));
    // The upper bound is exclusive so that the + 1 stays within 16 bits: a key rounding to 32767
    // is refused, while 32766 gives "32767".
    if (!(rounded >= INT16_MIN && rounded < INT16_MAX)) pc::raiseFatal("Overflow");
    return std::to_string(static_cast<int>(rounded) + 1);
}
