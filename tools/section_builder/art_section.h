#pragma once
// An .ANS picture turned into the body of an ANSI art section, checked by
// drawing the picture and the section through the reader's own engine.
#include <string>
#include <vector>

namespace section_builder {

struct ArtSection {
    std::vector<std::string> fileLines;  // the body, without markers or kind item
    std::vector<int> differingRows;      // empty when the viewer draws the picture exactly
};

ArtSection BuildArtSection(const std::string& ansBytes);

}  // namespace section_builder
