#include "tools/section_builder/item_rewriter.h"

#include <string_view>

namespace section_builder {
namespace {

bool Has(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

bool LostAtStart(char c) { return c == ' ' || c == '\t' || c == '"'; }

// A text without double quotes that an unquoted item would cut or trim.
bool NeedsQuotes(std::string_view text) {
    if (Has(text, '"')) return false;
    return Has(text, ',') || (!text.empty() && (LostAtStart(text.front()) || text.back() == ' '));
}

// The item text a piece of a line is read back as. A text that cannot be
// quoted is guarded with a do-nothing sequence where the item reading would
// eat its first or last byte. A text that begins like a section marker is
// guarded too, so that no line or item of the body can equal a marker.
std::string GuardedText(std::string text) {
    if (text.rfind("~@~", 0) == 0) text = kNoOpSequence + text;
    if (NeedsQuotes(text) || !Has(text, '"')) return text;
    if (LostAtStart(text.front())) text = kNoOpSequence + text;
    if (text.back() == ' ') text += kNoOpSequence;
    return text;
}

std::string FileLineFor(const std::string& itemText) {
    return NeedsQuotes(itemText) ? '"' + itemText + '"' : itemText;
}

// Cuts a line so that no piece holds both a comma and a double quote.
std::vector<std::string> CutAtConflicts(const std::string& line) {
    std::vector<std::string> pieces(1);
    bool comma = false, quote = false;
    for (char c : line) {
        const bool conflict = (c == ',' && quote) || (c == '"' && comma);
        if (conflict) {
            pieces.emplace_back();
            comma = quote = false;
        }
        comma = comma || c == ',';
        quote = quote || c == '"';
        pieces.back() += c;
    }
    return pieces;
}

}  // namespace

SectionBody RewriteAsItems(const std::vector<std::string>& lines, const CursorProbe& probe) {
    SectionBody body;
    for (const std::string& line : lines) {
        const std::vector<std::string> pieces = CutAtConflicts(line);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            std::string piece = pieces[i];
            if (i > 0) {
                // Back up from the new line start to where the last piece stopped.
                const CursorPlace place = probe(body.itemTexts);
                std::string climb = "\x1b[A";
                if (place.column > 1) climb += "\x1b[" + std::to_string(place.column - 1) + "C";
                piece = climb + piece;
            }
            const std::string text = GuardedText(piece);
            body.fileLines.push_back(FileLineFor(text));
            body.itemTexts.push_back(text);
        }
    }
    return body;
}

}  // namespace section_builder
