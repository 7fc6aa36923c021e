#pragma once
// The lines of one section of an issue data file, markers included.
//
// An article's source holds its title, author and date on its first three
// lines and its body after them; an interview's source is its body; an art
// page is a plain .ANS picture, rewritten so the viewer draws it exactly.
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/issue_builder/manifest.h"

namespace issue_builder {

struct SectionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A header field as an item: quoted when it holds a comma or blanks that
// the item reading would trim. A field that needs quoting but holds a double
// quote cannot be stored, and is an error.
std::string HeaderItem(const std::string& field);

// `source` is the source file's bytes. Throws SectionError when the source
// cannot be stored faithfully.
std::vector<std::string> SectionLines(const ManifestEntry& entry, const std::string& source);

}  // namespace issue_builder
