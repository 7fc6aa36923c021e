#pragma once
// Control sequence parameters: the reset at a sequence's start, reading
// digits and separators, and the store step.
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "ansi/ansi_state.h"

// Parameters of a control sequence.
void AnsiBeginSequence();

// The parameter fields of AnsiState, held in locals while the bytes of a
// sequence go by and written back once. Art changes colour every few cells,
// with digits and separators in no order a branch predictor learns, so a
// byte is taken without branching on which of the two it is.
// Inline, so that the fields stay in registers.
class AnsiParameterReader {
public:
    // Takes digits and ";" from `bytes` while they go on, as one byte at a
    // time would; stops before any other byte and before a digit that would
    // pass 1989. Returns how many bytes it took.
    std::size_t read(const std::uint8_t* bytes, std::size_t count) {
        std::size_t taken = 0;
        for (; taken < count; ++taken) {
            const auto digit = static_cast<unsigned>(bytes[taken] - '0');
            const bool isDigit = digit <= 9;
            if (!isDigit && bytes[taken] != ';') break;
            if (isDigit && value_ >= kLargestValueBeforeDigit) break;
            take(isDigit, isDigit ? int(digit) : 0);
        }
        return taken;
    }

    // The store step's first half: keeps the value being built in the next
    // slot when a digit has come and a slot is free. A parameter without
    // digits is skipped, not defaulted; past ten slots the value keeps
    // building and is never stored. Taken twice, the second does nothing.
    void store() { take(false, 0); }

    void writeBack() const {
        AnsiState.ParamValue = value_;
        AnsiState.ParamCount = count_;
        AnsiState.DigitSeen = digitSeen_;
    }

private:
    // A digit that would pass 1989 ends the sequence and is drawn instead.
    static constexpr int kLargestValueBeforeDigit = 199;
    static constexpr std::size_t kSlotCount = std::tuple_size_v<decltype(AnsiStateRecord::Params)>;

    // A digit builds the value; a separator is the store step. Neither
    // branches on which of the two the byte is: the kept value goes to a
    // slot or to a local that is dropped.
    void take(bool isDigit, int digit) {
        const bool kept =
            !isDigit && count_ >= 0 && count_ < std::int16_t(kSlotCount) && digitSeen_ != 0;
        std::int16_t notKept = 0;
        *(kept ? &AnsiState.Params[std::size_t(count_)] : &notKept) = value_;
        const auto built = static_cast<std::int16_t>(value_ * 10 + digit);
        value_ = isDigit ? built : kept ? std::int16_t{0} : value_;
        digitSeen_ = isDigit ? kAnsiOn : kept ? kAnsiOff : digitSeen_;
        count_ = static_cast<std::int16_t>(count_ + (kept ? 1 : 0));
    }

    std::int16_t value_ = AnsiState.ParamValue;
    std::int16_t count_ = AnsiState.ParamCount;
    std::int16_t digitSeen_ = AnsiState.DigitSeen;
};

// AnsiParameterReader::read with the fields written back.
std::size_t AnsiReadParameters(const std::uint8_t* bytes, std::size_t count);
// The store step: keeps the value being built, if any; yields Params[0],
// read as 1 when it is 0.
std::int16_t AnsiStoreParameter();
