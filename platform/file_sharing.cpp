/*
 * Decides DOS sharing refusals by comparing the mode an open asks for with the mode stored for
 * each open handle. Files are identified by device and inode, so two spellings of one file still
 * collide.
 */
#include "platform/file_sharing.h"

#include <sys/stat.h>

namespace pc {

namespace {

constexpr std::uint8_t kAccessBits = 0x07;
constexpr std::uint8_t kSharingBits = 0x70;

bool reads(std::uint8_t mode) {
    const std::uint8_t access = mode & kAccessBits;
    return access == kOpenRead || access == kOpenReadWrite;
}

bool writes(std::uint8_t mode) {
    const std::uint8_t access = mode & kAccessBits;
    return access == kOpenWrite || access == kOpenReadWrite;
}

bool deniesRead(std::uint8_t mode) {
    const std::uint8_t sharing = mode & kSharingBits;
    return sharing == kShareDenyAll || sharing == kShareDenyRead;
}

bool deniesWrite(std::uint8_t mode) {
    const std::uint8_t sharing = mode & kSharingBits;
    return sharing == kShareDenyAll || sharing == kShareDenyWrite;
}

// Checked both ways. For example, a handle held with 0x20 (read, deny write) against an asked 0x01
// (write) gives deniesWrite(held) and writes(asked), so the open is refused. Sharing bits 0x00 and
// 0x40 deny nothing.
bool collide(std::uint8_t held, std::uint8_t asked) {
    return (deniesRead(held) && reads(asked)) || (deniesWrite(held) && writes(asked)) ||
           (deniesRead(asked) && reads(held)) || (deniesWrite(asked) && writes(held));
}

}  // namespace

bool sharingRefuses(const DosFileTable& files, const std::string& hostPath, std::uint8_t mode) {
    struct stat wanted {};
    // A name that does not exist yet, as for a new create, has nothing to collide with.
    if (stat(hostPath.c_str(), &wanted) != 0) return false;
    for (std::size_t handle = 0; handle < files.hostDescriptors.size(); ++handle) {
        const int fd = files.hostDescriptors[handle];
        struct stat held {};
        // Closed slots are skipped, as are descriptors that fstat cannot read.
        if (fd < 0 || fstat(fd, &held) != 0) continue;
        if (held.st_dev == wanted.st_dev && held.st_ino == wanted.st_ino &&
            collide(files.openModes[handle], mode)) {
            return true;
        }
    }
    return false;
}

}  // namespace pc
