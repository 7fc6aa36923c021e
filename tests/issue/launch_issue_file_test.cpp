/*
 * Checks LaunchIssueFile: it copies TARVn.DAT to the target name, runs it through a shell, deletes
 * the copy and restores the reader's screen. HandOverHost logs the start and end of the external
 * program and overwrites row 1 of the emulated screen at the start. A comparison with the screen
 * saved in SetUp therefore proves the launch put the screen back. SetUp clears COMSPEC so the
 * default shell is used unless a test sets one, and TearDown puts back the value it found.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "issue/launch_issue_file.h"
#include "platform/console.h"
#include "platform/fatal_error.h"
#include "virtual_host/test_host.h"

namespace {

using testing_host::TestMachine;

// Notes what the files looked like when the terminal was handed over, and
// scribbles on the emulated screen meanwhile, as a program's output would
// leave the real one.
class HandOverHost : public testing_host::TestHost {
public:
    std::vector<std::string> events;
    std::function<void()> atStart;
    // Printing at row 1, column 1 changes the screen, so a launch that fails to restore it makes
    // the screen comparison fail.
    void onExternalProgramStart(pc::Machine&) override {
        events.push_back("start");
        if (atStart) atStart();
        pc::consoleLocate(1, 1);
        pc::consolePrint("program output", false);
    }
    void onExternalProgramEnd(pc::Machine&) override { events.push_back("end"); }
};

class LaunchIssueFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved first, because tests that set COMSPEC would otherwise change it for every later
        // test in the process.
        if (const char* comspec = std::getenv("COMSPEC")) savedComspec_ = comspec;
        unsetenv("COMSPEC");
        t.machine().host = &host;
        pc::consoleLocate(5, 10);
        pc::consolePrint("the reader's screen", false);
        // Taken after the print, so the snapshot holds the reader's text that the launch must
        // bring back.
        screenBefore = t.screenBytes();
    }
    void TearDown() override {
        if (savedComspec_)
            setenv("COMSPEC", savedComspec_->c_str(), 1);
        else
            unsetenv("COMSPEC");
    }
    // Returns "message in module" for a FatalError, and "no error" when LaunchIssueFile returns
    // normally.
    std::string fatalMessage(std::int16_t fileNumber, const std::string& target) {
        try {
            LaunchIssueFile(fileNumber, target);
        } catch (const pc::FatalError& error) {
            return error.message() + " in " + error.module();
        }
        return "no error";
    }
    void writeExecutable(const std::string& name, const std::string& script) {
        t.writeFile(name, script);
        std::filesystem::permissions(t.directory() / name, std::filesystem::perms::owner_all);
    }

    TestMachine t;
    HandOverHost host;
    std::vector<std::uint8_t> screenBefore;

private:
    std::optional<std::string> savedComspec_;
};

TEST_F(LaunchIssueFileTest, RunsTheCopyAsACommandThenDeletesItAndPutsTheScreenBack) {
    t.writeFile("TARV1.DAT", "echo wrong file > MARKER\n");
    t.writeFile("TARV2.DAT", "echo ran > MARKER\n");
    // While the program runs, the target holds TARV2.DAT's bytes, not TARV1.DAT's, and SHELL.TMP
    // exists.
    host.atStart = [&] {
        EXPECT_EQ(t.readFile("RUNME.SH"), "echo ran > MARKER\n");
        EXPECT_TRUE(t.fileExists("SHELL.TMP"));
    };
    std::int16_t fileNumber = 2;
    LaunchIssueFile(fileNumber, "RUNME.SH");
    EXPECT_EQ(host.events, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(t.readFile("MARKER"), "ran\n");
    EXPECT_FALSE(t.fileExists("RUNME.SH"));
    EXPECT_FALSE(t.fileExists("SHELL.TMP"));
    EXPECT_EQ(t.screenBytes(), screenBefore);
    // fileNumber is passed by reference and must come back unchanged.
    EXPECT_EQ(fileNumber, 2);
}

TEST_F(LaunchIssueFileTest, ATargetThatIsACommandLineGoesToTheShellAsItStands) {
    t.writeFile("TARV1.DAT", "issue data");
    std::int16_t fileNumber = 1;
    LaunchIssueFile(fileNumber, "echo a  b > OUT.TXT");
    // The shell split "a  b" into two words for echo, and no file named after the whole command
    // line was left behind.
    EXPECT_EQ(t.readFile("OUT.TXT"), "a b\n");
    EXPECT_FALSE(t.fileExists("echo a  b > OUT.TXT"));
}

TEST_F(LaunchIssueFileTest, ComspecGetsSlashCAndTheTargetAsTwoArguments) {
    writeExecutable("INTERP.SH", "#!/bin/sh\nprintf '[%s]' \"$@\" > ARGS.TXT\n");
    setenv("COMSPEC", (t.directory() / "INTERP.SH").c_str(), 1);
    t.writeFile("TARV1.DAT", "issue data");
    std::int16_t fileNumber = 1;
    LaunchIssueFile(fileNumber, "A.BAT;touch INJECTED");
    // The whole target reaches the COMSPEC program as one argument after /C, so the text after ";"
    // is never run as a separate command.
    EXPECT_EQ(t.readFile("ARGS.TXT"), "[/C][A.BAT;touch INJECTED]");
    EXPECT_FALSE(t.fileExists("INJECTED"));
    EXPECT_FALSE(t.fileExists("A.BAT;touch INJECTED"));
}

TEST_F(LaunchIssueFileTest, FailuresEndTheProgram) {
    t.writeFile("TARV1.DAT", "true\n");
    // There is no TARV3.DAT, so the launch fails with File not found.
    EXPECT_EQ(fatalMessage(3, "NOCOPY.SH"), "File not found in TARV")
        << "the copy never created the target";
    // 124 characters: the copy creates a file named with the first 79, and the deletion looks for
    // all 124, so it reports File not found.
    EXPECT_EQ(fatalMessage(1, std::string(124, 'L')), "File not found in TARV")
        << "the copy cut the name to 79 characters, the deletion does not";
    // One character more fails instead as an illegal function call.
    EXPECT_EQ(fatalMessage(1, std::string(125, 'L')), "Illegal function call in TARV");
    setenv("COMSPEC", "/no/such/interpreter", 1);
    // An interpreter path that does not exist ends in the same illegal function call.
    EXPECT_EQ(fatalMessage(1, "RUNME.SH"), "Illegal function call in TARV");
}

}  // namespace
