/*
 * Tests ShowInterview on an issue file with an article under key 1 followed by the interview under
 * key 7. run scripts keys and calls the viewer. Afterwards it checks that every scripted key was
 * taken, that the screen is restored and that no INTE.TMP remains. Interview lines appear on rows
 * 4 to 22 inside the InterviewFrameImage frame, with a prompt at row 24 from column 3. The paging
 * cases pin where the viewer pauses for Enter or Esc and which prompt it shows. Further cases
 * cover a missing interview and an article stored under the interview key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ansi/ansi_state.h"
#include "issue/ansi_viewers.h"
#include "issue/section_text.h"
#include "platform/key_codes.h"
#include "screen/menu_config.h"
#include "screen/stored_images.h"
#include "virtual_host/test_host.h"
#include "tests/issue/key_wait_camera.h"
#include "tests/issue/reader_state.h"

namespace {

using reading_tests::crlfLines;
using reading_tests::KeyWaitCamera;
using reading_tests::ScreenShot;
using testing_host::TestMachine;

const std::string kMore = "[ENTER]=More, [ESC]=Exit";
const std::string kContinue = "Press Enter to Continue";
constexpr std::uint8_t kPromptColours = 0x71;  // blue on light grey

class InterviewViewerTest : public ::testing::Test {
protected:
    void SetUp() override { reading_tests::resetReaderModules(); }

    // Key 1 holds an article header and its closing marker; the interview follows under key 7,
    // then its body lines and closing marker.
    void writeInterview(int lines) {
        std::vector<std::string> file = {"~@~1", "Editorial", "Ed",         "1995",
                                         "~@~1", "~@~7",      "@INTERVIEW@"};
        for (int i = 1; i <= lines; ++i) file.push_back("line " + std::to_string(i));
        file.push_back("~@~7");
        t.writeFile("TARV1.DAT", crlfLines(file));
    }

    // Runs the viewer with `keys`; the screen and the save file are checked
    // to be as they were afterwards.
    void run(std::vector<std::uint16_t> keys) {
        for (std::uint16_t key : keys) camera.scriptKey(key);
        const auto before = t.screenBytes();
        ShowInterview();
        EXPECT_EQ(camera.keysLeft(), 0u);
        EXPECT_EQ(t.screenBytes(), before);
        EXPECT_FALSE(t.fileExists("INTE.TMP"));
    }

    // Rows 4 to 22 show lines `first` on (rows past the last line blank).
    static void expectPage(const ScreenShot& shot, int first, int last) {
        for (int row = 4; row <= 22; ++row) {
            const int line = first + row - 4;
            const std::string text = line <= last ? "line " + std::to_string(line) : "";
            EXPECT_EQ(shot.rowText(row), text + std::string(80 - text.size(), ' '))
                << "row " << row;
        }
    }

    static void expectPrompt(const ScreenShot& shot, const std::string& prompt) {
        // The prompt field spans the 24 columns from 3 to 26, so the shorter prompt is checked
        // together with its blank padding.
        EXPECT_EQ(shot.rowText(24, 3, 26), prompt + std::string(24 - prompt.size(), ' '));
        for (int column = 3; column < 3 + int(prompt.size()); ++column) {
            EXPECT_EQ(shot.attrAt(24, column), kPromptColours);
        }
    }

    TestMachine t;
    KeyWaitCamera camera{t.machine()};
};

TEST_F(InterviewViewerTest, ShowsTheLinesInTheFrameAndAsksToContinue) {
    writeInterview(3);
    run({pc::keys::kEnter});
    ASSERT_EQ(camera.shots.size(), 1u);
    const ScreenShot& shot = camera.shots[0];
    expectPage(shot, 1, 3);
    expectPrompt(shot, kContinue);
    const std::uint8_t* frame = InterviewFrameImage();
    // Rows 4 to 22 hold text and row 24 the prompt; only the remaining rows are compared with the
    // frame picture.
    for (int row : {1, 2, 3, 23, 25}) {
        for (int column = 1; column <= 80; ++column) {
            const std::size_t cell = std::size_t(((row - 1) * 80 + column - 1) * 2);
            ASSERT_EQ(shot.charAt(row, column), frame[cell]) << row << "," << column;
            ASSERT_EQ(shot.attrAt(row, column), frame[cell + 1]) << row << "," << column;
        }
    }
    // After three interview lines the shared line count is 3.
    EXPECT_EQ(SectionLineCount, 3);
}

// The pauses: after the 19th line, then after every 18 more.
struct PagingCase {
    int lines;
    std::vector<std::pair<int, int>> pages;  // first and last line on screen at each wait
    std::vector<bool> morePrompt;            // which waits are page pauses
};

TEST_F(InterviewViewerTest, PausesAfterEachPage) {
    const std::vector<PagingCase> cases = {
        {19, {{1, 19}, {1, 19}}, {true, false}},
        {20, {{1, 19}, {2, 20}}, {true, false}},
        {37, {{1, 19}, {19, 37}, {19, 37}}, {true, true, false}},
        {40, {{1, 19}, {19, 37}, {22, 40}}, {true, true, false}},
    };
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + " lines");
        camera.shots.clear();
        writeInterview(c.lines);
        // One Enter per expected wait; run also checks that none are left over.
        run(std::vector<std::uint16_t>(c.pages.size(), pc::keys::kEnter));
        ASSERT_EQ(camera.shots.size(), c.pages.size());
        for (std::size_t i = 0; i < c.pages.size(); ++i) {
            SCOPED_TRACE("wait " + std::to_string(i + 1));
            expectPage(camera.shots[i], c.pages[i].first, c.pages[i].second);
            expectPrompt(camera.shots[i], c.morePrompt[i] ? kMore : kContinue);
        }
    }
}

TEST_F(InterviewViewerTest, EscAtAPauseLeavesAtOnce) {
    writeInterview(37);
    // 'x' at the first pause brings only another wait; Esc then ends the viewer without the
    // remaining pages or the closing wait.
    run({pc::keys::forCharacter('x'), pc::keys::kEsc});
    EXPECT_EQ(camera.shots.size(), 2u);
}

TEST_F(InterviewViewerTest, OnlyTheEnterCharacterContinues) {
    writeInterview(2);
    // Esc, 0x0D00 and Down each bring one more wait; only Enter ends it.
    run({pc::keys::kEsc, std::uint16_t(0x0D00), pc::keys::kDown, pc::keys::kEnter});
    EXPECT_EQ(camera.shots.size(), 4u);
}

TEST_F(InterviewViewerTest, AMissingInterviewOpensAnEmptyArticleThenAsksToContinue) {
    t.writeFile("TARV1.DAT", crlfLines({"~@~1", "Editorial", "Ed", "1995", "~@~1"}));
    // With no key 7, the reader opens first (Esc leaves it). The count is -1 and the viewer then
    // shows no lines before asking to continue.
    run({pc::keys::kEsc, pc::keys::kEnter});
    ASSERT_EQ(camera.shots.size(), 2u);
    EXPECT_EQ(SectionLineCount, -1);
    expectPage(camera.shots[1], 1, 0);
    expectPrompt(camera.shots[1], kContinue);
}

TEST_F(InterviewViewerTest, AnArticleUnderTheInterviewKeyIsShownInTheReader) {
    // Key 7 here holds an article, so the reader shows it first, with "Not an interview" as its
    // title.
    t.writeFile("TARV1.DAT", crlfLines({"~@~7", "Not an interview", "Ed", "1995", "text", "~@~7"}));
    run({pc::keys::kEsc, pc::keys::kEnter});
    ASSERT_EQ(camera.shots.size(), 2u);
    EXPECT_EQ(camera.shots[0].rowText(4, 43, 58), "Not an interview");
    // The count includes the closing marker, so the viewer shows both lines
    // and pauses nowhere.
    EXPECT_EQ(camera.shots[1].rowText(4, 1, 4), "text");
    EXPECT_EQ(camera.shots[1].rowText(5, 1, 4), "~@~7");
}

}  // namespace
