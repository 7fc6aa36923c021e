/*
 * Tests the issue builder's manifest reader and the section text it produces. ParseManifest reads
 * lines of data file, key, kind and source, skipping blank lines and anything after '#'; unknown
 * kinds or missing fields throw ManifestError. SectionLines wraps a body between two markers made
 * of "~@~" and the key. It quotes an article's title line by HeaderItem's rule and marks
 * interviews and ANSI art with a tag line. Bodies that contain their own closing marker, or
 * articles too short for their header, throw SectionError.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/issue_builder/issue_sections.h"
#include "tools/issue_builder/manifest.h"

using issue_builder::HeaderItem;
using issue_builder::ManifestEntry;
using issue_builder::ParseManifest;
using issue_builder::SectionKind;
using issue_builder::SectionLines;

TEST(ParseManifest, ReadsSectionsInOrderAndSkipsNotes) {
    const auto entries = ParseManifest(
        "# notes\n"
        "TARV1.DAT  1  article    TARV1/1-editorial.txt\n"
        "\n"
        "TARV1.DAT  7  interview  TARV1/7.ans   # trailing note\n"
        "TARV2.DAT  1  ansi       TARV2/1.ans\n");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].dataFile, "TARV1.DAT");
    EXPECT_EQ(entries[0].key, "1");
    EXPECT_EQ(entries[1].kind, SectionKind::Interview);
    EXPECT_EQ(entries[2].kind, SectionKind::AnsiArt);
    EXPECT_EQ(entries[2].source, "TARV2/1.ans");
}

TEST(ParseManifest, RejectsUnknownKindsAndShortLines) {
    // "poem" is no known kind, and the second line lacks its source field.
    EXPECT_THROW(ParseManifest("TARV1.DAT 1 poem a.txt\n"), issue_builder::ManifestError);
    EXPECT_THROW(ParseManifest("TARV1.DAT 1 article\n"), issue_builder::ManifestError);
}

TEST(HeaderItem, QuotesWhatAnItemWouldCutOrTrim) {
    struct Case {
        std::string field;
        std::string item;
    };
    const std::vector<Case> cases = {
        {"Plain Title", "Plain Title"},
        {"Ashes, Embers", "\"Ashes, Embers\""},
        {" padded", "\" padded\""},
        {"", "\"\""},
        {"A \"word\" inside", "A \"word\" inside"},
        {"\"Opening quote", "\"\"Opening quote\""},
    };
    for (const Case& c : cases) {
        // A field that begins with a quote makes HeaderItem throw SectionError, so such cases are
        // checked for that and their item is never compared.
        if (c.field.front() == '"') {
            EXPECT_THROW(HeaderItem(c.field), issue_builder::SectionError) << c.field;
            continue;
        }
        EXPECT_EQ(HeaderItem(c.field), c.item) << c.field;
    }
    EXPECT_THROW(HeaderItem("\"Both\", at once"), issue_builder::SectionError);
}

TEST(SectionLines, FramesEachKindBetweenItsMarkers) {
    const ManifestEntry article{"TARV1.DAT", "3", SectionKind::Article, "a.txt"};
    // Only the title line is quoted, because of its comma; the body's comma is kept as is. The
    // trailing empty line survives before the closing marker.
    EXPECT_EQ(SectionLines(article, "Title, Two\nAuthor\n03/14/95\nbody, with comma\n\n"),
              (std::vector<std::string>{"~@~3", "\"Title, Two\"", "Author", "03/14/95",
                                        "body, with comma", "", "~@~3"}));
    const ManifestEntry interview{"TARV1.DAT", "7", SectionKind::Interview, "i.ans"};
    // CR LF endings are stripped, and escape sequences pass through untouched.
    EXPECT_EQ(SectionLines(interview, "\x1b[1;36mQ: why?\r\n  A: because\r\n"),
              (std::vector<std::string>{"~@~7", "@INTERVIEW@", "\x1b[1;36mQ: why?", "  A: because",
                                        "~@~7"}));
    const ManifestEntry art{"TARV2.DAT", "1", SectionKind::AnsiArt, "p.ans"};
    EXPECT_EQ(SectionLines(art, "\x1b[31mred\x1b[0m\r\n"),
              (std::vector<std::string>{"~@~1", "@ANSI@", "\x1b[31mred\x1b[0m", "~@~1"}));
}

TEST(SectionLines, RefusesBodiesThatWouldEndTheSectionEarly) {
    const ManifestEntry article{"TARV1.DAT", "2", SectionKind::Article, "a.txt"};
    // A body line equal to "~@~2" would close the section early. A title alone lacks the lines
    // that follow it in an article's header.
    EXPECT_THROW(SectionLines(article, "T\nA\nD\n~@~2\nmore\n"), issue_builder::SectionError);
    EXPECT_THROW(SectionLines(article, "Title only\n"), issue_builder::SectionError);
    const ManifestEntry interview{"TARV1.DAT", "7", SectionKind::Interview, "i.ans"};
    EXPECT_THROW(SectionLines(interview, "line\r\n~@~7\r\n"), issue_builder::SectionError);
}
