#pragma once
// The DOS critical-error interrupt (24h). When a DOS call meets a device
// error (a write-protected disk, a drive not ready, a failing sector), DOS
// calls the handler whose far address sits in the interrupt vector at
// 0000:0090, with the error code in the low byte of DI, and acts on its
// answer in AL. A program installs its own handler by writing that vector.
//
// The handlers this emulation can call are native routines registered under
// a far address; a vector pointing anywhere else stands for DOS's own
// handler, whose prompt the user answers with "Fail".
#include <cstdint>
#include <optional>

namespace pc {

struct FarPointer {
    std::uint16_t segment = 0;
    std::uint16_t offset = 0;
    bool operator==(const FarPointer&) const = default;
};

constexpr std::uint8_t kCriticalErrorInterrupt = 0x24;

// The interrupt vector table at 0000:0000, four bytes a vector: offset, then segment.
FarPointer interruptVector(std::uint8_t number);
void setInterruptVector(std::uint8_t number, FarPointer handler);

// Critical-error codes (low byte of DI).
namespace critical_error {
constexpr std::uint8_t kWriteProtected = 0x00;
constexpr std::uint8_t kUnknownUnit = 0x01;
constexpr std::uint8_t kDriveNotReady = 0x02;
constexpr std::uint8_t kWriteFault = 0x0A;
constexpr std::uint8_t kReadFault = 0x0B;
constexpr std::uint8_t kGeneralFailure = 0x0C;
}  // namespace critical_error

// A handler's answer (AL).
namespace critical_answer {
constexpr std::uint8_t kIgnore = 0;
constexpr std::uint8_t kRetry = 1;
constexpr std::uint8_t kAbort = 2;
constexpr std::uint8_t kFail = 3;
}  // namespace critical_answer

// The extended error code of a DOS call failed by a critical error.
constexpr std::uint16_t extendedErrorFor(std::uint8_t criticalCode) {
    return std::uint16_t(19 + criticalCode);
}

// A native routine standing in for an interrupt 24h handler: gets DI,
// returns AL.
using CriticalErrorHandler = std::uint8_t (*)(std::uint16_t di);

// The far address under which `handler` can be put into the vector; the same
// handler always gets the same address.
FarPointer nativeHandlerAddress(CriticalErrorHandler handler);

// DOS meeting a device error: calls the handler the vector points at and
// returns its answer. A vector that holds no native handler answers Fail;
// Abort ends the program, as DOS ends it. What the DOS file calls make of
// the other answers is told in dos_files.h.
std::uint8_t raiseCriticalError(std::uint8_t code);

// For tests: the DOS file call that comes after `callsBefore` more calls
// meets a device error with this code, as though the drive had failed just
// then. One-shot; a new machine has none pending.
void injectCriticalError(std::uint8_t code, std::uint16_t callsBefore = 0);
// Asked by every DOS file call before it reaches the host: the code of an
// injected device error that falls on this call.
std::optional<std::uint8_t> dueInjectedCriticalError();

}  // namespace pc
