/*
 * Implements the handle-based DOS file calls on top of host POSIX descriptors kept in
 * machine().files. Each call first spends the BIOS call time and checks for an injected device
 * error. It then resolves or looks up the host path and records that path as the latest call's,
 * for error messages. Host errno values become DOS error codes, except the device errors, which go
 * through raiseCriticalError and the program's interrupt 24h handler. Handles index parallel
 * tables of descriptors, open modes and host paths.
 */
#include "platform/dos_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <vector>

#include "platform/console.h"
#include "platform/created_files.h"
#include "platform/critical_error.h"
#include "platform/file_sharing.h"
#include "platform/machine.h"
#include "platform/timing.h"

namespace pc {

namespace {

// Handles 0 to 4 belong to DOS's predefined standard devices and are never given to files.
constexpr DosHandle kFirstFileHandle = 5;

// "a/b" checks "a", "/x" checks "/", and a name with no slash counts as existing, since its parent
// is the current directory. This tells error 2 (file not found) apart from error 3 (path not
// found).
bool parentExists(const std::string& hostPath) {
    const auto slash = hostPath.rfind('/');
    if (slash == std::string::npos) return true;
    const std::string parent = slash == 0 ? "/" : hostPath.substr(0, slash);
    struct stat info {};
    return stat(parent.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::uint16_t errorFromErrno(int error, const std::string& hostPath) {
    switch (error) {
        case ENOENT:
            return parentExists(hostPath) ? dos_error::kFileNotFound : dos_error::kPathNotFound;
        case ENOTDIR: return dos_error::kPathNotFound;
        case EACCES:
        case EPERM:
        case EISDIR:
        case ETXTBSY: return dos_error::kAccessDenied;
        case EMFILE:
        case ENFILE: return dos_error::kTooManyOpenFiles;
        case ENAMETOOLONG: return dos_error::kPathNotFound;
        case ENOMEM: return dos_error::kInsufficientMemory;
        case ENOSPC:
        case EDQUOT: return dos_error::kDiskFull;
        case EBADF: return dos_error::kInvalidHandle;
        default: return dos_error::kGeneralFailure;
    }
}

// What a DOS call was doing when the host failed it: DOS tells a failing
// read from a failing write, and lets a handler ignore only those.
enum class Transfer { kRead, kWrite, kOther };

// Only EROFS, the "no device" errors and EIO count as device errors. Every other errno is reported
// directly as a DOS error code.
std::optional<std::uint8_t> criticalErrorFor(int error, Transfer transfer) {
    switch (error) {
        case EROFS: return critical_error::kWriteProtected;
        case ENXIO:
        case ENODEV:
        case ENOMEDIUM: return critical_error::kDriveNotReady;
        case EIO:
            if (transfer == Transfer::kRead) return critical_error::kReadFault;
            if (transfer == Transfer::kWrite) return critical_error::kWriteFault;
            return critical_error::kGeneralFailure;
        default: return std::nullopt;
    }
}

// The DOS error code of a call that the host failed with `error`; 0 when a
// device error on a transfer was ignored by the critical-error handler.
std::uint16_t failedHostCall(int error, const std::string& hostPath, Transfer transfer) {
    const std::optional<std::uint8_t> code = criticalErrorFor(error, transfer);
    if (!code) return errorFromErrno(error, hostPath);
    const std::uint8_t answer = raiseCriticalError(*code);
    if (answer == critical_answer::kIgnore && transfer != Transfer::kOther) return dos_error::kNone;
    return extendedErrorFor(*code);
}

// An injected device error falling on this call: 0 when the handler lets
// the call go on, else the call's DOS error code.
std::uint16_t injectedDeviceError() {
    const std::optional<std::uint8_t> code = dueInjectedCriticalError();
    if (!code) return dos_error::kNone;
    const std::uint8_t answer = raiseCriticalError(*code);
    if (answer == critical_answer::kIgnore || answer == critical_answer::kRetry)
        return dos_error::kNone;
    return extendedErrorFor(*code);
}

// The host descriptor of a DOS handle, or -1 for a handle that is closed or
// not a file of this program.
int descriptorOf(DosHandle handle) {
    // A handle inside the table but free also gives -1, because free entries hold -1.
    const auto& table = machine().files.hostDescriptors;
    return handle >= kFirstFileHandle && handle < table.size() ? table[handle] : -1;
}

// The latest call was about this file: an error it returns names it.
void noteCallOn(const std::string& hostPath) { machine().files.lastCallHostPath = hostPath; }

// Notes the handle's file as the latest call's; returns its descriptor.
int descriptorForCall(DosHandle handle) {
    // An invalid handle leaves the previously noted path in place.
    const int fd = descriptorOf(handle);
    if (fd >= 0) noteCallOn(machine().files.hostPaths[handle]);
    return fd;
}

// Gives out the lowest free handle from 5 upward and stores the mode and the path under the same
// index. When no handle is free, the new descriptor is closed, so it does not leak.
std::uint16_t storeDescriptor(int fd, std::uint8_t mode, const std::string& hostPath,
                              DosHandle& handle) {
    DosFileTable& files = machine().files;
    auto& table = files.hostDescriptors;
    for (DosHandle h = kFirstFileHandle; h < table.size(); ++h) {
        if (table[h] < 0) {
            table[h] = fd;
            files.openModes[h] = mode;
            files.hostPaths[h] = hostPath;
            handle = h;
            return dos_error::kNone;
        }
    }
    close(fd);
    return dos_error::kTooManyOpenFiles;
}

}  // namespace

// Closes every descriptor still open when the table goes away, so host files do not outlive the
// machine.
DosFileTable::~DosFileTable() {
    for (int& fd : hostDescriptors) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
}

std::string hostPathFor(const std::string& dosName) {
    return hostPathForReading(machine().files.folders, dosName);
}

std::string dosLastCallHostPath() { return machine().files.lastCallHostPath; }

// Returns an empty string for a handle that is closed or out of range.
std::string dosHandleHostPath(DosHandle handle) {
    const DosFileTable& files = machine().files;
    return descriptorOf(handle) >= 0 ? files.hostPaths[handle] : std::string();
}

std::uint16_t dosOpen(const std::string& name, std::uint8_t mode, DosHandle& handle) {
    spend(timing::kBiosCallNs);
    // The injected-error check comes before the name check, so even an empty name can meet the
    // device error.
    if (const std::uint16_t fault = injectedDeviceError()) return fault;
    if (name.empty()) return dos_error::kFileNotFound;
    const DosFolders& folders = machine().files.folders;
    std::string path = hostPathFor(name);
    // The reading path is noted before the access mode is checked, so an invalid-access error
    // still names the file.
    noteCallOn(path);
    int flags = O_RDONLY;
    switch (mode & 0x07) {
        case kOpenRead: flags = O_RDONLY; break;
        case kOpenWrite: flags = O_WRONLY; break;
        case kOpenReadWrite: flags = O_RDWR; break;
        default: return dos_error::kInvalidAccessCode;
    }
    if (sharingRefuses(machine().files, path, mode)) return dos_error::kSharingViolation;
    if (flags != O_RDONLY) {
        // Write access to a file that exists only in the read-only issue folder first copies it to
        // its creation path and then opens the copy, so later calls never touch the issue folder.
        if (const std::optional<std::string> issueFile = readOnlyIssueFile(folders, name)) {
            path = hostPathForCreating(folders, name);
            noteCallOn(path);
            if (const int error = copyIntoPrivateFolder(*issueFile, path))
                return failedHostCall(error, path, Transfer::kOther);
        }
    }
    // O_CLOEXEC keeps DOS files from being inherited by programs started through dosExec.
    const int fd = open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return failedHostCall(errno, path, Transfer::kOther);
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return dos_error::kAccessDenied;  // DOS cannot open a directory or a device node as a file
    }
    return storeDescriptor(fd, mode, path, handle);
}

std::uint16_t dosCreate(const std::string& name, DosHandle& handle) {
    spend(timing::kBiosCallNs);
    if (const std::uint16_t fault = injectedDeviceError()) return fault;
    // An empty name gives path not found here, whereas dosOpen and dosDelete give file not found.
    if (name.empty()) return dos_error::kPathNotFound;
    const std::string path = hostPathForCreating(machine().files.folders, name);
    noteCallOn(path);
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return dos_error::kAccessDenied;
    if (sharingRefuses(machine().files, path, kOpenReadWrite)) return dos_error::kSharingViolation;
    // An existing file is truncated to zero length, as DOS create does. Mode 0644 applies only to
    // a new file.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failedHostCall(errno, path, Transfer::kOther);
    // Registers the file for removal on an unplanned exit; only names ending in .TMP are kept.
    noteFileCreated(path);
    return storeDescriptor(fd, kOpenReadWrite, path, handle);
}

std::uint16_t dosRead(DosHandle handle, std::uint8_t* buffer, std::uint16_t count,
                      std::uint16_t& done) {
    spend(timing::kBiosCallNs);
    done = 0;
    if (const std::uint16_t fault = injectedDeviceError()) return fault;
    const int fd = descriptorForCall(handle);
    if (fd < 0) return dos_error::kInvalidHandle;
    std::size_t total = 0;
    // Reads until `count` bytes have arrived or end of file is reached, retrying after EINTR; a
    // count of 0 reads nothing. On any error return, `done` stays 0.
    while (total < count) {
        const ssize_t n = read(fd, buffer + total, count - total);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (const std::uint16_t error = failedHostCall(errno, "", Transfer::kRead))
                return error;
            // Reached only when the handler answered Ignore: the call succeeds with the bytes read
            // so far.
            break;
        }
        if (n == 0) break;
        total += static_cast<std::size_t>(n);
    }
    done = static_cast<std::uint16_t>(total);
    return dos_error::kNone;
}

std::uint16_t dosWrite(DosHandle handle, const std::uint8_t* buffer, std::uint16_t count,
                       std::uint16_t& done) {
    spend(timing::kBiosCallNs);
    done = 0;
    if (const std::uint16_t fault = injectedDeviceError()) return fault;
    const int fd = descriptorForCall(handle);
    if (fd < 0) return dos_error::kInvalidHandle;
    std::size_t total = 0;
    while (total < count) {
        const ssize_t n = write(fd, buffer + total, count - total);
        if (n < 0) {
            if (errno == EINTR) continue;
            // DOS reports a full disk as a short count, not as an error.
            if (errno == ENOSPC || errno == EDQUOT) break;
            if (const std::uint16_t error = failedHostCall(errno, "", Transfer::kWrite))
                return error;
            break;
        }
        total += static_cast<std::size_t>(n);
    }
    done = static_cast<std::uint16_t>(total);
    return dos_error::kNone;
}

std::uint16_t dosSeek(DosHandle handle, std::uint32_t position) {
    spend(timing::kBiosCallNs);
    if (const std::uint16_t fault = injectedDeviceError()) return fault;
    const int fd = descriptorForCall(handle);
    if (fd < 0) return dos_error::kInvalidHandle;
    // Seeks only from the start of the file, to an unsigned 32-bit position.
    if (lseek(fd, static_cast<off_t>(position), SEEK_SET) < 0) return errorFromErrno(errno, "");
    return dos_error::kNone;
}

std::uint16_t dosClose(DosHandle handle) {
    spend(timing::kBiosCallNs);
    // A device error while DOS flushes the file still frees the handle.
    const std::uint16_t fault = injectedDeviceError();
    const int fd = descriptorForCall(handle);
    if (fd < 0) return dos_error::kInvalidHandle;
    const int result = close(fd);
    // errno is saved right after close, before later code can change it.
    const int error = errno;
    // The handle is freed even when close failed. An injected fault takes priority over a host
    // error, and EINTR from close counts as success.
    machine().files.hostDescriptors[handle] = -1;
    machine().files.hostPaths[handle].clear();
    if (fault != 0) return fault;
    if (result != 0 && error != EINTR) return failedHostCall(error, "", Transfer::kWrite);
    return dos_error::kNone;
}

std::uint16_t dosDelete(const std::string& name) {
    spend(timing::kBiosCallNs);
    if (const std::uint16_t fault = injectedDeviceError()) return fault;
    if (name.empty()) return dos_error::kFileNotFound;
    const DosFolders& folders = machine().files.folders;
    // The issue folder is only read: its files cannot be deleted, as on a
    // write-protected disk.
    if (const std::optional<std::string> issueFile = readOnlyIssueFile(folders, name)) {
        noteCallOn(*issueFile);
        return dos_error::kAccessDenied;
    }
    const std::string path = hostPathForCreating(folders, name);
    noteCallOn(path);
    struct stat info {};
    // lstat does not follow links, so a symbolic link to a directory is unlinked and not refused.
    if (lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return dos_error::kAccessDenied;
    if (unlink(path.c_str()) != 0) return failedHostCall(errno, path, Transfer::kOther);
    noteFileDeleted(path);
    return dos_error::kNone;
}

std::uint16_t dosGetFileTime(DosHandle handle, std::uint16_t& time, std::uint16_t& date) {
    spend(timing::kBiosCallNs);
    if (const std::uint16_t fault = injectedDeviceError()) return fault;
    const int fd = descriptorForCall(handle);
    if (fd < 0) return dos_error::kInvalidHandle;
    struct stat info {};
    if (fstat(fd, &info) != 0) return failedHostCall(errno, "", Transfer::kOther);
    // Example: 1995-03-14 10:30:46 gives date (15<<9)|(3<<5)|14 = 7790 and time
    // (10<<11)|(30<<5)|23 = 21463, with seconds stored as halves.
    std::tm local{};
    const std::time_t seconds = info.st_mtime;
    localtime_r(&seconds, &local);
    const int year = local.tm_year + 1900;
    // DOS dates start in 1980 and end in 2107.
    const int dosYear = year < 1980 ? 0 : (year > 2107 ? 127 : year - 1980);
    date = std::uint16_t((dosYear << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
    time = std::uint16_t((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
    return dos_error::kNone;
}

std::uint16_t dosSetFileTime(DosHandle handle, std::uint16_t time, std::uint16_t date) {
    spend(timing::kBiosCallNs);
    if (const std::uint16_t fault = injectedDeviceError()) return fault;
    const int fd = descriptorForCall(handle);
    if (fd < 0) return dos_error::kInvalidHandle;
    std::tm local{};
    // This reverses dosGetFileTime. For example, date 7790 gives tm_year 95 (1995), tm_mon 2
    // (March) and day 14. mktime normalises fields out of range, and an isdst of -1 lets it choose
    // daylight saving time.
    local.tm_year = ((date >> 9) & 0x7F) + 80;
    local.tm_mon = ((date >> 5) & 0x0F) - 1;
    local.tm_mday = date & 0x1F;
    local.tm_hour = (time >> 11) & 0x1F;
    local.tm_min = (time >> 5) & 0x3F;
    local.tm_sec = (time & 0x1F) * 2;
    local.tm_isdst = -1;
    const std::time_t seconds = mktime(&local);
    // Sets the access time and the modification time to the same moment.
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    if (futimens(fd, times) != 0) return failedHostCall(errno, "", Transfer::kOther);
    return dos_error::kNone;
}

std::uint8_t dosVersionMajor() { return 5; }

// Unlike dosClose, this spends no time and checks no injected error. The handles' open modes are
// left as they are.
void dosCloseAll() {
    DosFileTable& files = machine().files;
    for (int& fd : files.hostDescriptors) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
    for (std::string& path : files.hostPaths) path.clear();
}

// Output goes to the emulated screen through the BIOS teletype, not to the host's standard output.
void dosWriteStandardOutput(const std::string& text) {
    spend(timing::kBiosCallNs);
    consoleTeletype(text);
}

// A sharing violation and a write-protected disk both read "Permission denied". Any code not
// listed here, 0 included, reads "Device I/O error".
std::string runtimeMessageFor(std::uint16_t dosError) {
    switch (dosError) {
        case dos_error::kFileNotFound: return "File not found";
        case dos_error::kPathNotFound: return "Path not found";
        case dos_error::kTooManyOpenFiles: return "Too many files";
        case dos_error::kAccessDenied: return "Path/File access error";
        case dos_error::kInvalidHandle: return "Bad file name or number";
        case dos_error::kInsufficientMemory: return "Out of memory";
        case dos_error::kSharingViolation: return "Permission denied";
        case extendedErrorFor(critical_error::kWriteProtected): return "Permission denied";
        case extendedErrorFor(critical_error::kDriveNotReady): return "Disk not ready";
        case dos_error::kDiskFull: return "Disk full";
        default: return "Device I/O error";
    }
}

}  // namespace pc
