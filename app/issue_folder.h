#pragma once
// Which folder the issue is read from: ISSUE-DIR when it is given, else the
// current folder when it holds the issue, else the issue installed with the
// program. The folder is checked before the terminal is touched, so that a
// wrong one costs a line on standard error and nothing else. It is only ever
// read from, never handed to a shell.
#include <optional>
#include <string>
#include <variant>

namespace app {

// What is wrong, as the line after "taravelle: ".
struct IssueFolderError {
    std::string message;
};

// The folder the reader reads its issue from ("" is the current folder), or
// why there is none: ISSUE-DIR missing, not a folder, unreadable, or without
// TARV1.DAT or TARV2.DAT (matched without regard to case, as DOS does).
std::variant<std::string, IssueFolderError> ChooseIssueFolder(
    const std::optional<std::string>& given, const std::string& installedFolder);

// The installed issue's folder: share/taravelle beside the bin folder the
// running binary was installed in, whatever the prefix; else the folder of
// the prefix the build was configured for.
std::string InstalledIssueFolder();

}  // namespace app
