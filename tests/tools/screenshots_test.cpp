/*
 * Tests the screenshot tour against a small issue built in memory. The helpers write sections in
 * the issue's text form with CR LF line ends, and tour collects each Page the tour passes to its
 * callback. rowText and pageNamed then look into the captured screens. The checks cover the order
 * and names of the pages, what each screen shows at its key wait, a reader error surfacing as
 * ReaderFailed, and how page file names are slugged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/screenshots/issue_tour.h"
#include "tools/screenshots/page_names.h"
#include "tools/screenshots/reader_journey.h"

namespace {

using screenshots::IssueFiles;
using screenshots::Page;

// Every line ends in CR LF, the last one included.
std::string crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The "~@~key" marker opens and closes a section. Title, author and date come before the body
// lines "line i of key", which the tests later look for on screen.
std::string article(const std::string& key, int bodyLines) {
    std::vector<std::string> lines{"~@~" + key, "Title " + key, "Author", "01/02/95"};
    for (int i = 1; i <= bodyLines; ++i)
        lines.push_back("line " + std::to_string(i) + " of " + key);
    lines.push_back("~@~" + key);
    return crlf(lines);
}

// The "@INTERVIEW@" line marks key 7 as the interview. Twenty lines need two pages.
std::string interview(int bodyLines) {
    std::vector<std::string> lines{"~@~7", "@INTERVIEW@"};
    for (int i = 1; i <= bodyLines; ++i) lines.push_back("talk " + std::to_string(i));
    lines.push_back("~@~7");
    return crlf(lines);
}

// With closed false the closing marker is left out, so the section never ends.
std::string artPage(const std::string& key, bool closed = true) {
    std::vector<std::string> lines{"~@~" + key, "@ANSI@", "art " + key};
    if (closed) lines.push_back("~@~" + key);
    return crlf(lines);
}

// Every menu entry has a section: the editorial is long enough to scroll,
// the rest fit the reader's window, and the interview needs two pages.
IssueFiles smallIssue() {
    // tarv1 holds the text sections: the 20-line editorial under key 1, keys 8 and 9, the
    // interview, then keys 2 to 6. tarv2 holds five art pages.
    IssueFiles issue;
    issue.tarv1 = article("1", 20) + article("8", 3) + article("9", 3) + interview(20);
    for (const char* key : {"2", "3", "4", "5", "6"}) issue.tarv1 += article(key, 5);
    for (const char* key : {"1", "2", "3", "4", "5"}) issue.tarv2 += artPage(key);
    return issue;
}

std::vector<Page> tour(const IssueFiles& issue) {
    std::vector<Page> pages;
    screenshots::tourIssue(issue, [&](const Page& page) { pages.push_back(page); });
    return pages;
}

// row and column are 1-based to match the comments and are turned into 0-based positions for at().
// Characters are cast straight to char.
std::string rowText(const pc::ScreenFrame& screen, int row, int column, std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        text += static_cast<char>(screen.at(row - 1, column - 1 + int(i)).character);
    }
    return text;
}

// Gives the first page with exactly this file name, or nullptr when there is none.
const Page* pageNamed(const std::vector<Page>& pages, const std::string& name) {
    const auto found =
        std::find_if(pages.begin(), pages.end(), [&](const Page& p) { return p.fileName == name; });
    return found == pages.end() ? nullptr : &*found;
}

TEST(IssueTour, VisitsEveryPageOnceInMenuOrder) {
    const std::vector<Page> pages = tour(smallIssue());
    std::vector<std::string> names;
    for (const Page& page : pages) names.push_back(page.fileName);
    // Title, main menu, three pop-ups with 3 + 5 + 5 sections, the editorial
    // scrolled to its end, two interview pages and the closing screen.
    ASSERT_EQ(names.size(), 22u);
    EXPECT_EQ(names.front(), "01-title.png");
    EXPECT_EQ(names[1], "02-main-menu.png");
    EXPECT_EQ(names[2], "03-introduction-menu.png");
    EXPECT_EQ(names[3], "04-editorial.png");
    EXPECT_EQ(names[4], "04-editorial-end.png");
    EXPECT_EQ(names[5], "05-contest-1.png");
    EXPECT_EQ(names[7], "07-reviews-menu.png");
    EXPECT_EQ(names[13], "13-top-5-menu.png");
    // Both pages of one section share a number and differ only in a suffix.
    EXPECT_EQ(names[19], "19-interview-1.png");
    EXPECT_EQ(names[20], "19-interview-2.png");
    EXPECT_EQ(names.back(), "20-closing.png");
    // Only the editorial is longer than the window, so exactly one page is its scrolled end.
    EXPECT_EQ(
        std::count_if(names.begin(), names.end(),
                      [](const std::string& n) { return n.find("-end.") != std::string::npos; }),
        1);
}

TEST(IssueTour, PhotographsEachPageAtItsKeyWait) {
    const std::vector<Page> pages = tour(smallIssue());
    const Page* first = pageNamed(pages, "04-editorial.png");
    const Page* end = pageNamed(pages, "04-editorial-end.png");
    const Page* more = pageNamed(pages, "19-interview-1.png");
    const Page* last = pageNamed(pages, "19-interview-2.png");
    const Page* closing = pageNamed(pages, "20-closing.png");
    ASSERT_TRUE(first && end && more && last && closing);
    // The reader's window is rows 11 to 22: the first screen starts at line
    // 1, the end screen holds line 20 in its last row.
    EXPECT_EQ(rowText(first->screen, 11, 1, 12), "line 1 of 1 ");
    EXPECT_EQ(rowText(end->screen, 22, 1, 13), "line 20 of 1 ");
    EXPECT_EQ(rowText(more->screen, 24, 3, 24), "[ENTER]=More, [ESC]=Exit");
    EXPECT_EQ(rowText(last->screen, 24, 3, 23), "Press Enter to Continue");
    EXPECT_EQ(rowText(closing->screen, 1, 1, 37), "Thanks for Reading Taravelle Issue #2");
    // The art page's name is the slug of its menu text, the same case that PageNames checks.
    const Page* art = pageNamed(pages, "14-vektra-hollow-sun-9-7.png");
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(rowText(art->screen, 25, 28, 25), "Press [ENTER] to continue");
}

TEST(IssueTour, ReportsTheReadersFatalError) {
    IssueFiles issue = smallIssue();
    // A lone art page without its closing marker makes the reader read past the end of the file.
    issue.tarv2 = artPage("1", false);
    try {
        tour(issue);
        FAIL() << "the tour went through a section with no end";
    } catch (const screenshots::ReaderFailed& failure) {
        EXPECT_NE(failure.message.find("Input past end of file"), std::string::npos)
            << failure.message;
    }
}

// Lowercase letters and digits are kept, each run of other characters becomes one hyphen, and
// hyphens at either end are dropped. Text made only of blanks gives an empty slug.
TEST(PageNames, SlugsKeepLettersAndDigits) {
    struct Case {
        const char* text;
        const char* slug;
    };
    for (const Case& c :
         {Case{"  Top 5      ", "top-5"}, Case{"Contest #1", "contest-1"},
          Case{"Vektra - Hollow Sun  [9.7]", "vektra-hollow-sun-9-7"}, Case{"   ", ""}}) {
        EXPECT_EQ(screenshots::slugOf(c.text), c.slug) << c.text;
    }
    // The number is padded to two digits, and the optional third argument is added as a suffix
    // after a hyphen.
    EXPECT_EQ(screenshots::pageFileName(4, "editorial"), "04-editorial.png");
    EXPECT_EQ(screenshots::pageFileName(19, "interview", "2"), "19-interview-2.png");
}

}  // namespace
