#include "platform/critical_error.h"

#include <array>

#include "platform/fatal_error.h"
#include "platform/machine.h"

namespace pc {

namespace {

// Native handlers live at F000:E000 upwards, four bytes apart, where a real
// BIOS keeps ROM code that no program of ours mistakes for its own.
constexpr std::uint16_t kNativeSegment = 0xF000;
constexpr std::uint16_t kFirstNativeOffset = 0xE000;
constexpr std::uint16_t kNativeSpacing = 4;
constexpr std::size_t kNativeSlots = 16;

std::array<CriticalErrorHandler, kNativeSlots> nativeHandlers{};

FarPointer addressOfSlot(std::size_t slot) {
    // Slot 0 is F000:E000, and slot 3 is F000:E00C.
    return {kNativeSegment, std::uint16_t(kFirstNativeOffset + slot * kNativeSpacing)};
}

CriticalErrorHandler nativeHandlerAt(FarPointer address) {
    for (std::size_t slot = 0; slot < kNativeSlots; ++slot) {
        if (nativeHandlers[slot] != nullptr && addressOfSlot(slot) == address)
            return nativeHandlers[slot];
    }
    return nullptr;
}

}  // namespace

FarPointer interruptVector(std::uint8_t number) {
    // For vector 24h this is byte 0090h, with the offset word at 0090h and the segment word at
    // 0092h.
    const auto offset = std::uint16_t(number * 4);
    return {peek16(0, std::uint16_t(offset + 2)), peek16(0, offset)};
}

void setInterruptVector(std::uint8_t number, FarPointer handler) {
    const auto offset = std::uint16_t(number * 4);
    poke16(0, offset, handler.offset);
    poke16(0, std::uint16_t(offset + 2), handler.segment);
}

// Finds the handler's slot first, so the same handler keeps one address. Otherwise it takes the
// first free slot; with all 16 slots held by other handlers it raises Out of memory.
FarPointer nativeHandlerAddress(CriticalErrorHandler handler) {
    for (std::size_t slot = 0; slot < kNativeSlots; ++slot) {
        if (nativeHandlers[slot] == handler) return addressOfSlot(slot);
    }
    for (std::size_t slot = 0; slot < kNativeSlots; ++slot) {
        if (nativeHandlers[slot] == nullptr) {
            nativeHandlers[slot] = handler;
            return addressOfSlot(slot);
        }
    }
    raiseFatal("Out of memory");
}

std::uint8_t raiseCriticalError(std::uint8_t code) {
    const CriticalErrorHandler handler = nativeHandlerAt(interruptVector(kCriticalErrorInterrupt));
    if (handler == nullptr) return critical_answer::kFail;
    const std::uint8_t answer = handler(code);
    if (answer == critical_answer::kAbort) endProgram();
    return answer;
}

void injectCriticalError(std::uint8_t code, std::uint16_t callsBefore) {
    DosFileTable& files = machine().files;
    files.injectedCriticalError = code;
    files.callsBeforeInjectedError = callsBefore;
}

// Example: injectCriticalError(code, 2) lets the next two calls pass as the counter goes from 2 to
// 1 to 0. The third call gets the code, and the pending error is then cleared.
std::optional<std::uint8_t> dueInjectedCriticalError() {
    DosFileTable& files = machine().files;
    if (!files.injectedCriticalError) return std::nullopt;
    if (files.callsBeforeInjectedError > 0) {
        --files.callsBeforeInjectedError;
        return std::nullopt;
    }
    const std::uint8_t code = *files.injectedCriticalError;
    files.injectedCriticalError.reset();
    return code;
}

}  // namespace pc
