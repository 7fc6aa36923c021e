// The issue folder read, the private folder written: names lead to the
// private file when there is one, files the program makes never reach the
// issue folder, and an error names the host file it was about.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/dos_files.h"
#include "platform/fatal_error.h"
#include "platform/machine.h"
#include "virtual_host/test_host.h"

namespace {

namespace fs = std::filesystem;
using testing_host::TestMachine;

// Reads a host file directly, bypassing the DOS layer, to check what is really on disk in a given
// folder.
std::string contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeTo(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Takes a single read of at most 64 bytes, so it suits only the short files these tests use.
std::string readWhole(const std::string& name) {
    pc::DosHandle handle = 0;
    EXPECT_EQ(pc::dosOpen(name, pc::kOpenRead, handle), 0) << name;
    std::uint8_t bytes[64];
    std::uint16_t got = 0;
    EXPECT_EQ(pc::dosRead(handle, bytes, sizeof bytes, got), 0);
    pc::dosClose(handle);
    return std::string(reinterpret_cast<char*>(bytes), got);
}

// An ASSERT failure here returns only from this helper, and the calling test then carries on.
void writeWhole(const std::string& name, const std::string& text) {
    pc::DosHandle handle = 0;
    ASSERT_EQ(pc::dosCreate(name, handle), 0) << name;
    std::uint16_t done = 0;
    ASSERT_EQ(pc::dosWrite(handle, reinterpret_cast<const std::uint8_t*>(text.data()),
                           std::uint16_t(text.size()), done),
              0);
    ASSERT_EQ(pc::dosClose(handle), 0);
}

// A test machine whose DOS reads `issue` and writes `private`, both fresh.
class DosFoldersTest : public ::testing::Test {
protected:
    // Both folders are made fresh inside the TestMachine's directory, with issue listed first and
    // private second. The issue folder starts with one lower-case file, tarv1.dat.
    DosFoldersTest() : issue_(t_.directory() / "issue"), own_(t_.directory() / "private") {
        fs::create_directory(issue_);
        fs::create_directory(own_);
        t_.machine().files.folders = pc::DosFolders{issue_.string(), own_.string()};
        writeTo(issue_ / "tarv1.dat", "issue text");
    }

    TestMachine t_;
    fs::path issue_;
    fs::path own_;
};

// The first read comes from the issue folder. A created file goes only to the private folder and
// is read back from there by any case of its name. A private copy shadows the issue file of the
// same name until it is deleted, after which the issue text shows again.
TEST_F(DosFoldersTest, CreatedFilesLiveInThePrivateFolderAndAreReadBackFromThere) {
    EXPECT_EQ(readWhole("TARV1.DAT"), "issue text");
    writeWhole("INTRO.TMP", "screen");
    EXPECT_TRUE(fs::exists(own_ / "INTRO.TMP"));
    EXPECT_FALSE(fs::exists(issue_ / "INTRO.TMP"));
    EXPECT_EQ(readWhole("intro.tmp"), "screen");
    EXPECT_EQ(pc::dosDelete("INTRO.TMP"), 0);
    EXPECT_FALSE(fs::exists(own_ / "INTRO.TMP"));

    // A name in both folders is the private one; the issue's is untouched.
    writeWhole("TARV1.DAT", "own text");
    EXPECT_EQ(readWhole("TARV1.DAT"), "own text");
    EXPECT_EQ(contentsOf(issue_ / "tarv1.dat"), "issue text");
    EXPECT_EQ(pc::dosDelete("TARV1.DAT"), 0);
    EXPECT_EQ(readWhole("TARV1.DAT"), "issue text");
}

// Opening the issue file read-write and writing two bytes at its start gives a private copy of the
// whole file with the first two bytes replaced. The issue file's own bytes stay as they were.
TEST_F(DosFoldersTest, WritingAnIssueFileWritesAPrivateCopyOfIt) {
    pc::DosHandle handle = 0;
    ASSERT_EQ(pc::dosOpen("TARV1.DAT", pc::kOpenReadWrite, handle), 0);
    const std::uint8_t word[] = {'I', 'S'};
    std::uint16_t done = 0;
    ASSERT_EQ(pc::dosWrite(handle, word, 2, done), 0);
    ASSERT_EQ(pc::dosClose(handle), 0);
    EXPECT_EQ(readWhole("TARV1.DAT"), "ISsue text");
    EXPECT_EQ(contentsOf(issue_ / "tarv1.dat"), "issue text");
}

// Deleting a file found only in the issue folder is refused with kAccessDenied, while a name found
// nowhere gives kFileNotFound. The folder listing afterwards must still hold just tarv1.dat.
TEST_F(DosFoldersTest, TheIssueFolderIsNeverChanged) {
    EXPECT_EQ(pc::dosDelete("TARV1.DAT"), pc::dos_error::kAccessDenied);
    EXPECT_TRUE(fs::exists(issue_ / "tarv1.dat"));
    EXPECT_EQ(pc::dosDelete("MISSING.DAT"), pc::dos_error::kFileNotFound);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(issue_))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"tarv1.dat"});
}

// checkDos throws for a failing code, and the error's hostPath names the host file concerned. A
// missing name is placed in the issue folder as spelled, a delete names the lower-case file it
// matched, and a create in a missing directory names the private-folder path with the backslash
// turned to a slash.
TEST_F(DosFoldersTest, AFatalFileErrorNamesTheHostFile) {
    const struct {
        std::function<std::uint16_t()> call;
        fs::path file;
    } cases[] = {
        {[] {
             pc::DosHandle handle = 0;
             return pc::dosOpen("TARV2.DAT", pc::kOpenRead, handle);
         },
         issue_ / "TARV2.DAT"},
        {[] { return pc::dosDelete("TARV1.DAT"); }, issue_ / "tarv1.dat"},
        {[] {
             pc::DosHandle handle = 0;
             return pc::dosCreate("NODIR\\X.TMP", handle);
         },
         own_ / "NODIR/X.TMP"},
    };
    for (const auto& c : cases) {
        try {
            pc::checkDos(c.call());
            ADD_FAILURE() << "no error for " << c.file;
        } catch (const pc::FatalError& error) {
            EXPECT_EQ(error.hostPath(), c.file.string());
        }
    }
    // Errors that are not about a file name none.
    try {
        pc::raiseFatal("Overflow");
    } catch (const pc::FatalError& error) {
        EXPECT_EQ(error.hostPath(), "");
    }
}

}  // namespace
