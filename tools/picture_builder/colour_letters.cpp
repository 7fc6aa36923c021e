#include "tools/picture_builder/colour_letters.h"

#include <string_view>

namespace picture_builder {

// The colour is the letter's index in kLetters, so 'r' gives 4 and 'Y' gives 14. Any other
// character gives nothing.
std::optional<std::uint8_t> colourFromLetter(char letter) {
    static constexpr std::string_view kLetters = "kbgcrmywKBGCRMYW";
    const auto colour = kLetters.find(letter);
    if (colour == std::string_view::npos) return std::nullopt;
    return static_cast<std::uint8_t>(colour);
}

}  // namespace picture_builder
