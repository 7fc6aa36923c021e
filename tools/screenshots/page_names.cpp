/*
 * Turns menu texts into file-name slugs and page numbers into zero-padded file names.
 */
#include "tools/screenshots/page_names.h"

#include <cstdio>

namespace screenshots {

namespace {

bool isSlugCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

}  // namespace

std::string slugOf(const std::string& text) {
    std::string slug;
    bool hyphenPending = false;
    for (const char raw : text) {
        const char c = lowerAscii(raw);
        if (!isSlugCharacter(c)) {
            // A hyphen is owed only after something has been kept, so leading separators vanish. A
            // trailing hyphen is never written, because only a later kept character adds one: "A,
            // b!" gives "a-b".
            hyphenPending = !slug.empty();
            continue;
        }
        if (hyphenPending) slug += '-';
        hyphenPending = false;
        slug += c;
    }
    return slug;
}

std::string pageFileName(int number, const std::string& slug, const std::string& extra) {
    char prefix[16];
    // %02d pads to two digits: 7 gives "07-", and 123 gives "123-".
    std::snprintf(prefix, sizeof prefix, "%02d-", number);
    std::string name = prefix + slug;
    if (!extra.empty()) name += "-" + extra;
    return name + ".png";
}

}  // namespace screenshots
