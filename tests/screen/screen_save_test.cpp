/*
 * Tests that SaveScreen writes the colour text page to a named file and that RestoreScreen writes
 * it back and deletes the file, with failures raised through the fatal-error path carrying runtime
 * error messages. A save file is a seven-byte header followed by the cell bytes, 4007 bytes for a
 * full page, and restore takes the target memory and length from that header. Each test uses a
 * fresh TestMachine whose directory holds the files, and fatalMessage captures the message of an
 * error raised inside its lambda.
 */
#include <gtest/gtest.h>

#include "platform/bios_data_area.h"
#include "platform/fatal_error.h"
#include "platform/machine.h"
#include "screen/screen_save.h"
#include "virtual_host/test_host.h"

namespace {

using testing_host::fatalMessage;
using testing_host::TestMachine;

// Fills all 4000 bytes of the colour page, characters and attributes alike, with a pattern that
// depends on the seed, so different seeds give different screens.
void paintScreen(std::uint8_t seed) {
    for (std::uint16_t i = 0; i < 4000; ++i)
        pc::poke8(pc::kColourTextSegment, i, std::uint8_t(i * 7 + seed));
}

TEST(ScreenSave, FileHoldsTheHeaderAndTheWholeColourPage) {
    TestMachine t;
    paintScreen(3);
    SaveScreen("TEMP.TMP");
    const auto file = t.readFile("TEMP.TMP");
    ASSERT_TRUE(file);
    // 4007 is the 7-byte header plus the 4000 bytes of the page.
    ASSERT_EQ(file->size(), 4007u);
    EXPECT_EQ(file->substr(0, 7), std::string("\xFD\x00\xB8\x00\x00\xA0\x0F", 7));
    const auto screen = t.screenBytes();
    EXPECT_EQ(file->substr(7), std::string(screen.begin(), screen.end()));
}

TEST(ScreenSave, RestorePutsTheScreenBackAndDeletesTheFile) {
    TestMachine t;
    paintScreen(1);
    const auto saved = t.screenBytes();
    SaveScreen("READ.TMP");
    paintScreen(99);
    RestoreScreen("READ.TMP");
    EXPECT_EQ(t.screenBytes(), saved);
    EXPECT_FALSE(t.fileExists("READ.TMP"));
    // The file is gone after the first restore, so a second restore of the same name fails.
    EXPECT_EQ(fatalMessage([] { RestoreScreen("READ.TMP"); }), "File not found");
}

TEST(ScreenSave, SavesReplaceLeftoversAndNest) {
    TestMachine t;
    // The 9000-byte leftover is longer than a save, so the size check shows the old file is
    // replaced, not overwritten in place.
    t.writeFile("TEMP.TMP", std::string(9000, 'x'));
    paintScreen(5);
    const auto outer = t.screenBytes();
    SaveScreen("TEMP.TMP");
    EXPECT_EQ(t.readFile("TEMP.TMP")->size(), 4007u);
    paintScreen(6);
    const auto inner = t.screenBytes();
    // A second save under another name nests inside the first; restoring in reverse order gives
    // back each screen in turn.
    SaveScreen("ANSI.TMP");
    paintScreen(7);
    RestoreScreen("ANSI.TMP");
    EXPECT_EQ(t.screenBytes(), inner);
    RestoreScreen("TEMP.TMP");
    EXPECT_EQ(t.screenBytes(), outer);
}

TEST(ScreenSave, MarkerIsNotExaminedAndTheHeaderNamesTheMemory) {
    TestMachine t;
    // Marker 00h, segment B800h, offset 160, length 4: two cells of row 2.
    t.writeFile("X.TMP", std::string("\x00\x00\xB8\xA0\x00\x04\x00"
                                     "A\x1E"
                                     "B\x1E",
                                     11));
    RestoreScreen("X.TMP");
    EXPECT_EQ(t.rowText(2, 1, 2), "AB");
    EXPECT_EQ(t.attrAt(2, 2), 0x1E);
    // Row 1 stays blank, so nothing outside the four stated bytes is written.
    EXPECT_EQ(t.charAt(1, 1), ' ');
}

TEST(ScreenSave, ShortFilesAreABadFileModeAndStayOnDisk) {
    TestMachine t;
    // Three bytes are fewer than the seven-byte header.
    t.writeFile("HEAD.TMP", std::string("\xFD\x00\xB8", 3));
    EXPECT_EQ(fatalMessage([] { RestoreScreen("HEAD.TMP"); }), "Bad file mode");
    // This time the header is whole but the data is shorter than its stated length.
    t.writeFile("BODY.TMP", std::string("\xFD\x00\xB8\x00\x00\xA0\x0F", 7) + "only a few bytes");
    EXPECT_EQ(fatalMessage([] { RestoreScreen("BODY.TMP"); }), "Bad file mode");
    EXPECT_TRUE(t.fileExists("BODY.TMP"));
    // The file was closed before the error: it can be opened and deleted again.
    EXPECT_TRUE(std::filesystem::remove(t.directory() / "BODY.TMP"));
}

TEST(ScreenSave, AFolderInTheWayIsAFileAccessError) {
    TestMachine t;
    // A directory under the file's name makes creating the file fail.
    std::filesystem::create_directory(t.directory() / "TEMP.TMP");
    EXPECT_EQ(fatalMessage([] { SaveScreen("TEMP.TMP"); }), "Path/File access error");
}

TEST(ScreenSave, MonochromeModeStillSavesColourMemory) {
    // In monochrome mode the colour segment is still what is saved and restored, and monochrome
    // memory is left as it was.
    TestMachine t(7);
    pc::poke16(pc::kColourTextSegment, 0, 0x1F43);
    pc::poke16(pc::kMonoTextSegment, 0, 0x0F4D);
    SaveScreen("M.TMP");
    // Bytes 7 and 8 are the first cell, right after the header.
    EXPECT_EQ(t.readFile("M.TMP")->substr(7, 2), "C\x1F");
    pc::poke16(pc::kColourTextSegment, 0, 0);
    RestoreScreen("M.TMP");
    EXPECT_EQ(pc::peek16(pc::kColourTextSegment, 0), 0x1F43);
    EXPECT_EQ(pc::peek16(pc::kMonoTextSegment, 0), 0x0F4D);
}

}  // namespace
