#pragma once
// DOS file services on host files: existing files are read from the issue
// folder, and the files the program creates live in its private folder
// (dos_folders.h); without folders, both are the current directory. Every call
// returns a DOS error code (0 for success) the way INT 21h returns it in AX
// with the carry flag set. DOS names are matched case-insensitively, so an
// issue unpacked as "tarv1.dat" opens as "TARV1.DAT".
//
// Host errors that DOS would meet as device errors (a read-only medium, a
// device that is not there, an input/output error) go through the
// critical-error vector (critical_error.h). The call then fails with the
// extended error 19 + code, unless the handler answers Ignore to a read or
// write, which then goes on with what was transferred. A host error
// persists, so Retry fails the call too. An injected device error is met
// before the call reaches the host: Ignore and Retry let the call go on.
//
// Opens honour the DOS 3 sharing modes among the program's own handles: a
// file held deny-write cannot be opened for writing or created again, so a
// copy onto itself is refused (error 32) instead of emptying its source.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/dos_folders.h"

namespace pc {

namespace dos_error {
constexpr std::uint16_t kNone = 0;
constexpr std::uint16_t kInvalidFunction = 1;
constexpr std::uint16_t kFileNotFound = 2;
constexpr std::uint16_t kPathNotFound = 3;
constexpr std::uint16_t kTooManyOpenFiles = 4;
constexpr std::uint16_t kAccessDenied = 5;
constexpr std::uint16_t kInvalidHandle = 6;
constexpr std::uint16_t kInsufficientMemory = 8;
constexpr std::uint16_t kInvalidAccessCode = 12;
constexpr std::uint16_t kWriteFault = 29;
constexpr std::uint16_t kReadFault = 30;
constexpr std::uint16_t kGeneralFailure = 31;
constexpr std::uint16_t kSharingViolation = 32;
constexpr std::uint16_t kDiskFull = 39;  // not a DOS 3 code; used for a short write
}  // namespace dos_error

// Open modes (low bits of AL for INT 21h function 3Dh); bits 4-6 sharing.
constexpr std::uint8_t kOpenRead = 0x00;
constexpr std::uint8_t kOpenWrite = 0x01;
constexpr std::uint8_t kOpenReadWrite = 0x02;
constexpr std::uint8_t kShareDenyAll = 0x10;
constexpr std::uint8_t kShareDenyWrite = 0x20;
constexpr std::uint8_t kShareDenyRead = 0x30;
constexpr std::uint8_t kShareDenyNone = 0x40;

using DosHandle = std::uint16_t;

// The process's file handles. Handles 0-4 are the standard devices; files get
// 5 upwards, as under DOS.
struct DosFileTable {
    static constexpr std::size_t kHandles = 20;
    std::array<int, kHandles> hostDescriptors{};     // -1: closed
    std::array<std::uint8_t, kHandles> openModes{};  // access and sharing bits of each open
    std::array<std::string, kHandles> hostPaths;     // the host file of each open handle
    DosFolders folders;                              // where names lead
    std::string lastCallHostPath;  // the host file of the latest call, for error reports
    std::optional<std::uint8_t> injectedCriticalError;  // device error a coming call meets (tests)
    std::uint16_t callsBeforeInjectedError = 0;
    DosFileTable() { hostDescriptors.fill(-1); }
    DosFileTable(const DosFileTable&) = delete;
    DosFileTable& operator=(const DosFileTable&) = delete;
    ~DosFileTable();
};

// The host path that a DOS name stands for when it is read or run (see
// dos_folders.h): each part is matched case-insensitively to an existing
// entry, and a part that matches nothing keeps the DOS spelling.
std::string hostPathFor(const std::string& dosName);
// The host file that the latest file call was about (named or by handle),
// for the report of the error it returned; "" before any.
std::string dosLastCallHostPath();
// The host file an open handle reads or writes; "" for a closed handle.
std::string dosHandleHostPath(DosHandle handle);

std::uint16_t dosOpen(const std::string& name, std::uint8_t mode, DosHandle& handle);
// Creates or empties a file with normal attributes, open for reading and writing.
std::uint16_t dosCreate(const std::string& name, DosHandle& handle);
std::uint16_t dosRead(DosHandle handle, std::uint8_t* buffer, std::uint16_t count,
                      std::uint16_t& done);
std::uint16_t dosWrite(DosHandle handle, const std::uint8_t* buffer, std::uint16_t count,
                       std::uint16_t& done);
// Moves the file pointer to an absolute position.
std::uint16_t dosSeek(DosHandle handle, std::uint32_t position);
std::uint16_t dosClose(DosHandle handle);
std::uint16_t dosDelete(const std::string& name);
// File date and time in DOS packed form, by handle.
std::uint16_t dosGetFileTime(DosHandle handle, std::uint16_t& time, std::uint16_t& date);
std::uint16_t dosSetFileTime(DosHandle handle, std::uint16_t time, std::uint16_t date);
// Major DOS version (AL of INT 21h function 30h).
std::uint8_t dosVersionMajor();
// Closes every open file of the program (the runtime's CLOSE without arguments).
void dosCloseAll();
// INT 21h function 09h: a string to standard output, shown at the cursor.
void dosWriteStandardOutput(const std::string& text);

// The runtime's message for a DOS error code ("File not found", ...).
std::string runtimeMessageFor(std::uint16_t dosError);

}  // namespace pc
