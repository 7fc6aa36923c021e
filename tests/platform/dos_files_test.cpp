/*
 * Tests the DOS file layer over host files. It covers case-insensitive name lookup, the folder
 * bare names are found in, DOS error codes and their runtime messages, and handle numbering and
 * refusal. It also covers create, write, seek, read and delete, DOS date and time stamps, closing
 * every handle at once, and standard output going to the screen. Each test works in a fresh
 * TestMachine directory.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "platform/dos_files.h"
#include "platform/machine.h"
#include "virtual_host/test_host.h"

namespace {

using testing_host::TestMachine;

// Reads in 7-byte chunks until a read returns fewer. A file whose length is a multiple of 7 costs
// one extra read that returns 0, and "lower" needs one read.
std::string readAll(pc::DosHandle handle) {
    std::string text;
    std::uint8_t buffer[7];
    std::uint16_t got = 0;
    do {
        EXPECT_EQ(pc::dosRead(handle, buffer, sizeof buffer, got), 0);
        text.append(reinterpret_cast<char*>(buffer), got);
    } while (got == sizeof buffer);
    return text;
}

// The host file is lower case but the DOS name upper case, and the open still succeeds with a
// handle of 5 or more. hostPathFor turns backslashes into slashes and takes an existing file's own
// spelling, while a name with no host file keeps the spelling given.
TEST(DosFiles, NamesMatchHostFilesWhateverTheirCase) {
    TestMachine t;
    t.writeFile("tarv1.dat", "lower");
    pc::DosHandle handle = 0;
    ASSERT_EQ(pc::dosOpen("TARV1.DAT", pc::kOpenRead, handle), 0);
    EXPECT_GE(handle, 5);
    EXPECT_EQ(readAll(handle), "lower");
    EXPECT_EQ(pc::dosClose(handle), 0);
    std::filesystem::create_directory(t.directory() / "Sub");
    t.writeFile("Sub/File.Txt", "x");
    EXPECT_EQ(pc::hostPathFor("SUB\\FILE.TXT"), "Sub/File.Txt");
    EXPECT_EQ(pc::hostPathFor("NEW.TMP"), "NEW.TMP");
}

// The issue folder given on the command line is the program's current
// directory as DOS sees it; the process's own stays where it was.
TEST(DosFiles, NamesWithoutAPathAreFoundInTheProgramsFolder) {
    TestMachine t;
    std::filesystem::create_directory(t.directory() / "Issue");
    t.writeFile("Issue/tarv1.dat", "in the folder");
    t.writeFile("TARV1.DAT", "in the process's directory");
    t.machine().files.folders.issue = (t.directory() / "Issue").string();
    pc::DosHandle handle = 0;
    ASSERT_EQ(pc::dosOpen("TARV1.DAT", pc::kOpenRead, handle), 0);
    EXPECT_EQ(readAll(handle), "in the folder");
    EXPECT_EQ(pc::dosClose(handle), 0);
    EXPECT_EQ(pc::dosOpen("TARV2.DAT", pc::kOpenRead, handle), 2);
    EXPECT_EQ(pc::hostPathFor("\\TMP"), "/tmp");
    EXPECT_EQ(pc::hostPathIn("Issue/", "TARV1.DAT"), "Issue/tarv1.dat");
    EXPECT_EQ(pc::hostPathIn("", "TARV1.DAT"), "TARV1.DAT");
}

// A directory named TARV1.DAT makes opening it as a file fail with code 5. A missing file gives 2
// and a missing directory gives 3, and each code maps to its runtime message.
TEST(DosFiles, ErrorsCarryDosCodesAndRuntimeMessages) {
    TestMachine t;
    std::filesystem::create_directory(t.directory() / "TARV1.DAT");
    pc::DosHandle handle = 0;
    const struct {
        const char* name;
        std::uint16_t code;
        const char* message;
    } cases[] = {
        {"MISSING.DAT", 2, "File not found"},
        {"NODIR\\MISSING.DAT", 3, "Path not found"},
        {"TARV1.DAT", 5, "Path/File access error"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pc::dosOpen(c.name, pc::kOpenRead, handle), c.code) << c.name;
        EXPECT_EQ(pc::runtimeMessageFor(c.code), c.message);
    }
    EXPECT_EQ(pc::dosDelete("MISSING.DAT"), 2);
    EXPECT_EQ(pc::dosCreate("NODIR\\NEW.DAT", handle), 3);
}

// Creating over "old contents" empties the file. After writing "new", seeking to offset 1 reads
// back "ew", and deleting by the lower-case name still finds the file.
TEST(DosFiles, CreateEmptiesWriteSeekReadAndDelete) {
    TestMachine t;
    t.writeFile("OUT.BIN", "old contents");
    pc::DosHandle handle = 0;
    ASSERT_EQ(pc::dosCreate("OUT.BIN", handle), 0);
    const std::uint8_t bytes[] = {'n', 'e', 'w'};
    std::uint16_t done = 0;
    EXPECT_EQ(pc::dosWrite(handle, bytes, 3, done), 0);
    EXPECT_EQ(done, 3);
    EXPECT_EQ(pc::dosSeek(handle, 1), 0);
    EXPECT_EQ(readAll(handle), "ew");
    EXPECT_EQ(pc::dosClose(handle), 0);
    EXPECT_EQ(t.readFile("OUT.BIN"), "new");
    EXPECT_EQ(pc::dosDelete("out.bin"), 0);
    EXPECT_FALSE(t.fileExists("OUT.BIN"));
}

// Handle 7 was never opened, 0 is not a file handle here, and 60000 is far out of range, so all
// three are refused with kInvalidHandle.
TEST(DosFiles, ClosedOrForeignHandlesAreRefused) {
    TestMachine t;
    std::uint8_t byte = 0;
    std::uint16_t done = 0;
    EXPECT_EQ(pc::dosRead(7, &byte, 1, done), pc::dos_error::kInvalidHandle);
    EXPECT_EQ(pc::dosRead(0, &byte, 1, done), pc::dos_error::kInvalidHandle);
    EXPECT_EQ(pc::dosClose(60000), pc::dos_error::kInvalidHandle);
}

// The DOS date packs year-1980 in bits 9–15, month in 5–8 and day in 0–4, so 1995-03-14 is
// (15<<9)|(3<<5)|14 = 7790. The time packs hours in bits 11–15, minutes in 5–10 and seconds/2 in
// 0–4, so 13:37:42 is 26624 + 1184 + 21 = 27829.
TEST(DosFiles, DateAndTimeRoundTripInDosForm) {
    TestMachine t;
    pc::DosHandle handle = 0;
    ASSERT_EQ(pc::dosCreate("STAMP.DAT", handle), 0);
    const std::uint16_t date = std::uint16_t(((1995 - 1980) << 9) | (3 << 5) | 14);
    const std::uint16_t time = std::uint16_t((13 << 11) | (37 << 5) | (42 / 2));
    ASSERT_EQ(pc::dosSetFileTime(handle, time, date), 0);
    std::uint16_t gotTime = 0;
    std::uint16_t gotDate = 0;
    ASSERT_EQ(pc::dosGetFileTime(handle, gotTime, gotDate), 0);
    EXPECT_EQ(gotDate, date);
    EXPECT_EQ(gotTime, time);
    pc::dosClose(handle);
}

// Two opens of one file get different handles. After dosCloseAll the old handle is refused, and
// the next open hands out the first number again.
TEST(DosFiles, CloseAllReleasesEveryHandle) {
    TestMachine t;
    t.writeFile("A.DAT", "a");
    pc::DosHandle first = 0;
    pc::DosHandle second = 0;
    ASSERT_EQ(pc::dosOpen("A.DAT", pc::kOpenRead, first), 0);
    ASSERT_EQ(pc::dosOpen("A.DAT", pc::kOpenRead, second), 0);
    EXPECT_NE(first, second);
    pc::dosCloseAll();
    EXPECT_EQ(pc::dosClose(first), pc::dos_error::kInvalidHandle);
    pc::DosHandle again = 0;
    ASSERT_EQ(pc::dosOpen("A.DAT", pc::kOpenRead, again), 0);
    EXPECT_EQ(again, first);
}

// The text appears at the cursor in row 1 with the cell's attribute still 0x07, and the "\r\n"
// does not show as characters.
TEST(DosFiles, StandardOutputWritesAtTheCursorKeepingAttributes) {
    TestMachine t;
    pc::dosWriteStandardOutput("Unsupported Video Mode\r\n");
    EXPECT_EQ(t.rowText(1, 1, 22), "Unsupported Video Mode");
    EXPECT_EQ(t.attrAt(1, 1), 0x07);
}

}  // namespace
