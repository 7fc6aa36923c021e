/*
 * Reads the manifest one line at a time. Each line loses everything from '#' on and is split on
 * whitespace. Blank or note-only lines are skipped, and every other line must have exactly four
 * words, in the order data file, key, kind, source.
 */
#include "tools/issue_builder/manifest.h"

#include <sstream>

namespace issue_builder {
namespace {

SectionKind KindNamed(const std::string& name, int lineNumber) {
    if (name == "article") return SectionKind::Article;
    if (name == "interview") return SectionKind::Interview;
    if (name == "ansi") return SectionKind::AnsiArt;
    throw ManifestError("manifest line " + std::to_string(lineNumber) + ": unknown kind \"" + name +
                        "\"");
}

}  // namespace

std::vector<ManifestEntry> ParseManifest(const std::string& text) {
    std::vector<ManifestEntry> entries;
    std::istringstream lines(text);
    std::string line;
    // The number counts every line, including skipped ones, so errors name the real line of the
    // manifest.
    for (int number = 1; std::getline(lines, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string word; fields >> word;) words.push_back(word);
        if (words.empty()) continue;
        if (words.size() != 4)
            throw ManifestError("manifest line " + std::to_string(number) +
                                ": expected data file, key, kind and source");
        entries.push_back({words[0], words[1], KindNamed(words[2], number), words[3]});
    }
    return entries;
}

}  // namespace issue_builder
