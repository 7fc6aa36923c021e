#pragma once
// The PC speaker as the program uses it: tones of a frequency and a length.
#include <cstdint>

namespace pc {

// A tone of `frequencyHz` for `ticks` system-timer ticks. The caller goes on
// at once; a tone asked for while another sounds starts when that one ends.
void speakerTone(int frequencyHz, double ticks);

// Starts the queued tones whose time has come (called as the clock moves).
struct Machine;
void updateSpeaker(Machine& machine);

}  // namespace pc
