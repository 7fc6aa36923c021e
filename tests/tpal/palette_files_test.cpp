/*
 * Checks how palette files are named, saved and loaded. A name with no dot is cut to its first
 * eight characters, path included, and gets .PAL; saving writes the DAC as it currently reads as a
 * 771-byte record over the start of any existing file; loading requires the 04h "TPL" lead, writes
 * the rest into the DAC and makes the result the saved palette. A rejected load sets status to -1
 * and leaves the DAC alone, and a failing open raises a fatal error naming this module.
 */
#include <gtest/gtest.h>

#include "platform/bios_data_area.h"
#include "platform/fatal_error.h"
#include "platform/ports.h"
#include "tests/tpal/palette_fixture.h"
#include "tpal/palette_file_name.h"
#include "tpal/tpal.h"

namespace tpal_test {
namespace {

struct NameCase {
    const char* given;
    const char* completed;
};

TEST(PaletteFileName, IsCompletedOnlyWhenItHasNoDotAnywhere) {
    // The cut counts the whole string: "C:\PALS\DARK" keeps its first eight characters "C:\PALS\"
    // before .PAL, while any dot, even one in "..", leaves a name as given.
    const NameCase cases[] = {
        {"DARK", "DARK.PAL"},
        {"ABCDEFGHIJKL", "ABCDEFGH.PAL"},
        {"SUNSET.CLR", "SUNSET.CLR"},
        {"C:\\PALS\\DARK", "C:\\PALS\\.PAL"},
        {"..\\PALS\\DARKNESSES", "..\\PALS\\DARKNESSES"},
        {"", ".PAL"},
    };
    for (const NameCase& c : cases) {
        std::string name = c.given;
        tpal::completePaletteFileName(name);
        EXPECT_EQ(name, c.completed) << "given \"" << c.given << "\"";
    }
}

using PaletteFileTest = PaletteTest;

// One index write and three data writes, so the DAC commits the entry after its blue.
void setEntry(std::uint8_t index, const Entry& colour) {
    pc::outPort(pc::kDacWriteIndexPort, index);
    for (std::uint8_t component : colour) pc::outPort(pc::kDacDataPort, component);
}

// The first 771 bytes of the SavedPalette form: the 4-byte lead and every component except the
// blue of entry 255.
std::string recordOf(const DacTable& table) { return paletteString(table).substr(0, 771); }

TEST_F(PaletteFileTest, SaveWritesTheDacAsItIsNowAndCompletesTheCallersName) {
    initialiseWithDistinctPalette();
    // Level 40 darkens by 23, so the file must hold the darkened DAC while SavedPalette keeps the
    // undarkened capture.
    SetPaletteLevel(40);
    std::string name = "dimmed";
    SavePaletteFile(name);
    EXPECT_EQ(name, "dimmed.PAL");
    EXPECT_EQ(machine_.readFile("dimmed.PAL"), recordOf(darkened(palette_, 23)));
    EXPECT_EQ(SavedPalette, paletteString(palette_));
}

TEST_F(PaletteFileTest, SavingOverALongerFileReplacesOnlyItsFirstRecord) {
    initialiseWithDistinctPalette();
    machine_.writeFile("LONG.PAL", std::string(1000, '\xA5'));
    std::string name = "LONG.PAL";
    SavePaletteFile(name);
    // 1000 bytes minus the 771-byte record leaves 229 of the old bytes, so saving does not
    // truncate.
    EXPECT_EQ(machine_.readFile("LONG.PAL"), recordOf(palette_) + std::string(229, '\xA5'));
}

// The file leaves out the blue of entry 255, so loading writes only its red
// and green, which the DAC never commits.
TEST_F(PaletteFileTest, SaveThenLoadRestoresEntriesUpTo254AndKeepsEntry255) {
    initialiseWithDistinctPalette();
    std::string name = "ROUND";
    SavePaletteFile(name);
    loadDac(darkened(palette_, kBlack));
    // Entry 255 is given a known value after blackening so the test can show the load leaves it in
    // place.
    setEntry(255, {7, 8, 9});
    std::int16_t status = 0;
    LoadPaletteFile(name, status);
    EXPECT_EQ(status, 0);
    DacTable expected = palette_;
    expected[255] = {7, 8, 9};
    EXPECT_EQ(machine_.machine().dac.entries, expected);
    // The new saved palette is read from the DAC after loading, so it includes the kept entry 255.
    EXPECT_EQ(SavedPalette, paletteString(expected)) << "the loaded palette becomes the saved one";
}

TEST_F(PaletteFileTest, LoadingAShortFileReadsTheMissingBytesAsZero) {
    initialiseWithDistinctPalette();
    // Eight bytes: the 4-byte lead, then red, green, blue of entry 0 and only the red of entry 1.
    machine_.writeFile("SHORT.PAL", std::string("\x04TPL\x01\x02\x03\x04", 8));
    std::string name = "SHORT";
    std::int16_t status = 3;
    LoadPaletteFile(name, status);
    EXPECT_EQ(status, 3) << "success leaves the status as the caller set it";
    // Every component past the file's end loads as 0; entry 255 keeps its capture because its blue
    // is never written.
    DacTable expected = darkened(palette_, kBlack);
    expected[0] = {1, 2, 3};
    expected[1] = {4, 0, 0};
    expected[255] = palette_[255];
    EXPECT_EQ(machine_.machine().dac.entries, expected);
    EXPECT_EQ(machine_.readFile("SHORT.PAL")->size(), 8u) << "loading never writes the file";
}

// contents, when present, is written under name plus .PAL before the load.
struct RejectedFile {
    const char* name;
    std::optional<std::string> contents;  // none: the file does not exist
};

TEST_F(PaletteFileTest, AFileWithoutTheMarkChangesNothingAndSetsStatus) {
    // A missing file, an empty one, one whose mark letters differ, and one without the lead byte
    // before TPL.
    const RejectedFile cases[] = {
        {"MISSING", std::nullopt},
        {"EMPTY", std::string()},
        {"WRONG", "\x04TPX" + recordOf(distinctPalette()).substr(4)},
        {"NOLEAD", "TPL" + recordOf(distinctPalette()).substr(3)},
    };
    initialiseWithDistinctPalette();
    // The DAC is set apart from the saved palette so a load that touched either would show.
    loadDac(darkened(palette_, 30));
    log_.clear();
    for (const RejectedFile& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.contents) machine_.writeFile(std::string(c.name) + ".PAL", *c.contents);
        std::string name = c.name;
        std::int16_t status = 0;
        LoadPaletteFile(name, status);
        EXPECT_EQ(status, -1);
        EXPECT_EQ(name, std::string(c.name) + ".PAL");
        EXPECT_TRUE(log_.empty()) << "the DAC is not touched";
        EXPECT_EQ(machine_.machine().dac.entries, darkened(palette_, 30));
        EXPECT_EQ(SavedPalette, paletteString(palette_));
    }
    // The missing name is still completed, and its open creates a file left behind with no bytes.
    EXPECT_EQ(machine_.readFile("MISSING.PAL"), std::string())
        << "the open leaves an empty file behind";
}

TEST_F(PaletteFileTest, AFailingOpenIsAFatalErrorOfThisModule) {
    initialiseWithDistinctPalette();
    // The directory does not exist, so opening the completed name fails.
    std::string name = "NOWHERE\\DARK";
    try {
        SavePaletteFile(name);
        FAIL() << "no error raised";
    } catch (const pc::FatalError& error) {
        EXPECT_EQ(error.message(), "Path not found");
        EXPECT_EQ(error.module(), "TPAL");
    }
    // After the error the current module reads TARV again rather than TPAL, and no host descriptor
    // is left open.
    EXPECT_STREQ(pc::currentModule(), "TARV");
    for (int descriptor : machine_.machine().files.hostDescriptors) EXPECT_EQ(descriptor, -1);
}

}  // namespace
}  // namespace tpal_test
