#include "issue/copy_file.h"

#include <algorithm>
#include <array>

#include "platform/critical_error.h"
#include "platform/dos_files.h"

namespace {

constexpr std::size_t kNameBufferBytes = 80;  // 79 characters and the closing byte 0
constexpr std::uint16_t kBlockBytes = 16384;
constexpr std::int16_t kEmptyNameResult = 2;

using NameBuffer = std::array<char, kNameBufferBytes>;

std::array<std::uint8_t, kBlockBytes> copyBuffer{};

// 0 while no critical error has happened during the copy, else its code + 1.
std::uint8_t criticalErrorFlag = 0;

// Interrupt 24h handler for the length of a copy: notes the error and tells
// DOS to ignore it, so that no prompt appears; the copy then fails the call.
std::uint8_t NoteCriticalError(std::uint16_t di) {
    criticalErrorFlag = std::uint8_t((di & 0xFF) + 1);
    return pc::critical_answer::kIgnore;
}

// Installs the handler and gives the caller's vector back on every way out.
class CriticalErrorTrap {
public:
    CriticalErrorTrap() : saved_(pc::interruptVector(pc::kCriticalErrorInterrupt)) {
        pc::setInterruptVector(pc::kCriticalErrorInterrupt,
                               pc::nativeHandlerAddress(&NoteCriticalError));
        criticalErrorFlag = 0;
    }
    ~CriticalErrorTrap() { pc::setInterruptVector(pc::kCriticalErrorInterrupt, saved_); }
    CriticalErrorTrap(const CriticalErrorTrap&) = delete;
    CriticalErrorTrap& operator=(const CriticalErrorTrap&) = delete;

private:
    pc::FarPointer saved_;
};

// The error code of a DOS call: a critical error during the copy fails it,
// whatever DOS returned, with the extended error 19 + code.
std::uint16_t trapped(std::uint16_t dosError) {
    if (criticalErrorFlag != 0) return std::uint16_t(18 + criticalErrorFlag);
    return dosError;
}

void fillNameBuffer(const std::string& name, NameBuffer& buffer) {
    const std::size_t length = std::min(name.size(), kNameBufferBytes - 1);
    std::copy_n(name.begin(), length, buffer.begin());
    buffer[length] = '\0';
}

// DOS 3 brought file sharing: the source is held deny-write while it is copied.
std::uint8_t sourceOpenMode() {
    if (pc::dosVersionMajor() >= 3) return std::uint8_t(pc::kOpenRead | pc::kShareDenyWrite);
    return pc::kOpenRead;
}

// A call that DOS carried out although a critical error failed it has left a
// handle open; nothing else would ever close it.
void closeIfOpened(std::uint16_t dosError, pc::DosHandle handle) {
    if (dosError == 0) pc::dosClose(handle);
}

// Moves the source's bytes block by block; a read shorter than a block is the last.
std::uint16_t copyBlocks(pc::DosHandle source, pc::DosHandle target) {
    while (true) {
        std::uint16_t got = 0;
        if (const std::uint16_t error =
                trapped(pc::dosRead(source, copyBuffer.data(), kBlockBytes, got))) {
            return error;
        }
        if (got == 0) return 0;
        std::uint16_t stored = 0;
        if (const std::uint16_t error =
                trapped(pc::dosWrite(target, copyBuffer.data(), got, stored))) {
            return error;
        }
        if (stored < got) return pc::dos_error::kDiskFull;
        if (got < kBlockBytes) return 0;
    }
}

std::uint16_t copyNamedFile(const char* sourceName, const char* targetName) {
    pc::DosHandle source = 0;
    const std::uint16_t openError = pc::dosOpen(sourceName, sourceOpenMode(), source);
    if (const std::uint16_t error = trapped(openError)) {
        closeIfOpened(openError, source);
        return error;
    }
    std::uint16_t time = 0;
    std::uint16_t date = 0;
    if (const std::uint16_t error = trapped(pc::dosGetFileTime(source, time, date))) {
        pc::dosClose(source);
        return error;
    }
    pc::DosHandle target = 0;
    const std::uint16_t createError = pc::dosCreate(targetName, target);
    if (const std::uint16_t error = trapped(createError)) {
        closeIfOpened(createError, target);
        pc::dosClose(source);
        return error;
    }
    if (const std::uint16_t error = copyBlocks(source, target)) {
        pc::dosClose(target);
        pc::dosClose(source);
        return error;
    }
    pc::dosClose(source);
    pc::dosSetFileTime(target, time, date);
    return trapped(pc::dosClose(target));
}

}  // namespace

void CopyFile(const std::string& source, const std::string& target, std::int16_t& result) {
    const CriticalErrorTrap trap;
    if (source.empty() || target.empty()) {
        result = kEmptyNameResult;
        return;
    }
    NameBuffer sourceName{};
    NameBuffer targetName{};
    fillNameBuffer(source, sourceName);
    fillNameBuffer(target, targetName);
    result = static_cast<std::int16_t>(copyNamedFile(sourceName.data(), targetName.data()));
}
