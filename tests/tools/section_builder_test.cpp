#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/section_builder/ans_lines.h"
#include "tools/section_builder/art_section.h"
#include "tools/section_builder/engine_screens.h"
#include "tools/section_builder/item_rewriter.h"

using section_builder::BuildArtSection;
using section_builder::DifferingRows;
using section_builder::DrawAnsScreen;
using section_builder::DrawSectionScreen;
using section_builder::SplitAnsLines;

TEST(SplitAnsLines, TakesEveryLineEndAndStopsAtCtrlZ) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"CR LF", "ab\r\ncd\r\n", {"ab", "cd"}},
        {"LF alone", "ab\ncd\n", {"ab", "cd"}},
        {"CR alone", "ab\rcd", {"ab", "cd"}},
        {"blank line", "ab\r\n\r\ncd\r\n", {"ab", "", "cd"}},
        {"SAUCE after Ctrl-Z", "ab\r\n\x1aSAUCE00\r\nxx", {"ab"}},
        {"NUL shows as a blank", std::string("a\0b\r\n", 5), {"a b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitAnsLines(c.bytes), c.lines) << c.name;
}

// Lines that the item reading would change if written as they stand. Each
// one is drawn wrongly from the raw lines, and exactly once rewritten.
TEST(BuildArtSection, DrawsTrickyLinesExactly) {
    struct Case {
        const char* name;
        std::string ans;
    };
    const std::vector<Case> cases = {
        {"comma", "\x1b[1;33mone, two, three\r\n"},
        {"leading blanks on a coloured ground", "\x1b[44m\r\n   blue lead\x1b[0m\r\n"},
        {"trailing blanks on a coloured ground", "\x1b[41mred tail   \r\n\x1b[0mnext\r\n"},
        {"leading tab", "\tTabbed\r\n"},
        {"leading double quote", "\"quoted\" word\r\nsecond line\r\n"},
        {"double quote and comma", "say \"hi, there\", friend\r\n\x1b[32mafter\r\n"},
        {"line like a marker", "~@~1\r\nstill art\r\n"},
        {"comma and quote over many rows",
         "\x1b[1;36m" + std::string(70, '#') + "\"12,34\"" + std::string(20, '=') + "\r\nend\r\n"},
    };
    for (const Case& c : cases) {
        const auto lines = SplitAnsLines(c.ans);
        const auto reference = DrawAnsScreen(lines);
        EXPECT_FALSE(DifferingRows(reference, DrawSectionScreen(lines)).empty())
            << c.name << ": the raw lines should be drawn wrongly";
        const section_builder::ArtSection section = BuildArtSection(c.ans);
        EXPECT_TRUE(section.differingRows.empty()) << c.name;
        EXPECT_TRUE(DifferingRows(reference, DrawSectionScreen(section.fileLines)).empty())
            << c.name;
    }
}

TEST(BuildArtSection, LeavesSafeLinesAlone) {
    const std::string ans = "\x1b[1;31mHollow\x1b[0m\r\n\x1b[5C\xdb\xdb\xb0\r\n";
    const section_builder::ArtSection section = BuildArtSection(ans);
    EXPECT_TRUE(section.differingRows.empty());
    EXPECT_EQ(section.fileLines, SplitAnsLines(ans));
}

TEST(BuildArtSection, ReportsWhatNoRewriteCanKeep) {
    // A picture taller than the screen scrolls; the drawing still matches,
    // so the check must be made of screens, not of lines.
    std::string tall;
    for (int i = 0; i < 30; ++i) tall += "row " + std::to_string(i) + ", with a comma\r\n";
    EXPECT_TRUE(BuildArtSection(tall).differingRows.empty());
    // A cursor save taken before a comma is lost at the line start that the
    // split makes: the viewer resets the saved column at every item.
    const section_builder::ArtSection lost = BuildArtSection("ab\x1b[10C\x1b[sx,y\"z\x1b[uQ\r\n");
    EXPECT_FALSE(lost.differingRows.empty());
}
