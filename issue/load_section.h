#pragma once
// The section loader: finds a keyed section in an issue data file and shows
// it (articles, ANSI art) or loads it (interviews).
#include <cstdint>
#include <string>

// Opens "TARV<fileNumber>.DAT" as SectionFile and acts on section `key`:
// an article is shown in the article reader, an ANSI art section is handed
// to the ANSI viewer, an interview is only loaded into SectionText. `count`
// ends as 0 (ANSI art), the body lines (interview), the body lines plus the
// closing marker (article) or -1 (key not in the file).
void LoadSection(const std::string& key, std::int16_t& count, std::int16_t fileNumber);
