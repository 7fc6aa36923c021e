// The folder the issue is read from: ISSUE-DIR checked before anything is
// shown, and without it the current folder, then the installed issue.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/issue_folder.h"

namespace {

namespace fs = std::filesystem;
using app::ChooseIssueFolder;
using app::IssueFolderError;

// Each test gets its own temporary root made by mkdtemp. The working directory is saved so it can
// be put back, because one test changes into folders under the root.
class IssueFolder : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so the pattern has to be a writable buffer, which
        // pattern.data() on a std::string provides.
        std::string pattern = (fs::temp_directory_path() / "taravelle-folder.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        previous_ = fs::current_path();
    }
    void TearDown() override {
        // Steps back out first, since the current folder may still lie inside root_ when it is
        // removed.
        fs::current_path(previous_);
        // Owner rights are added back before removal because one test takes read or search rights
        // away from folders, and remove_all could not list or enter those folders otherwise.
        for (const auto& entry : fs::recursive_directory_iterator(root_)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        }
        fs::remove_all(root_);
    }
    // Makes root_/name holding one file per listed name, each containing the single byte "x"; the
    // tests depend only on which names are present.
    std::string folderWith(const std::string& name, std::initializer_list<const char*> files) {
        const fs::path folder = root_ / name;
        fs::create_directories(folder);
        for (const char* file : files) std::ofstream(folder / file) << "x";
        return folder.string();
    }
    // Turns either outcome into one string, so a check against an error message also fails
    // readably when a folder was chosen instead, showing for example "chose '/tmp/.../first'".
    static std::string errorOf(const std::variant<std::string, IssueFolderError>& chosen) {
        return std::holds_alternative<IssueFolderError>(chosen)
                   ? std::get<IssueFolderError>(chosen).message
                   : "chose '" + std::get<std::string>(chosen) + "'";
    }

    fs::path root_;
    fs::path previous_;
};

// Names match in any case, so TARV1.DAT, tarv1.dat and Tarv2.Dat all count; passing "/nowhere" as
// the installed issue shows that a given folder decides the choice on its own.
TEST_F(IssueFolder, AGivenFolderIsUsedWhenItHoldsBothFilesInAnyCase) {
    const std::string upper = folderWith("upper", {"TARV1.DAT", "TARV2.DAT"});
    const std::string lower = folderWith("lower", {"tarv1.dat", "Tarv2.Dat"});
    EXPECT_EQ(std::get<std::string>(ChooseIssueFolder(upper, "/nowhere")), upper);
    EXPECT_EQ(std::get<std::string>(ChooseIssueFolder(lower, "/nowhere")), lower);
}

// A given folder is never replaced by a fallback; each failure gets its own message, and the empty
// string is opened as a path, not taken as the current folder.
TEST_F(IssueFolder, AGivenFolderThatCannotServeIsRefusedWithTheReason) {
    const std::string onlyFirst = folderWith("first", {"TARV1.DAT"});
    const std::string onlySecond = folderWith("second", {"TARV2.DAT"});
    const std::string empty = folderWith("empty", {});
    // A regular file made above by folderWith, used for the "is not a folder" case.
    const std::string file = (root_ / "first" / "TARV1.DAT").string();
    const std::string missing = (root_ / "missing").string();
    const struct {
        std::string folder;
        std::string message;
    } cases[] = {
        {onlyFirst, "issue folder '" + onlyFirst + "' holds no TARV2.DAT"},
        {onlySecond, "issue folder '" + onlySecond + "' holds no TARV1.DAT"},
        {empty, "issue folder '" + empty + "' holds neither TARV1.DAT nor TARV2.DAT"},
        {file, "issue folder '" + file + "' is not a folder"},
        {missing, "cannot open issue folder '" + missing + "': No such file or directory"},
        {"", "cannot open issue folder '': No such file or directory"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(errorOf(ChooseIssueFolder(c.folder, "/nowhere")), c.message);
    }
}

// Runs as root are skipped because root passes the permission checks; mode 0300 lets the folder be
// entered but not listed, and 0600 lets it be listed but not entered.
TEST_F(IssueFolder, AFolderThatCannotBeListedOrEnteredIsRefused) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every folder; the e2e test runs this as nobody";
    const std::string unlisted = folderWith("unlisted", {"TARV1.DAT", "TARV2.DAT"});
    const std::string closed = folderWith("closed", {"TARV1.DAT", "TARV2.DAT"});
    ASSERT_EQ(chmod(unlisted.c_str(), 0300), 0);
    ASSERT_EQ(chmod(closed.c_str(), 0600), 0);
    EXPECT_EQ(errorOf(ChooseIssueFolder(unlisted, "/nowhere")),
              "cannot read issue folder '" + unlisted + "': Permission denied");
    EXPECT_EQ(errorOf(ChooseIssueFolder(closed, "/nowhere")),
              "cannot read issue folder '" + closed + "': Permission denied");
}

TEST_F(IssueFolder, WithoutOneTheCurrentFolderComesFirstThenTheInstalledIssue) {
    const std::string installed = folderWith("installed", {"TARV1.DAT", "TARV2.DAT"});
    const std::string here = folderWith("here", {"tarv1.dat", "TARV2.DAT"});
    fs::current_path(here);
    // A qualifying current folder is returned as the empty string, not as its path.
    EXPECT_EQ(std::get<std::string>(ChooseIssueFolder(std::nullopt, installed)), "");

    // A current folder with only one of the files is not an issue.
    fs::current_path(folderWith("half", {"TARV1.DAT"}));
    EXPECT_EQ(std::get<std::string>(ChooseIssueFolder(std::nullopt, installed)), installed);

    // A path that does not exist, so both places fail and the message names the installed path.
    const std::string notInstalled = (root_ / "not-installed").string();
    EXPECT_EQ(errorOf(ChooseIssueFolder(std::nullopt, notInstalled)),
              "no issue to read: neither the current folder nor " + notInstalled +
                  " holds TARV1.DAT and TARV2.DAT");
}

}  // namespace
