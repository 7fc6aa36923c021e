#pragma once
// Checks shared by the frame writer's tests: what a terminal that was sent
// the writer's output must show for an emulated frame, cell for cell.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/screen_frame.h"
#include "term/colour_tier.h"
#include "replay/virtual_terminal.h"

namespace term_testing::frame_checks {

constexpr int kRows = pc::ScreenFrame::kRows;
constexpr int kColumns = pc::ScreenFrame::kColumns;

// A frame with the colours that a freshly set-up VGA gives the text colours.
pc::ScreenFrame vgaFrame();
pc::ScreenFrame::Cell& cellAt(pc::ScreenFrame& frame, int row, int column);
std::u32string decodeUtf8(std::string_view bytes);
// A frame that uses every code and every attribute, scattered so that
// neighbours differ.
pc::ScreenFrame mixedFrame(std::uint32_t seed);

// The terminal shows the frame at (top, left), judged from the attribute
// bytes' meaning on a colour VGA.
void expectScreenShows(const VirtualTerminal& terminal, const pc::ScreenFrame& frame,
                       term::ColourTier tier, bool blinkOn, int top = 0, int left = 0);
// Two terminals look the same: a blank cell's foreground colour shows nowhere.
void expectSameTerminal(const VirtualTerminal& a, const VirtualTerminal& b);

}  // namespace term_testing::frame_checks
