/*
 * Parses a picture source in two passes. readLayers walks the text line by line and files each
 * barred row under the most recent layer name. It then requires every layer to end with exactly 25
 * rows of 80 code points. parsePictureSource composes each cell from the three layers at the same
 * row and column. Both passes stop at the first fault, filling the shared SourceError.
 */
#include "tools/picture_builder/picture_source.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "term/cp437_glyphs.h"
#include "tools/picture_builder/colour_letters.h"
#include "tools/picture_builder/utf8.h"

namespace picture_builder {
namespace {

enum class Layer { Chars, Fore, Back };
constexpr std::array<std::string_view, 3> kLayerNames = {"chars", "fore", "back"};
constexpr char kRowBar = '|';
// Colour indexes 0-7 are the small letters. A background above this would set attribute bit 7.
constexpr int kLastDarkColour = 7;
constexpr int kBackgroundShift = 4;

struct SourceRow {
    int line = 0;
    std::u32string text;
};

using Layers = std::array<std::vector<SourceRow>, kLayerNames.size()>;

std::optional<Layer> layerNamed(std::string_view name) {
    for (std::size_t i = 0; i < kLayerNames.size(); ++i) {
        if (kLayerNames[i] == name) return static_cast<Layer>(i);
    }
    return std::nullopt;
}

// Dropping CR makes CR LF sources read like LF ones, and blanks after the closing bar are dropped
// too.
std::string_view trimEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    return line;
}

bool fail(SourceError& error, int line, std::string message) {
    error = {line, std::move(message)};
    return false;
}

bool addRow(Layers& layers, std::optional<Layer> layer, std::string_view line, int lineNumber,
            SourceError& error) {
    if (!layer)
        return fail(error, lineNumber, "a picture row before any layer name (chars, fore or back)");
    // The caller has already seen the opening bar, so this checks the closing one. A lone '|'
    // fails.
    if (line.size() < 2 || line.back() != kRowBar)
        return fail(error, lineNumber, "a row must end with '|'");
    auto text = decodeUtf8(line.substr(1, line.size() - 2));
    if (!text) return fail(error, lineNumber, "the row is not valid UTF-8");
    // The count is in code points, not bytes, so a three-byte box-drawing character is one cell.
    if (text->size() != kColumns) {
        return fail(error, lineNumber,
                    "a row must hold 80 cells, not " + std::to_string(text->size()));
    }
    auto& rows = layers[static_cast<std::size_t>(*layer)];
    // A 26th row fails at its own line instead of at the end.
    if (rows.size() == kRows)
        return fail(error, lineNumber, "a layer has 25 rows; this is one more");
    rows.push_back({lineNumber, std::move(*text)});
    return true;
}

bool readLayers(std::string_view source, Layers& layers, SourceError& error) {
    std::optional<Layer> current;
    std::array<bool, kLayerNames.size()> seen{};
    int lineNumber = 0;
    while (!source.empty()) {
        ++lineNumber;
        const auto end = source.find('\n');
        const std::string_view line = trimEnd(source.substr(0, end));
        // A last line without '\n' is consumed whole, which ends the loop.
        source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);

        // Only a '#' in the first position makes a comment. A blank before it sends the line on to
        // fail as an unknown layer name.
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == kRowBar) {
            if (!addRow(layers, current, line, lineNumber, error)) return false;
            continue;
        }
        // A layer name switches the layer that the following rows join. A layer cannot be split
        // around another one, because a repeated name fails.
        current = layerNamed(line);
        if (!current)
            return fail(error, lineNumber, "expected a layer name (chars, fore or back) or a row");
        if (seen[static_cast<std::size_t>(*current)])
            return fail(error, lineNumber, "the layer appears twice");
        seen[static_cast<std::size_t>(*current)] = true;
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].size() != kRows) {
            return fail(error, 0,
                        "the " + std::string(kLayerNames[i]) + " layer has " +
                            std::to_string(layers[i].size()) + " rows, not 25");
        }
    }
    return true;
}

std::string cellName(const SourceRow& row, int column) {
    return "column " + std::to_string(column + 1) + " (line " + std::to_string(row.line) + ")";
}

bool composeCell(const Layers& layers, int row, int column, Picture& picture, SourceError& error) {
    const auto& charRow =
        layers[static_cast<std::size_t>(Layer::Chars)][static_cast<std::size_t>(row)];
    const auto& foreRow =
        layers[static_cast<std::size_t>(Layer::Fore)][static_cast<std::size_t>(row)];
    const auto& backRow =
        layers[static_cast<std::size_t>(Layer::Back)][static_cast<std::size_t>(row)];
    const auto at = static_cast<std::size_t>(column);

    const auto character = term::cp437FromCodePoint(charRow.text[at]);
    if (!character)
        return fail(error, charRow.line,
                    "no code page 437 character at " + cellName(charRow, column));
    // Code points outside ASCII become '\0', which is not among the letters, so they fail as a
    // missing colour letter.
    const auto asLetter = [](char32_t c) { return c < 0x80 ? static_cast<char>(c) : '\0'; };
    const auto fore = colourFromLetter(asLetter(foreRow.text[at]));
    if (!fore) return fail(error, foreRow.line, "no colour letter at " + cellName(foreRow, column));
    const auto back = colourFromLetter(asLetter(backRow.text[at]));
    if (!back) return fail(error, backRow.line, "no colour letter at " + cellName(backRow, column));
    if (*back > kLastDarkColour) {
        return fail(
            error, backRow.line,
            "a background must be a dark colour (k b g c r m y w) at " + cellName(backRow, column));
    }
    // For fore 'Y' (14) on back 'b' (1), the attribute is 1 << 4 | 14 = 0x1E.
    picture.at(row, column) = {*character,
                               static_cast<std::uint8_t>(*back << kBackgroundShift | *fore)};
    return true;
}

}  // namespace

std::optional<Picture> parsePictureSource(std::string_view source, SourceError& error) {
    Layers layers;
    if (!readLayers(source, layers, error)) return std::nullopt;
    Picture picture;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (!composeCell(layers, row, column, picture, error)) return std::nullopt;
        }
    }
    return picture;
}

}  // namespace picture_builder
