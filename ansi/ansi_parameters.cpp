// Control sequence parameters: the reset at a sequence's start and the store step.
#include <array>

#include "ansi/ansi_engine_steps.h"
#include "ansi/ansi_state.h"

namespace {

constexpr std::int16_t kUnsetParameter = 1;
constexpr std::int16_t kSlotCount = static_cast<std::int16_t>(std::tuple_size_v<decltype(AnsiState.Params)>);

}  // namespace

void AnsiBeginSequence() {
    AnsiState.ParamValue = 0;
    AnsiState.ParamCount = 0;
    AnsiState.DigitSeen = kAnsiOff;
    AnsiState.Params.fill(kUnsetParameter);
}

std::int16_t AnsiStoreParameter() {
    // A parameter without digits is skipped, not defaulted; past ten slots
    // the value keeps building and is never stored.
    if (AnsiState.ParamCount >= 0 && AnsiState.ParamCount < kSlotCount && AnsiState.DigitSeen != 0) {
        AnsiState.Params[static_cast<std::size_t>(AnsiState.ParamCount)] = AnsiState.ParamValue;
        ++AnsiState.ParamCount;
        AnsiState.ParamValue = 0;
        AnsiState.DigitSeen = kAnsiOff;
    }
    return AnsiState.Params[0] == 0 ? std::int16_t{1} : AnsiState.Params[0];
}
