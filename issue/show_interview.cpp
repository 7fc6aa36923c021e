// The interview viewer: section 7 in its frame, a page at a time.
#include <cstdint>

#include "ansi/ansi_engine.h"
#include "issue/ansi_viewers.h"
#include "issue/viewer_steps.h"
#include "issue/load_section.h"
#include "issue/section_text.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/video_bios.h"
#include "screen/screen_images.h"
#include "screen/screen_save.h"
#include "screen/stored_images.h"

namespace {

const char* const kSaveFile = "INTE.TMP";
const char* const kMorePrompt = "[ENTER]=More, [ESC]=Exit";
const char* const kClosingPrompt = "Press Enter to Continue";
constexpr int kPromptRow = 24;
constexpr int kPromptColumn = 3;
constexpr int kPromptFore = 1;
constexpr int kPromptBack = 7;

void writeInterviewPrompt(const std::string& text) {
    pc::consoleColor(kPromptFore, kPromptBack);
    WritePrompt(kPromptRow, kPromptColumn, text);
}

// The page pause: true to go on (Enter), false to leave at once (Esc).
bool pauseForMore() {
    writeInterviewPrompt(kMorePrompt);
    for (;;) {
        const std::string key = pc::waitForKey();
        if (key == "\r") break;
        if (key == "\x1b") return false;
    }
    writeInterviewPrompt(std::string(std::string(kMorePrompt).size(), ' '));
    return true;
}

}  // namespace

void ShowInterview() {
    SaveScreen(kSaveFile);
    pc::setVideoMode(3);
    AnsiInit();
    pc::consoleColor(7, 0);
    pc::consoleClear();
    LoadSection("7", SectionLineCount, 1);
    ShowImage(InterviewFrameImage(), 0);
    AnsiSetWindow(-1, 1, 4, 80, 22);
    AnsiState.CursorRow = 3;

    // The first page is the window's 19 rows; each later page scrolls the
    // previous page's last line to the top and adds 18 below it.
    std::int16_t PageLines = 4;
    std::int16_t PageLimit = 23;
    for (int i = 1; i <= SectionLineCount; ++i) {
        AnsiStartLine();
        AnsiPrint(SectionTextEntry(i));
        ++PageLines;
        if (PageLines == PageLimit) {
            PageLimit = 22;
            if (!pauseForMore()) {
                RestoreScreen(kSaveFile);
                return;
            }
            PageLines = 4;
        }
    }
    writeInterviewPrompt(kClosingPrompt);
    WaitForEnter();
    RestoreScreen(kSaveFile);
}
