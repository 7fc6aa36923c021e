/*
 * Builds the lines of one section from a manifest entry and its source bytes. The lines are an
 * opening marker made from the key, a head that depends on the kind, the body, and the same marker
 * again. Articles head with their first three source lines as header items. Interviews and art
 * pages head with a tag line. Art bodies come from BuildArtSection and are refused if any row
 * differs. Every body is checked against the marker before it is appended.
 */
#include "tools/issue_builder/issue_sections.h"

#include "tools/section_builder/ans_lines.h"
#include "tools/section_builder/art_section.h"

namespace issue_builder {
namespace {

constexpr std::size_t kHeaderLines = 3;

void CheckBody(const std::vector<std::string>& body, const std::string& marker,
               const std::string& source) {
    // The comparison is on the whole line, so a line that only contains the marker passes.
    for (const std::string& line : body)
        if (line == marker)
            throw SectionError(source + ": a body line equals the section marker " + marker);
}

std::vector<std::string> ArtBody(const ManifestEntry& entry, const std::string& bytes) {
    section_builder::ArtSection art = section_builder::BuildArtSection(bytes);
    if (!art.differingRows.empty()) {
        std::string rows;
        // All differing rows go into one message, for example rows 3 and 7 give "rows 3 7".
        for (int row : art.differingRows) rows += ' ' + std::to_string(row);
        throw SectionError(entry.source + ": the viewer would draw rows" + rows + " differently");
    }
    return art.fileLines;
}

}  // namespace

std::string HeaderItem(const std::string& field) {
    const bool comma = field.find(',') != std::string::npos;
    const bool quote = field.find('"') != std::string::npos;
    // An empty field, a leading space or tab, or a trailing space counts as trimmed and needs
    // quotes. A trailing tab does not.
    const bool trimmed =
        field.empty() || field.front() == ' ' || field.front() == '\t' || field.back() == ' ';
    const bool opensQuote = !field.empty() && field.front() == '"';
    // For example, Smith, J holds a comma and comes back wrapped in double quotes. A field with an
    // inner quote but no comma, edge blank or leading quote is returned unchanged.
    if (!comma && !trimmed && !opensQuote) return field;
    // Only a quoted item keeps commas and blanks, and it cannot hold a quote.
    if (quote) throw SectionError("header field cannot be stored as an item: " + field);
    return '"' + field + '"';
}

std::vector<std::string> SectionLines(const ManifestEntry& entry, const std::string& source) {
    // The key ART1, for instance, gives the marker ~@~ART1.
    const std::string marker = "~@~" + entry.key;
    std::vector<std::string> lines{marker};
    std::vector<std::string> body;
    switch (entry.kind) {
        case SectionKind::Article: {
            const std::vector<std::string> text = section_builder::SplitAnsLines(source);
            // Fewer than three lines throws; exactly three gives an article with an empty body.
            if (text.size() < kHeaderLines)
                throw SectionError(entry.source + ": needs a title, an author and a date");
            for (std::size_t i = 0; i < kHeaderLines; ++i) lines.push_back(HeaderItem(text[i]));
            body.assign(text.begin() + kHeaderLines, text.end());
            break;
        }
        case SectionKind::Interview:
            lines.push_back("@INTERVIEW@");
            body = section_builder::SplitAnsLines(source);
            break;
        case SectionKind::AnsiArt:
            lines.push_back("@ANSI@");
            body = ArtBody(entry, source);
            break;
    }
    CheckBody(body, marker, entry.source);
    lines.insert(lines.end(), body.begin(), body.end());
    lines.push_back(marker);
    return lines;
}

}  // namespace issue_builder
