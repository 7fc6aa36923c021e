#include "platform/private_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace pc {

namespace {

constexpr std::size_t kPathBytes = 4096;

// Plain fixed storage: a signal handler reads it without allocating.
std::array<char, kPathBytes> folder{};

constexpr int kRemovalPasses = 3;

bool isDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

void removeAtExit() { removePrivateFolder(); }

}  // namespace

std::string makePrivateFolder() {
    if (folder[0] != '\0') throw std::logic_error("the private folder exists already");
    for (const char* variable : {"XDG_RUNTIME_DIR", "TMPDIR", ""}) {
        const char* place = *variable != '\0' ? std::getenv(variable) : "/tmp";
        // Only an absolute place: a relative one would follow the current directory.
        if (place == nullptr || place[0] != '/') continue;
        std::string pattern = std::string(place) + "/taravelle-XXXXXX";
        if (pattern.size() >= kPathBytes) continue;
        if (mkdtemp(pattern.data()) == nullptr) continue;
        std::memcpy(folder.data(), pattern.c_str(), pattern.size() + 1);
        static const bool atExitRegistered = std::atexit(removeAtExit) == 0;
        (void)atExitRegistered;
        return pattern;
    }
    throw std::runtime_error(std::string("cannot make a private folder for the screen files: ") +
                             std::strerror(errno));
}

namespace {

#ifdef __EMSCRIPTEN__
// A browser has no signals and no raw system calls: the folder is only ever
// removed from ordinary code, where readdir is fine.
bool unlinkEntries(int directory) {
    DIR* listing = opendir(folder.data());
    if (listing == nullptr) return false;
    bool found = false;
    while (const dirent* entry = readdir(listing)) {
        if (!isDotOrDotDot(entry->d_name)) {
            unlinkat(directory, entry->d_name, 0);
            found = true;
        }
    }
    closedir(listing);
    return found;
}
#else
// Records of getdents64, which a signal handler may call where readdir may
// not: the record's length at byte 16, its name from byte 19.
constexpr std::size_t kRecordLengthAt = 16;
constexpr std::size_t kRecordNameAt = 19;

// Unlinks every entry of the open folder once; true when there was any.
bool unlinkEntries(int directory) {
    alignas(8) std::array<char, 4096> records;
    bool found = false;
    lseek(directory, 0, SEEK_SET);
    for (;;) {
        const long got = syscall(SYS_getdents64, directory, records.data(), records.size());
        if (got <= 0) return found;
        for (long at = 0; at < got;) {
            unsigned short length = 0;
            std::memcpy(&length, records.data() + at + kRecordLengthAt, sizeof length);
            const char* name = records.data() + at + kRecordNameAt;
            if (!isDotOrDotDot(name)) {
                unlinkat(directory, name, 0);
                found = true;
            }
            at += length;
        }
    }
}
#endif

}  // namespace

void removePrivateFolder() {
    if (folder[0] == '\0') return;
    const int savedErrno = errno;
    const int directory = open(folder.data(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (directory >= 0) {
        // Entries removed while the folder is being read can hide others
        // from the same reading: read it again until it is empty.
        for (int pass = 0; pass < kRemovalPasses && unlinkEntries(directory); ++pass) {
        }
        close(directory);
    }
    rmdir(folder.data());
    folder[0] = '\0';
    errno = savedErrno;
}

}  // namespace pc
