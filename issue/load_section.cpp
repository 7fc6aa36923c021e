#include "issue/load_section.h"

#include "issue/ansi_viewers.h"
#include "issue/issue_file_name.h"
#include "issue/read_article.h"
#include "issue/section_file.h"
#include "issue/section_text.h"
#include "platform/dos_files.h"

namespace {

const char* const kAnsiKind = "@ANSI@";
const char* const kInterviewKind = "@INTERVIEW@";

// Reads lines until one equals `marker`; false when the file ends first.
bool findMarkerLine(const std::string& marker) {
    std::string line;
    while (!SectionFileAtEnd()) {
        ReadSectionLine(line);
        if (line == marker) return true;
    }
    return false;
}

}  // namespace

void LoadSection(const std::string& key, std::int16_t& count, std::int16_t fileNumber) {
    ClearSectionText();
    count = 0;
    CloseSectionFile();
    pc::dosCloseAll();
    OpenSectionFile(IssueFileName(fileNumber));
    const std::string marker = "~@~" + key;

    if (!findMarkerLine(marker)) {
        count = -1;
        ReadArticle("", "", "", count);
        return;
    }
    const std::string kind = ReadSectionItem();
    if (kind == kAnsiKind) {
        ShowAnsiSection(key);
        return;
    }
    const bool interview = kind == kInterviewKind;
    std::string author;
    std::string date;
    if (!interview) {
        author = ReadSectionItem();
        date = ReadSectionItem();
    }
    const std::int16_t stored = ReadSectionBody(marker);
    // The closing marker is counted for an article (the reader stops short
    // of it) but not for an interview.
    count = interview ? std::int16_t(stored - 1) : stored;
    if (!interview) ReadArticle(kind, author, date, count);
}
