// Broken and hostile issue data files met through the reader's own menus:
// each gives a reading or the fatal error report with the right message,
// never a crash or a hang, and leaves no screen save file behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "issue/section_text.h"
#include "platform/key_codes.h"
#include "tests/issue/hostile_journey.h"

namespace {

using hostile::anyScreenShows;
using hostile::Journey;
using hostile::lines;
using hostile::noise;
using hostile::runReader;
using hostile::showsReaderFrame;
using testing_host::TestMachine;
namespace keys = pc::keys;

constexpr std::size_t kTenMegabytes = 10u << 20;
const char* const kPastEnd = "Input past end of file";

// Introduction, its first entry (section "1" of the first file), then back
// out of the reader, the pop-up and the main menu.
const std::vector<std::uint16_t> kReadIntroductionOne = {keys::kEnter, keys::kEnter, keys::kEsc,
                                                         keys::kEsc, keys::kEsc};

std::string article(const std::string& title, const std::vector<std::string>& body) {
    std::string text = lines({"~@~1", title, "An Author", "06/01/95"});
    for (const std::string& line : body) text += line + "\r\n";
    return text + "~@~1\r\n";
}

std::vector<std::string> numberedLines(int count) {
    std::vector<std::string> body;
    for (int i = 1; i <= count; ++i) body.push_back("line " + std::to_string(i));
    return body;
}

// The report's first line as the runtime writes it, up to the address.
std::string reportStart(const std::string& message) {
    return message + " in module TARV     at address ";
}

bool showsReport(const Journey& journey, const std::string& message) {
    const std::string start = reportStart(message);
    for (const auto& screen : journey.screens) {
        for (int row = 1; row <= 25; ++row) {
            if (screen.rowText(row).rfind(start, 0) == 0 && row < 25 &&
                screen.rowText(row + 1).rfind("Hit any key to return to system", 0) == 0) {
                return true;
            }
        }
    }
    return false;
}

bool readerShown(const Journey& journey) {
    for (const auto& screen : journey.screens) {
        if (showsReaderFrame(screen)) return true;
    }
    return false;
}

struct HostileFile {
    const char* name;
    std::function<void(TestMachine&)> prepare;  // writes TARV1.DAT (or what stands in its place)
    const char* fatal;  // nullptr: the article reader opens and shows `title`
    std::string title;
};

void writeIssue(TestMachine& t, const std::string& bytes) { t.writeFile("TARV1.DAT", bytes); }

std::vector<HostileFile> hostileFiles() {
    return {
        {"truncated inside the header",
         [](TestMachine& t) { writeIssue(t, "~@~1\r\nA Title\r\nAn Aut"); }, kPastEnd, ""},
        {"truncated right after the marker line", [](TestMachine& t) { writeIssue(t, "~@~1\r\n"); },
         kPastEnd, ""},
        {"truncated in the marker line's line end", [](TestMachine& t) { writeIssue(t, "~@~1"); },
         kPastEnd, ""},
        {"truncated inside the body",
         [](TestMachine& t) {
             writeIssue(t, lines({"~@~1", "T", "A", "D", "line 1"}) + "line");
         },
         kPastEnd, ""},
        {"Ctrl-Z in the middle of the section",
         [](TestMachine& t) {
             writeIssue(t, lines({"~@~1", "T", "A", "D", "li"}) + "\x1a" + "ne\r\n~@~1\r\n");
         },
         kPastEnd, ""},
        {"Ctrl-Z inside the title",
         [](TestMachine& t) { writeIssue(t, "~@~1\r\nTi\x1atle\r\nA\r\nD\r\n~@~1\r\n"); }, kPastEnd,
         ""},
        {"no CR at all: one long line, no marker found",
         [](TestMachine& t) { writeIssue(t, "~@~1\nA Title\nA\nD\nbody\n~@~1\n"); }, nullptr,
         std::string(37, ' ')},
        {"a 10 MB line before the section",
         [](TestMachine& t) {
             writeIssue(t, std::string(kTenMegabytes, 'x') + "\r\n" +
                               article("After The Long Line", {"body"}));
         },
         nullptr, "After The Long Line"},
        {"a 10 MB line in the body, below the first screen",
         [](TestMachine& t) {
             std::vector<std::string> body = numberedLines(20);
             body.push_back(std::string(kTenMegabytes, 'y'));
             writeIssue(t, article("Long Body Line", body));
         },
         nullptr, "Long Body Line"},
        {"a section of 5000 lines",
         [](TestMachine& t) { writeIssue(t, article("Five Thousand", numberedLines(5000))); },
         nullptr, "Five Thousand"},
        {"NUL bytes in the marker, the title and the body",
         [](TestMachine& t) {
             writeIssue(t, std::string("\0~@~\0"
                                       "1\r\nNul\0 Title\r\nA\r\nD\r\n\0\0\r\n~@~1\0\r\n",
                                       36));
         },
         nullptr, "Nul Title"},
        {"binary noise and no section", [](TestMachine& t) { writeIssue(t, noise(1u << 20, 7)); },
         nullptr, std::string(37, ' ')},
        {"binary noise in the body lines",
         [](TestMachine& t) {
             std::string bytes = lines({"~@~1", "Noisy", "A", "D"});
             for (std::uint32_t line = 0; line < 300; ++line) bytes += noise(60, line) + "\r\n";
             writeIssue(t, bytes + "~@~1\r\n");
         },
         nullptr, "Noisy"},
        {"binary noise with CRs and Ctrl-Zs after the marker",
         [](TestMachine& t) {
             std::string bytes = lines({"~@~1", "Noisy"});
             for (std::uint32_t i = 0; i < 5000; ++i)
                 bytes += static_cast<char>((i * 2654435761u) >> 24);
             writeIssue(t, bytes);
         },
         kPastEnd, ""},
        {"a folder named TARV1.DAT",
         [](TestMachine& t) { std::filesystem::create_directory(t.directory() / "TARV1.DAT"); },
         "Path/File access error", ""},
        {"no TARV1.DAT", [](TestMachine&) {}, "File not found", ""},
    };
}

TEST(HostileIssueFiles, GiveAReadingOrTheFatalReport) {
    for (const HostileFile& c : hostileFiles()) {
        SCOPED_TRACE(c.name);
        TestMachine t;
        c.prepare(t);
        const Journey journey = runReader(t, kReadIntroductionOne);
        if (c.fatal != nullptr) {
            ASSERT_TRUE(journey.fatal.has_value()) << "ended normally: " << journey.endedNormally;
            EXPECT_EQ(*journey.fatal, c.fatal);
            EXPECT_EQ(journey.module, "TARV");
            EXPECT_TRUE(showsReport(journey, c.fatal));
        } else {
            ASSERT_FALSE(journey.fatal.has_value()) << *journey.fatal;
            EXPECT_TRUE(journey.endedNormally);
            EXPECT_TRUE(readerShown(journey));
            EXPECT_TRUE(anyScreenShows(journey, 4, 43, c.title));
        }
        for (const auto& entry : std::filesystem::directory_iterator(t.directory())) {
            EXPECT_NE(entry.path().extension(), ".TMP") << entry.path();
        }
    }
}

// A section longer than the text array keeps its first 999 lines and its
// closing marker; the reader scrolls down until line 999 stands in the last
// row, and no further.
TEST(HostileIssueFiles, AFiveThousandLineSectionScrollsToItsLastKeptLine) {
    TestMachine t;
    writeIssue(t, article("Five Thousand", numberedLines(5000)));
    std::vector<std::uint16_t> script = {keys::kEnter, keys::kEnter};
    script.insert(script.end(), 1000, keys::kDown);
    const Journey journey = runReader(t, script);
    EXPECT_EQ(SectionLineCount, 1000);
    EXPECT_EQ(SectionText[1000], "~@~1");
    ASSERT_FALSE(journey.screens.empty());
    const auto& last = journey.screens.back();
    EXPECT_EQ(last.rowText(22, 1, 8), "line 999");
    EXPECT_EQ(last.rowText(21, 1, 8), "line 998");
}

// A file that cannot be read: its owner has taken every permission away.
// Root reads it all the same, as the reader would on a system without
// permissions, so the test also runs the reader as an ordinary user.
TEST(HostileIssueFiles, AnUnreadableFileIsAFileAccessError) {
    TestMachine t;
    writeIssue(t, article("Locked Away", {"body"}));
    chmod((t.directory() / "TARV1.DAT").c_str(), 0);
    if (geteuid() == 0) {
        const Journey asRoot = runReader(t, kReadIntroductionOne);
        EXPECT_FALSE(asRoot.fatal.has_value());
        EXPECT_TRUE(anyScreenShows(asRoot, 4, 43, "Locked Away"));
    }
    // The pop-up writes its screen save file into the directory.
    chmod(t.directory().c_str(), 0777);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
        const Journey journey = runReader(t, kReadIntroductionOne);
        const bool reported = journey.fatal == std::string("Path/File access error") &&
                              journey.module == "TARV" &&
                              showsReport(journey, "Path/File access error");
        _exit(reported ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: could not become an ordinary user";
}

}  // namespace
