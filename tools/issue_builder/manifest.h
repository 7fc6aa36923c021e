#pragma once
// The list of an issue's sections, in the order they stand in the data files.
//
// One section a line: data file name, key, kind (article, interview or
// ansi) and source file, separated by blanks; '#' starts a note.
#include <stdexcept>
#include <string>
#include <vector>

namespace issue_builder {

enum class SectionKind { Article, Interview, AnsiArt };

struct ManifestEntry {
    std::string dataFile;
    std::string key;
    SectionKind kind;
    std::string source;
};

struct ManifestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::vector<ManifestEntry> ParseManifest(const std::string& text);

}  // namespace issue_builder
