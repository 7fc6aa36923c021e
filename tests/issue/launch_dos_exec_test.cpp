/*
 * Checks pc::dosExec with ARGS.SH, a shell script that writes each argument it gets in brackets
 * into ARGS.TXT. Each test reads that file back to see how a command tail was split into
 * arguments. SetUp makes the script executable so it can be launched.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <string>

#include "platform/dos_exec.h"
#include "platform/dos_files.h"
#include "virtual_host/test_host.h"

namespace {

using testing_host::TestMachine;

// The handler does nothing; only its address matters, so the test can see whether it is back in
// place after the launch.
void noteInterrupt(int) {}

class DosExecTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.writeFile("ARGS.SH", "#!/bin/sh\nprintf '[%s]' \"$@\" > ARGS.TXT\n");
        std::filesystem::permissions(t.directory() / "ARGS.SH", std::filesystem::perms::owner_all);
    }
    TestMachine t;
};

TEST_F(DosExecTest, TheTailReachesTheProgramAsCommandComReadsIt) {
    // Runs of blanks separate words. "/c" is made "/C", and everything after it, with its inner
    // and trailing blanks, arrives as one argument.
    EXPECT_EQ(pc::dosExec("ARGS.SH", "  one  two /c  rest  of it "), 0);
    EXPECT_EQ(t.readFile("ARGS.TXT"), "[one][two][/C][rest  of it ]");
    // "/Cx" is an ordinary word, and a final "/C" with nothing after it still yields an empty
    // argument.
    EXPECT_EQ(pc::dosExec("ARGS.SH", "/Cx /C"), 0);
    EXPECT_EQ(t.readFile("ARGS.TXT"), "[/Cx][/C][]");
}

TEST_F(DosExecTest, ATailLongerThanTheProgramSegmentPrefixHoldsIsRefused) {
    // 127 characters are accepted; 128 are refused with kInvalidFunction.
    EXPECT_EQ(pc::dosExec("ARGS.SH", std::string(127, 'x')), 0);
    EXPECT_EQ(pc::dosExec("ARGS.SH", std::string(128, 'x')), pc::dos_error::kInvalidFunction);
}

TEST_F(DosExecTest, AProgramThatIsNotThereOrNoProgramIsAnError) {
    t.writeFile("DATA.TXT", "not a program");
    EXPECT_EQ(pc::dosExec("NOSUCH.EXE", ""), pc::dos_error::kFileNotFound);
    // A plain file without execute permission exists but cannot run, so it is access denied and
    // not file not found.
    EXPECT_EQ(pc::dosExec("DATA.TXT", ""), pc::dos_error::kAccessDenied);
}

TEST_F(DosExecTest, CtrlCBelongsToTheProgramOnlyWhileItRuns) {
    struct sigaction mine {};
    mine.sa_handler = &noteInterrupt;
    sigemptyset(&mine.sa_mask);
    struct sigaction previous {};
    sigaction(SIGINT, &mine, &previous);
    // $$ is the shell's own process, so the Ctrl-C lands on the shell. The shell must die of it
    // before the echo, while this process's handler must be back once dosExec returns.
    EXPECT_EQ(pc::dosExec("\\COMMAND.COM", "/C kill -INT $$; echo survived > AFTER.TXT"), 0);
    struct sigaction now {};
    sigaction(SIGINT, nullptr, &now);
    // The old disposition is put back before the checks, so a failing expectation does not leave
    // the do-nothing handler installed.
    sigaction(SIGINT, &previous, nullptr);
    EXPECT_EQ(now.sa_handler, &noteInterrupt);
    EXPECT_FALSE(t.fileExists("AFTER.TXT")) << "the shell should have died of its own Ctrl-C";
}

}  // namespace
