/*
 * Holds the steps the full-screen ANSI viewers share: BeginFullScreenAnsi runs before a viewer
 * prints and EndFullScreenAnsi after it, which prompts through WritePrompt and WaitForEnter. Both
 * calls must be given the same save file so that the screen saved at the start is the one put
 * back.
 */
#include "issue/viewer_steps.h"

#include "ansi/ansi_engine.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/video_bios.h"
#include "screen/screen_save.h"

namespace {

constexpr std::uint8_t kTextMode = 3;
const char* const kContinuePrompt = "Press [ENTER] to continue";

}  // namespace

void BeginFullScreenAnsi(const std::string& saveFile) {
    SaveScreen(saveFile);
    pc::setVideoMode(kTextMode);
    AnsiInit();
    pc::consoleColor(7, 0);
    pc::consoleClear();
    AnsiSetWindow(-1, 1, 1, 80, 25);
    AnsiState.CursorRow = 1;
}

void EndFullScreenAnsi(const std::string& saveFile) {
    AnsiScrollUp();
    pc::consoleColor(7, 0);
    WritePrompt(25, 28, kContinuePrompt);
    WaitForEnter();
    RestoreScreen(saveFile);
}

void WritePrompt(int row, int column, const std::string& text) {
    pc::consoleLocate(row, column);
    pc::consolePrint(text, false);
}

void WaitForEnter() {
    while (pc::waitForKey() != "\r") {
    }
}
