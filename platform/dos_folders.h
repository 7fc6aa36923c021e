#pragma once
// Where a DOS name leads on the host. The issue folder is only ever read:
// every file the program creates, writes or deletes lives in a private folder
// under the same DOS name, so two readers of one issue never meet and an
// issue the user cannot write reads as well as any. A name that is in both
// is the private one (the program reads back what it wrote); a file only the
// issue folder has is copied into the private folder before it is opened for
// writing. Without a private folder every name is in the issue folder, as on
// DOS. A DOS name that starts at the root (\NAME) is a host path as it is.
#include <optional>
#include <string>

namespace pc {

struct DosFolders {
    std::string issue;          // "" for the current directory
    std::string privateFolder;  // "" when files are created beside the issue's
};

// The host path of a DOS name in `folder`: each part is matched
// case-insensitively to an existing entry, and a part that matches nothing
// keeps the DOS spelling.
std::string hostPathIn(const std::string& folder, const std::string& dosName);

// The file a DOS name stands for when it is read: the private one when it
// exists, else the issue folder's (existing or not).
std::string hostPathForReading(const DosFolders& folders, const std::string& dosName);
// Where a file of that name is created.
std::string hostPathForCreating(const DosFolders& folders, const std::string& dosName);

// The issue folder's file of that name when a write to it must not reach it:
// there is a private folder, the private folder has no such name and the
// issue folder has the file. nullopt otherwise.
std::optional<std::string> readOnlyIssueFile(const DosFolders& folders, const std::string& dosName);

// Copies `from` into a new file `to` with the same date and time: the
// private copy of an issue file that is about to be written. Returns errno
// (0 on success); a partial copy is removed.
int copyIntoPrivateFolder(const std::string& from, const std::string& to);

}  // namespace pc
