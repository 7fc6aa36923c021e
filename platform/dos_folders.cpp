/*
 * Turns DOS names into host paths and makes private copies of issue files. hostPathIn walks a name
 * part by part and matches each part case-insensitively inside the host path built so far, so a
 * later part is looked up in the real spelling of an earlier one. The reading, creating and
 * read-only lookups all build on hostPathIn with the two folders. copyIntoPrivateFolder then makes
 * the private copy that a write to an issue file needs.
 */
#include "platform/dos_folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>

namespace pc {

namespace {

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// An exact spelling that exists wins without reading the directory. Otherwise the first entry
// equal to the part ignoring case is taken, in readdir order. An unreadable directory or no match
// keeps the DOS spelling.
std::string matchInDirectory(const std::string& directory, const std::string& part) {
    const std::string candidate = directory.empty() ? part : directory + "/" + part;
    struct stat info {};
    if (lstat(candidate.c_str(), &info) == 0) return part;
    // An empty directory stands for the current one.
    DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
    if (dir == nullptr) return part;
    std::string found = part;
    while (dirent* entry = readdir(dir)) {
        if (equalsIgnoringCase(entry->d_name, part)) {
            found = entry->d_name;
            break;
        }
    }
    closedir(dir);
    return found;
}

// The name without its drive, with host separators.
std::string withoutDrive(const std::string& dosName) {
    std::string name = dosName;
    // Any drive letter is dropped, so "C:\DATA\X.DAT" becomes "/DATA/X.DAT", a path from the host
    // root.
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) {
        name = name.substr(2);
    }
    for (char& c : name) {
        if (c == '\\') c = '/';
    }
    return name;
}

bool exists(const std::string& hostPath) {
    struct stat info {};
    return lstat(hostPath.c_str(), &info) == 0;
}

bool writeAll(int fd, const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t done = write(fd, bytes, count);
        if (done < 0 && errno == EINTR) continue;
        // A zero-byte write also counts as failure, so the loop cannot spin forever.
        if (done <= 0) return false;
        bytes += done;
        count -= std::size_t(done);
    }
    return true;
}

}  // namespace

std::string hostPathIn(const std::string& folder, const std::string& dosName) {
    const std::string name = withoutDrive(dosName);
    // With folder "ISSUE" and name "data\tarv1.dat", each part is matched in turn: "ISSUE/data",
    // then "ISSUE/data/TARV1.DAT" if the folder holds that spelling.
    const bool fromRoot = !name.empty() && name[0] == '/';
    std::string result = fromRoot ? "/" : folder;
    std::size_t start = fromRoot ? 1 : 0;
    // The loop runs while start <= size so the last part is taken. Empty parts from doubled or
    // trailing slashes are skipped.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string part = name.substr(start, end - start);
        if (!part.empty()) {
            const std::string matched =
                (part == "." || part == "..") ? part : matchInDirectory(result, part);
            // A slash is added only after a non-empty result that lacks one. An empty folder
            // therefore gives a relative path, and the root "/" gets no second slash.
            if (!result.empty() && result.back() != '/') result += "/";
            result += matched;
        }
        start = end + 1;
    }
    return result;
}

std::string hostPathForReading(const DosFolders& folders, const std::string& dosName) {
    if (!folders.privateFolder.empty()) {
        const std::string own = hostPathIn(folders.privateFolder, dosName);
        if (exists(own)) return own;
    }
    return hostPathIn(folders.issue, dosName);
}

std::string hostPathForCreating(const DosFolders& folders, const std::string& dosName) {
    return hostPathIn(folders.privateFolder.empty() ? folders.issue : folders.privateFolder,
                      dosName);
}

std::optional<std::string> readOnlyIssueFile(const DosFolders& folders,
                                             const std::string& dosName) {
    if (folders.privateFolder.empty()) return std::nullopt;
    // A private file of that name already takes the writes, so no copy is needed.
    if (exists(hostPathIn(folders.privateFolder, dosName))) return std::nullopt;
    const std::string issueFile = hostPathIn(folders.issue, dosName);
    if (!exists(issueFile)) return std::nullopt;
    return issueFile;
}

int copyIntoPrivateFolder(const std::string& from, const std::string& to) {
    const int source = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) return errno;
    struct stat info {};
    // Only a regular file is copied, and anything else gives EACCES. If fstat fails, info stays
    // zeroed and also yields EACCES.
    if (fstat(source, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = S_ISREG(info.st_mode) ? errno : EACCES;
        close(source);
        return error;
    }
    // O_EXCL and O_NOFOLLOW keep an existing private file or a link at the target from being
    // written through. Such a target fails with errno, and nothing is copied.
    const int target = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (target < 0) {
        const int error = errno;
        close(source);
        return error;
    }
    std::array<char, 16 * 1024> block;
    int error = 0;
    for (;;) {
        const ssize_t got = read(source, block.data(), block.size());
        if (got < 0 && errno == EINTR) continue;
        // A read error is recorded and ends the loop. A read of 0 bytes is the end of the file.
        if (got < 0) error = errno;
        if (got <= 0) break;
        if (!writeAll(target, block.data(), std::size_t(got))) {
            // A write that made no progress can leave errno at 0, which is reported as EIO.
            error = errno != 0 ? errno : EIO;
            break;
        }
    }
    // The source's access and modification times go onto the copy only after a complete copy. A
    // failure of futimens is ignored.
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    if (error == 0) futimens(target, times);
    // An error from close counts as a failure of the copy.
    if (close(target) != 0 && error == 0) error = errno;
    close(source);
    // The partial file is removed, so the private folder again lacks the name and a later write
    // tries the copy afresh.
    if (error != 0) unlink(to.c_str());
    return error;
}

}  // namespace pc
