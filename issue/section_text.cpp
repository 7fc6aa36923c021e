#include "issue/section_text.h"

#include "issue/section_file.h"
#include "platform/fatal_error.h"

std::array<std::string, kSectionTextEntries + 1> SectionText;
std::int16_t SectionLineCount = 0;

const std::string& SectionTextEntry(int number) {
    if (number < 1 || number > int(kSectionTextEntries)) pc::raiseFatal("Subscript out of range");
    return SectionText[std::size_t(number)];
}

void ClearSectionText() {
    for (std::string& entry : SectionText) entry.clear();
}

std::int16_t ReadSectionBody(const std::string& marker) {
    std::size_t entry = 1;
    std::string line;
    do {
        ReadSectionLine(line);
        // The last entry is kept for the marker, so lines beyond the first
        // 999 are read past without being stored.
        if (entry < kSectionTextEntries || line == marker) {
            SectionText[entry] = line;
            ++entry;
        }
    } while (line != marker);
    return static_cast<std::int16_t>(entry - 1);
}

void ResetSectionState() {
    CloseSectionFile();
    ClearSectionText();
    SectionLineCount = 0;
}
