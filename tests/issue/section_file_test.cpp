/*
 * Tests the section file reader against the runtime's input rules. Each case writes TARV1.DAT,
 * opens it, makes a scripted series of line reads, item reads and end tests, and compares each
 * result in turn. Lines end at a CR, while items end at a comma or a line end, with quoting and
 * blank trimming. Byte 0 is dropped and Ctrl-Z ends the file. Long cases put line ends past the
 * 32767th byte. Further tests check the fatal messages for reading past the end, opening a missing
 * file and reading a closed file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "issue/section_file.h"
#include "issue/section_text.h"
#include "platform/fatal_error.h"
#include "virtual_host/test_host.h"

namespace {

using testing_host::fatalMessage;
using testing_host::TestMachine;
using namespace std::string_literals;

// One reading case: the file's bytes, the reads made in order ('L' a line,
// 'I' an item, 'E' the end test) and what each gives.
struct ReadCase {
    const char* name;
    std::string bytes;
    std::string reads;
    std::vector<std::string> expected;
};

// Maps one read letter to its call; any other letter is the end test, reported as "<end>" or
// "<more>" so that it compares like a read result.
std::string perform(char read) {
    switch (read) {
        case 'L': return ReadSectionLine();
        case 'I': return ReadSectionItem();
        default: return SectionFileAtEnd() ? "<end>" : "<more>";
    }
}

// Puts the line end that follows it right after the 32767th byte, where the split cases need it.
const std::string kBlockOfX(32767, 'x');

// In an item read, a leading quote makes everything up to the closing quote one item, commas and
// line ends included; without one, a comma or CR ends it.
const std::vector<ReadCase> kReadCases = {
    {"CR LF and a lone CR both end a line", "a\r\nb\rc", "LLLE", {"a", "b", "c", "<end>"}},
    {"empty lines", "\r\n\r\nx", "LLL", {"", "", "x"}},
    {"a line keeps blanks, tabs, commas and quotes",
     " x, \"y\" \t\r\n",
     "LE",
     {" x, \"y\" \t", "<end>"}},
    {"a lone LF stays in a line", "a\nb\r\nc", "LL", {"a\nb", "c"}},
    {"a CR right after a kept LF does not end the line", "a\n\rb\rc", "LL", {"a\n\rb", "c"}},
    {"a file of LF line ends is one line", "~@~1\nTitle\n", "LE", {"~@~1\nTitle\n", "<end>"}},
    {"byte 0 vanishes from lines and items", "a\0b\r\n\0c\0,d\r"s, "LII", {"ab", "c", "d"}},
    {"byte 0 between CR and LF", "a\r\0\nb"s, "LL", {"a", "b"}},
    {"zero bytes at the end leave nothing to read", "a\r\n\0\0"s, "LE", {"a", "<end>"}},
    {"Ctrl-Z ends the file", "a\r\n\x1a~@~1\r\n", "LE", {"a", "<end>"}},
    {"Ctrl-Z inside a line ends it",
     "ab\x1a"
     "cd\r\n",
     "LE",
     {"ab", "<end>"}},
    {"unquoted items end at a comma or a line end",
     "one,two\r\nthree",
     "IIIE",
     {"one", "two", "three", "<end>"}},
    {"a comma at a line's end leaves an empty item", "a,\r\nb", "III", {"a", "", "b"}},
    {"leading spaces and tabs go, trailing spaces go, trailing tabs stay",
     "  \t\tkind  \r\nx\t  ,y\r",
     "II",
     {"kind", "x\t"}},
    {"only the tabs right at the start go", "\t  y\r", "I", {"  y"}},
    {"an unquoted item drops LFs and LF CR pairs", "a\nb\n\rc\r\nd", "II", {"abc", "d"}},
    {"a quoted item keeps commas and line ends",
     "\"a, b\r\nc\" , next\r\n",
     "IIE",
     {"a, b\r\nc", "next", "<end>"}},
    {"a quoted item consumes the line end after it", "\"t\"  \r\nnext\r", "IL", {"t", "next"}},
    {"text after a closing quote is the next item",
     "\"Hello\" World, x\r\n",
     "III",
     {"Hello", "World", "x"}},
    {"an unclosed quote runs to the end of the file", "  \"abc\r\n", "IE", {"abc\r\n", "<end>"}},
    {"items and lines mix",
     "~@~1\r\n @ANSI@ \r\nart,more\r\n",
     "LIIIE",
     {"~@~1", "@ANSI@", "art", "more", "<end>"}},
    {"a CR LF split between blocks", kBlockOfX + "\r\ny\r", "LLE", {kBlockOfX, "y", "<end>"}},
    {"an LF CR split between blocks", kBlockOfX + "\n\rz\r", "LE", {kBlockOfX + "\n\rz", "<end>"}},
    {"a line longer than several blocks",
     std::string(70000, 'q') + "\r\nend",
     "LL",
     {std::string(70000, 'q'), "end"}},
    {"a block that is all zero bytes",
     "a" + std::string(40000, '\0') + "b\r\n",
     "LE",
     {"ab", "<end>"}},
};

TEST(SectionFileReading, FollowsTheRuntimeRules) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        // A fresh machine and reset section state for each case keep one case's open file or
        // buffered bytes out of the next.
        TestMachine t;
        ResetSectionState();
        t.writeFile("TARV1.DAT", c.bytes);
        OpenSectionFile("TARV1.DAT");
        // Guards the table, since each read needs exactly one expected result.
        ASSERT_EQ(c.reads.size(), c.expected.size());
        for (std::size_t i = 0; i < c.reads.size(); ++i) {
            EXPECT_EQ(perform(c.reads[i]), c.expected[i]) << "read " << i + 1;
        }
        CloseSectionFile();
    }
}

struct FailureCase {
    const char* name;
    std::string bytes;
    std::string reads;  // the last read fails
};

// Each case brings the file to its end, then makes a read that starts there; an item read that
// finds only blanks counts as starting at the end.
const std::vector<FailureCase> kPastEndCases = {
    {"a line read at the end", "a\r\n", "LL"},
    {"a line read in an empty file", "", "L"},
    {"a line read after Ctrl-Z",
     "\x1a"
     "a\r\n",
     "L"},
    {"an item read that finds only blanks", "a\r\n   ", "LI"},
    {"an item read at the end", "a,b", "III"},
};

TEST(SectionFileReading, AReadThatStartsAtTheEndIsFatal) {
    for (const FailureCase& c : kPastEndCases) {
        SCOPED_TRACE(c.name);
        TestMachine t;
        ResetSectionState();
        t.writeFile("TARV1.DAT", c.bytes);
        OpenSectionFile("TARV1.DAT");
        // Every read but the last is made unchecked, only to reach the failing position.
        for (std::size_t i = 0; i + 1 < c.reads.size(); ++i) perform(c.reads[i]);
        EXPECT_EQ(fatalMessage([&] { perform(c.reads.back()); }), "Input past end of file");
        CloseSectionFile();
    }
}

TEST(SectionFileReading, OpeningAMissingFileIsFatal) {
    TestMachine t;
    ResetSectionState();
    EXPECT_EQ(fatalMessage([] { OpenSectionFile("TARV1.DAT"); }), "File not found");
    // The failed open leaves no file open.
    EXPECT_FALSE(SectionFileIsOpen());
}

TEST(SectionFileReading, ReadingAClosedFileIsFatal) {
    TestMachine t;
    ResetSectionState();
    t.writeFile("TARV1.DAT", "a\r\n");
    OpenSectionFile("TARV1.DAT");
    CloseSectionFile();
    // After CloseSectionFile, both kinds of read fail with the same message.
    EXPECT_EQ(fatalMessage([] { ReadSectionLine(); }), "Bad file name or number");
    EXPECT_EQ(fatalMessage([] { ReadSectionItem(); }), "Bad file name or number");
}

}  // namespace
