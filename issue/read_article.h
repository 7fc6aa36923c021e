#pragma once
// The article reader: an article's header in the reader frame and its lines
// in a 12-row window that scrolls one line at a time.
#include <cstdint>
#include <string>

// Shows SectionText entries from 1 on with the given header values until Esc;
// `count` is SectionLineCount as the loader left it (body lines plus the
// closing marker, or -1 for a missing key) and is only read. Returns with the
// screen as it found it.
void ReadArticle(const std::string& title, const std::string& author, const std::string& date,
                 std::int16_t& count);
