// Control sequence parameters: the reset at a sequence's start, reading digits and separators, and the store step.
#include <array>

#include "ansi/ansi_engine_steps.h"
#include "ansi/ansi_state.h"

namespace {

constexpr std::int16_t kUnsetParameter = 1;
constexpr std::size_t kSlotCount = std::tuple_size_v<decltype(AnsiState.Params)>;
// A digit arriving while the value is this or more would pass 1989: it ends
// the sequence and is drawn instead.
constexpr int kLargestValueBeforeDigit = 199;

// The parameter fields, held in locals while a run of digits and separators
// goes by and written back once. Art changes colour every few cells, with
// digits and separators in no order a branch predictor learns, so a byte is
// taken without branching on which of the two it is.
class ParameterReader {
public:
    bool wouldOverflow() const { return value_ >= kLargestValueBeforeDigit; }

    // A digit builds the value; a separator is the store step: it keeps the
    // value in the next slot when a digit has come and a slot is free, so a
    // parameter without digits is skipped, not defaulted, and past ten slots
    // the value keeps building and is never stored.
    void take(bool isDigit, int digit) {
        const bool kept = !isDigit && count_ >= 0 && count_ < std::int16_t(kSlotCount) && digitSeen_ != 0;
        std::int16_t notKept = 0;
        *(kept ? &AnsiState.Params[std::size_t(count_)] : &notKept) = value_;
        const auto built = static_cast<std::int16_t>(value_ * 10 + digit);
        value_ = isDigit ? built : kept ? std::int16_t{0} : value_;
        digitSeen_ = isDigit ? kAnsiOn : kept ? kAnsiOff : digitSeen_;
        count_ = static_cast<std::int16_t>(count_ + (kept ? 1 : 0));
    }

    void writeBack() const {
        AnsiState.ParamValue = value_;
        AnsiState.ParamCount = count_;
        AnsiState.DigitSeen = digitSeen_;
    }

private:
    std::int16_t value_ = AnsiState.ParamValue;
    std::int16_t count_ = AnsiState.ParamCount;
    std::int16_t digitSeen_ = AnsiState.DigitSeen;
};

}  // namespace

void AnsiBeginSequence() {
    AnsiState.ParamValue = 0;
    AnsiState.ParamCount = 0;
    AnsiState.DigitSeen = kAnsiOff;
    AnsiState.Params.fill(kUnsetParameter);
}

std::size_t AnsiReadParameters(const std::uint8_t* bytes, std::size_t count) {
    ParameterReader reader;
    std::size_t taken = 0;
    for (; taken < count; ++taken) {
        const auto digit = static_cast<unsigned>(bytes[taken] - '0');
        const bool isDigit = digit <= 9;
        if (!isDigit && bytes[taken] != ';') break;
        if (isDigit && reader.wouldOverflow()) break;
        reader.take(isDigit, isDigit ? int(digit) : 0);
    }
    reader.writeBack();
    return taken;
}

std::int16_t AnsiStoreParameter() {
    ParameterReader reader;
    reader.take(false, 0);
    reader.writeBack();
    return AnsiState.Params[0] == 0 ? std::int16_t{1} : AnsiState.Params[0];
}
