/*
 * Checks CopyFile through a test machine: each test writes files into the machine's directory,
 * calls copy(), and compares the returned DOS code, the target's bytes and its modification time.
 * The fixture puts a known value into the critical-error vector before each test. TearDown then
 * checks that the vector holds that value again and that no DOS handle from 5 up still maps to a
 * host descriptor. So every test, passing or failing, also checks that CopyFile puts the vector
 * back and closes its files.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "issue/copy_file.h"
#include "platform/critical_error.h"
#include "virtual_host/test_host.h"

namespace {

using testing_host::TestMachine;
using namespace std::string_literals;

// Whatever the caller had in the critical-error vector must be there again.
constexpr pc::FarPointer kCallerVector{0x1234, 0x5678};

// The i/251 term shifts the i*31 sequence by one every 251 bytes, so the pattern does not repeat
// with period 256 and a block copied to the wrong offset shows up; for example, i = 251 gives
// (7781 + 1) % 256 = 102.
std::string patternOf(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 31 + i / 251) % 256);
    return bytes;
}

// A modification time DOS can hold exactly (even seconds), in local time.
std::time_t localTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // With -1, mktime decides itself whether daylight saving applies, so the result is the given
    // wall-clock time in either season.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

void setModificationTime(const std::filesystem::path& path, std::time_t seconds) {
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

std::time_t modificationTime(const std::filesystem::path& path) {
    struct stat info {};
    // EXPECT and not ASSERT, because gtest's fatal assertions can only be used in functions that
    // return void.
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mtime;
}

std::int16_t copy(const std::string& source, const std::string& target) {
    // Starts at -1 so that a CopyFile that never writes the result is told apart from success,
    // which is 0.
    std::int16_t result = -1;
    CopyFile(source, target, result);
    return result;
}

class CopyFileTest : public ::testing::Test {
protected:
    // A known value, so that TearDown can tell whether CopyFile put back exactly what it found.
    void SetUp() override { pc::setInterruptVector(pc::kCriticalErrorInterrupt, kCallerVector); }
    void TearDown() override {
        EXPECT_EQ(pc::interruptVector(pc::kCriticalErrorInterrupt), kCallerVector);
        // Every handle from 5 to the end of the table must be closed again (-1), or a copy leaked
        // a host descriptor.
        for (std::size_t handle = 5; handle < pc::DosFileTable::kHandles; ++handle) {
            EXPECT_EQ(t.machine().files.hostDescriptors[handle], -1)
                << "handle " << handle << " left open";
        }
    }
    TestMachine t;
};

TEST_F(CopyFileTest, CopiesEveryByteAndTheDateAndTimeWhateverTheSize) {
    const std::time_t stamp = localTime(1994, 6, 15, 10, 20, 30);
    // 16383, 16384 and 16385 sit on either side of 16 KiB, 40000 spans more than two such blocks,
    // and 0 and 1 cover the empty and single-byte cases.
    for (std::size_t size : {0u, 1u, 16383u, 16384u, 16385u, 40000u}) {
        SCOPED_TRACE("size " + std::to_string(size));
        const std::string bytes = patternOf(size);
        // The same two names are reused in each round, so every round after the first also copies
        // onto an existing target.
        t.writeFile("SOURCE.DAT", bytes);
        setModificationTime(t.directory() / "SOURCE.DAT", stamp);
        EXPECT_EQ(copy("SOURCE.DAT", "TARGET.DAT"), 0);
        EXPECT_EQ(t.readFile("TARGET.DAT"), bytes);
        EXPECT_EQ(modificationTime(t.directory() / "TARGET.DAT"), stamp);
    }
}

// Without emptying, "new" written over the old bytes would leave "newuch longer old content".
TEST_F(CopyFileTest, AnExistingTargetIsEmptiedFirst) {
    t.writeFile("SHORT.DAT", "new");
    t.writeFile("LONG.DAT", "a much longer old content");
    EXPECT_EQ(copy("SHORT.DAT", "LONG.DAT"), 0);
    EXPECT_EQ(t.readFile("LONG.DAT"), "new");
}

TEST_F(CopyFileTest, AnEmptyNameTouchesNothing) {
    t.writeFile("SOURCE.DAT", "kept");
    // An empty name gives code 2, the same code a missing source gets, and neither file is created
    // nor changed.
    EXPECT_EQ(copy("", "TARGET.DAT"), 2);
    EXPECT_EQ(copy("SOURCE.DAT", ""), 2);
    EXPECT_EQ(copy("", ""), 2);
    EXPECT_FALSE(t.fileExists("TARGET.DAT"));
    EXPECT_EQ(t.readFile("SOURCE.DAT"), "kept");
}

TEST_F(CopyFileTest, AFailingCallGivesItsDosErrorCode) {
    t.writeFile("SOURCE.DAT", "data");
    std::filesystem::create_directory(t.directory() / "FOLDER");
    const struct {
        const char* what;
        const char* source;
        const char* target;
        std::int16_t result;
    } cases[] = {
        {"missing source", "MISSING.DAT", "TARGET.DAT", 2},
        {"source in a missing folder", "NODIR\\SOURCE.DAT", "TARGET.DAT", 3},
        {"source is a folder", "FOLDER", "TARGET.DAT", 5},
        {"target in a missing folder", "SOURCE.DAT", "NODIR\\TARGET.DAT", 3},
        {"target is a folder", "SOURCE.DAT", "FOLDER", 5},
    };
    // After each failure TARGET.DAT must still be absent: no case may leave a partly made target
    // behind.
    for (const auto& c : cases) {
        EXPECT_EQ(copy(c.source, c.target), c.result) << c.what;
        EXPECT_FALSE(t.fileExists("TARGET.DAT")) << c.what;
    }
}

TEST_F(CopyFileTest, ATargetInAReadOnlyFolderIsAccessDenied) {
    const auto folder = t.directory() / "LOCKED";
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(
        folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // If a file can be created in the read-only folder anyway, this user ignores permission bits.
    // The folder is made writable again so that it can be removed, and the test is skipped.
    const int probe = open((folder / "PROBE").c_str(), O_CREAT | O_WRONLY, 0644);
    if (probe >= 0) {
        close(probe);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        GTEST_SKIP() << "this user writes into read-only folders (root)";
    }
    t.writeFile("SOURCE.DAT", "data");
    EXPECT_EQ(copy("SOURCE.DAT", "LOCKED\\TARGET.DAT"), 5);
    // Restored after the check: EXPECT_EQ does not end the test, so this line always runs.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

TEST_F(CopyFileTest, NamesAreCutAfter79CharactersAndAtAByteZero) {
    const std::string name79(79, 'N');
    t.writeFile(name79, "long");
    // The 100-character source name is cut to its first 79 characters, which name the file written
    // above.
    EXPECT_EQ(copy(name79 + std::string(21, 'X'), "OUT1.DAT"), 0);
    EXPECT_EQ(t.readFile("OUT1.DAT"), "long");

    t.writeFile("SOURCE.DAT", "short");
    const std::string target100(100, 'T');
    EXPECT_EQ(copy("SOURCE.DAT", target100), 0);
    // The target is cut the same way: the copy exists under 79 'T's and not under the full 100.
    EXPECT_EQ(t.readFile(std::string(79, 'T')), "short");
    EXPECT_FALSE(t.fileExists(target100));

    // The s suffix keeps the byte 0 and what follows it inside each std::string, so the cut at
    // byte 0 is done by CopyFile and not by the string constructor.
    EXPECT_EQ(copy("SOURCE.DAT\0junk"s, "OUT2.DAT\0.BAK"s), 0);
    EXPECT_EQ(t.readFile("OUT2.DAT"), "short");
}

TEST_F(CopyFileTest, CopyingAFileOntoItselfIsRefusedInsteadOfEmptyingIt) {
    // The source is held deny-write, and DOS names match whatever their case.
    t.writeFile("DATA.BIN", "precious");
    // The two names differ only in case, so they open the same file. Because the source is held
    // deny-write, opening the target fails with a sharing violation before anything is truncated.
    EXPECT_EQ(copy("DATA.BIN", "data.bin"), pc::dos_error::kSharingViolation);
    EXPECT_EQ(t.readFile("DATA.BIN"), "precious");
}

TEST_F(CopyFileTest, AShortWriteIsADiskFull) {
    // /dev/full accepts an open, but every write to it fails with ENOSPC; this host path is used
    // as the target to force a short write.
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full on this host";
    t.writeFile("SOURCE.DAT", patternOf(100));
    EXPECT_EQ(copy("SOURCE.DAT", "/dev/full"), pc::dos_error::kDiskFull);
}

}  // namespace
