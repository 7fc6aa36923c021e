#pragma once
// File names for the pages of the tour, taken from the texts the reader shows.
#include <string>

namespace screenshots {

// Lower-case letters and digits of `text`, every other run of characters
// turned into one hyphen, none at either end: "  Top 5" gives "top-5".
std::string slugOf(const std::string& text);

// "07-neon-cathedral.png" for page 7; an `extra` part is added after a
// hyphen ("07-neon-cathedral-end.png").
std::string pageFileName(int number, const std::string& slug, const std::string& extra = "");

}  // namespace screenshots
