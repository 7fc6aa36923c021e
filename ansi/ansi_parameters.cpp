/*
 * Resets and fills a control sequence's parameter fields in AnsiState; reading and storing each go
 * through an AnsiParameterReader whose locals are written back at once.
 */
#include "ansi/ansi_parameters.h"

#include "ansi/ansi_state.h"

namespace {

constexpr std::int16_t kUnsetParameter = 1;

}  // namespace

void AnsiBeginSequence() {
    AnsiState.ParamValue = 0;
    AnsiState.ParamCount = 0;
    AnsiState.DigitSeen = kAnsiOff;
    // Slots never stored read as 1, so a missing parameter counts as one.
    AnsiState.Params.fill(kUnsetParameter);
}

std::size_t AnsiReadParameters(const std::uint8_t* bytes, std::size_t count) {
    AnsiParameterReader reader;
    const std::size_t taken = reader.read(bytes, count);
    reader.writeBack();
    return taken;
}

std::int16_t AnsiStoreParameter() {
    AnsiParameterReader reader;
    reader.store();
    reader.writeBack();
    return AnsiState.Params[0] == 0 ? std::int16_t{1} : AnsiState.Params[0];
}
