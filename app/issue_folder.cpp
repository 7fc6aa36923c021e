/*
 * Decides which folder holds the issue and where the installed copy lives. problemWith checks a
 * folder step by step: stat, is it a directory, can it be listed, then lstat each of the two issue
 * file names. It returns the first problem it finds as a message. ChooseIssueFolder applies that
 * check to the given folder only; without one it tries the current folder, then the installed one.
 * InstalledIssueFolder derives its answer from the running executable's path, with a configured
 * fallback.
 */
#include "app/issue_folder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/build_config.h"
#include "issue/issue_file_name.h"
#include "platform/dos_files.h"

namespace app {
namespace {

std::string quoted(const std::string& text) { return "'" + text + "'"; }

std::string reason(int error) { return std::strerror(error); }

// Why `folder` cannot be read as an issue, or nothing when it can.
std::optional<std::string> problemWith(const std::string& folder) {
    // stat follows links, so a link to a folder is accepted as the folder.
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0) {
        return "cannot open issue folder " + quoted(folder) + ": " + reason(errno);
    }
    if (!S_ISDIR(info.st_mode)) return "issue folder " + quoted(folder) + " is not a folder";
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) {
        return "cannot read issue folder " + quoted(folder) + ": " + reason(errno);
    }
    closedir(listing);
    std::array<bool, 2> present{};
    // Slots 0 and 1 hold issue numbers 1 and 2. lstat does not follow a final link, so a link
    // whose target is missing still counts as present.
    for (std::size_t i = 0; i < present.size(); ++i) {
        const std::string name = IssueFileName(static_cast<std::int16_t>(i + 1));
        struct stat entry {};
        if (lstat(pc::hostPathIn(folder, name).c_str(), &entry) == 0) {
            present[i] = true;
        } else if (errno != ENOENT) {
            // A folder that can be listed but not entered.
            return "cannot read issue folder " + quoted(folder) + ": " + reason(errno);
        }
    }
    // Both missing gives one combined message; otherwise each missing file is named alone.
    if (!present[0] && !present[1]) {
        return "issue folder " + quoted(folder) + " holds neither TARV1.DAT nor TARV2.DAT";
    }
    if (!present[0]) return "issue folder " + quoted(folder) + " holds no TARV1.DAT";
    if (!present[1]) return "issue folder " + quoted(folder) + " holds no TARV2.DAT";
    return std::nullopt;
}

}  // namespace

std::variant<std::string, IssueFolderError> ChooseIssueFolder(
    const std::optional<std::string>& given, const std::string& installedFolder) {
    if (given) {
        if (auto problem = problemWith(*given)) return IssueFolderError{*problem};
        return *given;
    }
    // The current folder is returned as "", not ".", and its specific problem is dropped in favour
    // of the general message below.
    if (!problemWith(".")) return std::string();
    if (!problemWith(installedFolder)) return installedFolder;
    return IssueFolderError{"no issue to read: neither the current folder nor " + installedFolder +
                            " holds TARV1.DAT and TARV2.DAT"};
}

std::string InstalledIssueFolder() {
    std::error_code error;
    // On failure read_symlink sets `error` instead of throwing, and the configured folder is used.
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path beside =
            (binary.parent_path() / build_config::kIssueFolderFromBinary).lexically_normal();
        if (std::filesystem::is_directory(beside, error)) return beside.string();
    }
    return std::string(build_config::kInstalledIssueFolder);
}

}  // namespace app
