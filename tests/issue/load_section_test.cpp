/*
 * Checks LoadSection. Each test writes TARV1.DAT, scripts keys for any viewer the section opens,
 * loads a key, and then checks SectionLineCount and every SectionText entry. For articles it also
 * checks the header the reader showed in its one key-wait shot, and in every case that the screen
 * is restored and no temp file remains. SetUp resets the reader modules; the table test also calls
 * ResetSectionState between cases, which share one fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ansi/ansi_state.h"
#include "issue/load_section.h"
#include "issue/section_file.h"
#include "issue/section_text.h"
#include "platform/fatal_error.h"
#include "platform/key_codes.h"
#include "screen/menu_config.h"
#include "virtual_host/test_host.h"
#include "tests/issue/key_wait_camera.h"
#include "tests/issue/reader_state.h"

namespace {

using reading_tests::crlfLines;
using reading_tests::KeyWaitCamera;
using testing_host::fatalMessage;
using testing_host::TestMachine;

class LoadSectionTest : public ::testing::Test {
protected:
    void SetUp() override { reading_tests::resetReaderModules(); }

    // Loads `key` from TARV1.DAT holding `bytes`, with `keys` for the
    // viewer that the section opens (Esc leaves the reader, Enter the art).
    void load(const std::string& key, const std::string& bytes,
              std::initializer_list<std::uint16_t> keys) {
        t.writeFile("TARV1.DAT", bytes);
        camera.scriptKeys(keys);
        // The global SectionLineCount itself is passed as the out parameter, so the count is
        // written in place.
        LoadSection(key, SectionLineCount, 1);
        // Every scripted key must be used up; a leftover key means a viewer waited fewer times
        // than expected.
        EXPECT_EQ(camera.keysLeft(), 0u);
    }

    // The header values the article reader showed, up to the frame border.
    std::string shownTitle() const { return camera.shots.at(0).rowText(4, 43, 79); }
    std::string shownAuthor() const { return camera.shots.at(0).rowText(5, 44, 79); }
    std::string shownDate() const { return camera.shots.at(0).rowText(6, 52, 79); }

    TestMachine t;
    KeyWaitCamera camera{t.machine()};
};

std::string padded(const std::string& text, std::size_t width) {
    // width must be at least text.size(); otherwise the unsigned subtraction wraps and std::string
    // throws length_error.
    return text + std::string(width - text.size(), ' ');
}

// What the loader leaves for one section file and key.
struct LoaderCase {
    const char* name;
    std::vector<std::string> lines;
    std::string key;
    // -1 when no section is found. For articles the count includes the closing marker; for
    // interviews it does not, so "q: one", "a: two" and the marker give 2.
    std::int16_t count;
    std::vector<std::string> text;  // SectionText from entry 1; the rest empty
    std::string title;              // as shown by the article reader
    std::string author;
    std::string date;
};

// Header lines are split like comma-separated input. For example, "Title, with comma" gives the
// title "Title" and the author "with comma"; "Author" then becomes the date, and "Date" becomes
// the first body line, so the count is 3.
const std::vector<LoaderCase> kLoaderCases = {
    {"an article after other sections",
     {"preface", "~@~2", "Other", "Someone", "1995", "skipped", "~@~2", "~@~1", "Title", "Author",
      "Date", "one", "two", "~@~1", "after"},
     "1",
     3,
     {"one", "two", "~@~1"},
     "Title",
     "Author",
     "Date"},
    {"a marker with a blank after it does not match",
     {"~@~1 ", "T", "A", "D", "~@~1 "},
     "1",
     -1,
     {},
     "",
     "",
     ""},
    {"a marker with a blank before it does not match",
     {" ~@~1", "T", "A", "D", " ~@~1"},
     "1",
     -1,
     {},
     "",
     "",
     ""},
    {"the key's letter case counts", {"~@~a", "T", "A", "D", "~@~a"}, "A", -1, {}, "", "", ""},
    {"a kind word in lower case is a title",
     {"~@~1", "@ansi@", "A", "D", "x", "~@~1"},
     "1",
     2,
     {"x", "~@~1"},
     "@ansi@",
     "A",
     "D"},
    {"a comma ends an unquoted title",
     {"~@~1", "Title, with comma", "Author", "Date", "body", "~@~1"},
     "1",
     3,
     {"Date", "body", "~@~1"},
     "Title",
     "with comma",
     "Author"},
    {"a quoted title keeps its commas",
     {"~@~1", "\"Hello, World\"", "Author", "Date", "~@~1"},
     "1",
     1,
     {"~@~1"},
     "Hello, World",
     "Author",
     "Date"},
    {"text after a quoted title becomes the author",
     {"~@~1", "\"Hello\" World", "Author", "Date", "~@~1"},
     "1",
     2,
     {"Date", "~@~1"},
     "Hello",
     "World",
     "Author"},
    {"a marker right after the date",
     {"~@~1", "T", "A", "D", "~@~1"},
     "1",
     1,
     {"~@~1"},
     "T",
     "A",
     "D"},
    {"an interview is only loaded",
     {"~@~7", "@INTERVIEW@", "q: one", "a: two", "~@~7"},
     "7",
     2,
     {"q: one", "a: two", "~@~7"},
     "",
     "",
     ""},
    {"an interview with no body", {"~@~7", "@INTERVIEW@", "~@~7"}, "7", 0, {"~@~7"}, "", "", ""},
    {"an interview's kind word with blanks",
     {"~@~7", "  @INTERVIEW@  ", "x", "~@~7"},
     "7",
     1,
     {"x", "~@~7"},
     "",
     "",
     ""},
    {"a byte 0 inside a body line",
     {"~@~1", "T", "A", "D", std::string("a\0b", 3), "~@~1"},
     "1",
     2,
     {"ab", "~@~1"},
     "T",
     "A",
     "D"},
};

// A title means the article reader ran. A count of -1 means no section was found, which still
// opens an empty article. Everything else here is an interview, which shows nothing.
bool isArticle(const LoaderCase& c) { return !c.title.empty() || c.count == -1; }

TEST_F(LoadSectionTest, FindsSectionsAndCountsTheirLines) {
    for (const LoaderCase& c : kLoaderCases) {
        SCOPED_TRACE(c.name);
        ResetSectionState();
        camera.shots.clear();
        const auto before = t.screenBytes();
        // An article needs Esc to leave the reader, and an interview waits for no key at all.
        if (isArticle(c)) {
            load(c.key, crlfLines(c.lines), {pc::keys::kEsc});
        } else {
            load(c.key, crlfLines(c.lines), {});
        }
        EXPECT_EQ(SectionLineCount, c.count);
        // All entries are checked, so a line left over from an earlier case would show.
        for (std::size_t i = 1; i <= kSectionTextEntries; ++i) {
            const std::string expected = i <= c.text.size() ? c.text[i - 1] : "";
            ASSERT_EQ(SectionText[i], expected) << "entry " << i;
        }
        if (isArticle(c)) {
            ASSERT_EQ(camera.shots.size(), 1u) << "the article reader waits for one key";
            EXPECT_EQ(shownTitle(), padded(c.title, 37));
            EXPECT_EQ(shownAuthor(), padded(c.author, 36));
            EXPECT_EQ(shownDate(), padded(c.date, 28));
        } else {
            EXPECT_TRUE(camera.shots.empty()) << "an interview shows nothing";
        }
        // Articles and interviews leave the section file open, unlike the ANSI viewer.
        EXPECT_TRUE(SectionFileIsOpen());
        EXPECT_EQ(t.screenBytes(), before);
        EXPECT_FALSE(t.fileExists("READ.TMP"));
    }
}

TEST_F(LoadSectionTest, AnAnsiSectionGoesToTheViewerWhichClosesTheFile) {
    const auto before = t.screenBytes();
    // The kind word still matches with blanks around it, and Enter leaves the art viewer.
    load("3", crlfLines({"~@~3", "  @ANSI@  ", "art", "~@~3"}), {pc::keys::kEnter});
    EXPECT_EQ(SectionLineCount, 0);
    for (std::size_t i = 1; i <= kSectionTextEntries; ++i) ASSERT_EQ(SectionText[i], "");
    ASSERT_EQ(camera.shots.size(), 1u);
    EXPECT_EQ(camera.shots[0].rowText(1, 1, 3), "art");
    // The viewer closed the section file itself.
    EXPECT_FALSE(SectionFileIsOpen());
    EXPECT_EQ(t.screenBytes(), before);
    EXPECT_FALSE(t.fileExists("ANSI.TMP"));
}

TEST_F(LoadSectionTest, FileNumberNamesTheIssueFile) {
    t.writeFile("TARV1.DAT", crlfLines({"~@~1", "@INTERVIEW@", "first file", "~@~1"}));
    // The lower-case name is still found as issue file 2, because DOS names match whatever their
    // case.
    t.writeFile("tarv2.dat", crlfLines({"~@~1", "@INTERVIEW@", "second file", "~@~1"}));
    LoadSection("1", SectionLineCount, 2);
    EXPECT_EQ(SectionText[1], "second file");
    LoadSection("1", SectionLineCount, 1);
    EXPECT_EQ(SectionText[1], "first file");
}

TEST_F(LoadSectionTest, AShorterSectionAfterALongerOneLeavesNoOldLines) {
    t.writeFile("TARV1.DAT", crlfLines({"~@~7", "@INTERVIEW@", "1", "2", "3", "4", "~@~7", "~@~8",
                                        "@INTERVIEW@", "only", "~@~8"}));
    LoadSection("7", SectionLineCount, 1);
    // Four lines, with the closing marker not counted for an interview.
    EXPECT_EQ(SectionLineCount, 4);
    LoadSection("8", SectionLineCount, 1);
    EXPECT_EQ(SectionLineCount, 1);
    EXPECT_EQ(SectionText[1], "only");
    // The shorter section's marker overwrites entry 2, and entries 3 to 6 from the longer load
    // must now be empty.
    EXPECT_EQ(SectionText[2], "~@~8");
    for (std::size_t i = 3; i <= kSectionTextEntries; ++i) ASSERT_EQ(SectionText[i], "");
}

TEST_F(LoadSectionTest, FilesThatHoldNoMarkerLineOpenAnEmptyArticle) {
    // A file with LF line ends only holds no CR-LF line, so no marker is found; an empty file
    // behaves the same. Either way the count is -1, the article is empty, and the file is at its
    // end.
    for (const std::string& bytes : {std::string("~@~1\nT\nA\nD\n~@~1\n"), std::string()}) {
        ResetSectionState();
        camera.shots.clear();
        load("1", bytes, {pc::keys::kEsc});
        EXPECT_EQ(SectionLineCount, -1);
        ASSERT_EQ(camera.shots.size(), 1u);
        EXPECT_EQ(shownTitle(), std::string(37, ' '));
        EXPECT_TRUE(SectionFileIsOpen());
        EXPECT_TRUE(SectionFileAtEnd());
    }
}

// A section longer than SectionText keeps its first 999 lines and its
// closing marker, and the file is still read to just after the marker.
TEST_F(LoadSectionTest, ASectionLongerThanTheArrayKeepsItsFirst999Lines) {
    std::vector<std::string> lines = {"~@~7", "@INTERVIEW@"};
    for (int i = 1; i <= 1200; ++i) lines.push_back("line " + std::to_string(i));
    lines.push_back("~@~7");
    lines.push_back("next");
    load("7", crlfLines(lines), {});
    EXPECT_EQ(SectionLineCount, 999);
    EXPECT_EQ(SectionText[999], "line 999");
    EXPECT_EQ(SectionText[1000], "~@~7");
    EXPECT_EQ(ReadSectionLine(), "next");

    lines[1] = "Title";
    lines.insert(lines.begin() + 2, {"Author", "Date"});
    load("7", crlfLines(lines), {pc::keys::kEsc});
    // With an article header the count is 1000, because for articles the closing marker is
    // counted.
    EXPECT_EQ(SectionLineCount, 1000);
    EXPECT_EQ(SectionText[1000], "~@~7");
}

TEST_F(LoadSectionTest, BrokenFilesEndTheProgram) {
    struct Broken {
        const char* name;
        std::string bytes;
        const char* message;
    };
    const std::vector<Broken> cases = {
        {"the file ends after the marker", "~@~1\r\n", "Input past end of file"},
        {"the file ends inside the header", "~@~1\r\nTitle\r\nAuthor\r\n",
         "Input past end of file"},
        {"the file ends inside the body", "~@~1\r\nT\r\nA\r\nD\r\nbody\r\n",
         "Input past end of file"},
        {"the closing marker stands after Ctrl-Z", "~@~1\r\nT\r\nA\r\nD\r\nbody\r\n\x1a~@~1\r\n",
         "Input past end of file"},
        {"an ANSI section without its closing marker", "~@~1\r\n@ANSI@\r\nart\r\n",
         "Input past end of file"},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.name);
        // fatalMessage runs the load and returns the message of the fatal error it ends in.
        EXPECT_EQ(fatalMessage([&] { load("1", c.bytes, {}); }), c.message);
    }
    t.writeFile("TARV1.DAT", "");
    // File 2 names TARV2.DAT, which was never written.
    EXPECT_EQ(fatalMessage([] { LoadSection("1", SectionLineCount, 2); }), "File not found");
}

}  // namespace
