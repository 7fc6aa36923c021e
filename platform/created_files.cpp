/*
 * Keeps the absolute paths of created .TMP files in a fixed table of 32 slots of 1024 bytes each,
 * where an empty string marks a free slot. noteFileCreated fills a slot, noteFileDeleted clears
 * it, and removeCreatedFiles unlinks whatever is left and clears it, so each noted file is
 * unlinked at most once.
 */
#include "platform/created_files.h"

#include <unistd.h>

#include <strings.h>
#include <array>
#include <cstring>

namespace pc {

namespace {

constexpr std::size_t kSlots = 32;
constexpr std::size_t kPathBytes = 1024;

// Plain fixed storage: a signal handler walks it without allocating.
std::array<std::array<char, kPathBytes>, kSlots> paths{};

bool isScreenSaveFile(const std::string& path) {
    return path.size() >= 4 && strcasecmp(path.c_str() + path.size() - 4, ".TMP") == 0;
}

std::string absolute(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    char cwd[kPathBytes];
    if (getcwd(cwd, sizeof cwd) == nullptr) return path;
    return std::string(cwd) + "/" + path;
}

}  // namespace

// Files without a .TMP ending are ignored. A path of 1024 bytes or more, or a new path when all 32
// slots are taken, is silently not recorded; a path already noted is kept once.
void noteFileCreated(const std::string& hostPath) {
    if (!isScreenSaveFile(hostPath)) return;
    const std::string full = absolute(hostPath);
    if (full.size() >= kPathBytes) return;
    for (auto& slot : paths) {
        if (full == slot.data()) return;
    }
    for (auto& slot : paths) {
        if (slot[0] == '\0') {
            std::memcpy(slot.data(), full.c_str(), full.size() + 1);
            return;
        }
    }
}

void noteFileDeleted(const std::string& hostPath) {
    const std::string full = absolute(hostPath);
    for (auto& slot : paths) {
        if (full == slot.data()) slot[0] = '\0';
    }
}

void removeCreatedFiles() {
    for (auto& slot : paths) {
        if (slot[0] != '\0') {
            unlink(slot.data());
            slot[0] = '\0';
        }
    }
}

}  // namespace pc
