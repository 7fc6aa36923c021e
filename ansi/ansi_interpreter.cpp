#include "ansi/ansi_interpreter.h"

#include "ansi/ansi_cells.h"
#include "ansi/ansi_cursor_debt.h"
#include "ansi/ansi_parameters.h"
#include "ansi/ansi_sgr.h"
#include "ansi/ansi_state.h"
#include "ansi/ansi_window.h"

#include <algorithm>

#include "platform/speaker.h"

namespace {

constexpr std::uint8_t kBell = 7;
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kTab = 9;
constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kFormFeed = 12;
constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kShiftOut = 14;  // Ctrl-N: closes a music string
constexpr std::uint8_t kEscape = 27;

constexpr int kBellFrequencyHz = 3140;
constexpr double kBellTicks = 1.25;  // about 70 ms
constexpr int kTabWidth = 8;
void endSequence() {
    AnsiState.ParseState = kAnsiGround;
    AnsiState.MusicState = kAnsiNoMusic;
}

void moveCursorTo(int row, int column) {
    AnsiState.CursorRow = static_cast<std::int16_t>(row);
    AnsiState.CursorCol = static_cast<std::int16_t>(column);
    AnsiClipCursorToWindow();
    AnsiUpdateCursor();
}

void moveCursorBy(int rows, int columns) {
    moveCursorTo(AnsiState.CursorRow + rows, AnsiState.CursorCol + columns);
}

void handleGround(std::uint8_t ch) {
    switch (ch) {
        case kEscape: AnsiState.ParseState = kAnsiEscape; break;
        case kFormFeed:
            AnsiState.Attr = kAnsiNormalAttr;
            AnsiClearWindow();
            break;
        case kCarriageReturn:
            AnsiState.CursorCol = AnsiState.WinLeft;
            AnsiUpdateCursor();
            break;
        case kLineFeed:  // the column stays
            AnsiAdvanceRow();
            AnsiUpdateCursor();
            break;
        case kBackspace:  // moves only; nothing is erased
            if (AnsiState.CursorCol > AnsiState.WinLeft) {
                --AnsiState.CursorCol;
                AnsiUpdateCursor();
            }
            break;
        case kTab: {  // stops every 8 absolute screen columns: 1-7 to 8, 8-15 to 16
            const int stop = (AnsiState.CursorCol / kTabWidth) * kTabWidth + kTabWidth;
            AnsiState.CursorCol =
                static_cast<std::int16_t>(std::min<int>(stop, AnsiState.WinRight));
            AnsiUpdateCursor();
            break;
        }
        case kBell:               // sounds on while interpretation goes on
            AnsiPayCursorDebt();  // the tone starts at once and is heard
            pc::speakerTone(kBellFrequencyHz, kBellTicks);
            break;
        default:  // every other byte, control codes included, is a character
            AnsiDrawByte(ch);
            break;
    }
}

void beginSequence() {
    AnsiState.ParseState = kAnsiSequence;
    AnsiState.MusicState = kAnsiNoMusic;
    AnsiBeginSequence();
}

void handleEscape(std::uint8_t ch) {
    if (ch == '[') {
        beginSequence();
        return;
    }
    // The ESC vanishes; the byte is taken as if none had come.
    AnsiState.ParseState = kAnsiGround;
    handleGround(ch);
}

// Digits and ";". A digit that would pass 1989 ends the sequence and is
// drawn instead.
void handleParameterByte(std::uint8_t ch) {
    if (AnsiReadParameters(&ch, 1) == 1) return;
    endSequence();
    handleGround(ch);
}

void cursorPosition() {
    const int row = AnsiStoreParameter();
    const int column = AnsiState.Params[1] == 0 ? 1 : AnsiState.Params[1];
    moveCursorTo(row + AnsiState.WinTop - 1, column + AnsiState.WinLeft - 1);
}

// A music string (ESC [ M F ... Ctrl-N) is swallowed, never played or shown.
void handleMusic(std::uint8_t ch) {
    if (AnsiState.MusicState == kAnsiAfterM) {
        if (ch == 'F') {
            AnsiState.MusicState = kAnsiInMusic;
            return;
        }
        endSequence();  // the "M" is dropped
        handleGround(ch);
        return;
    }
    if (ch == kShiftOut) {
        endSequence();
    } else if (ch == kEscape) {
        endSequence();
        handleGround(ch);
    }
}

void handleSequence(std::uint8_t ch) {
    if (AnsiState.MusicState == kAnsiAfterM || AnsiState.MusicState == kAnsiInMusic) {
        handleMusic(ch);
        return;
    }
    if ((ch >= '0' && ch <= '9') || ch == ';') {
        handleParameterByte(ch);
        return;
    }
    if (ch == 'M') {  // may open a music string
        AnsiState.MusicState = kAnsiAfterM;
        return;
    }
    endSequence();
    switch (ch) {
        case 'H':  // CUP: cursor position, counted from the window's corner
        case 'f': cursorPosition(); break;
        case 'A':  // CUU: cursor up
            moveCursorBy(-AnsiStoreParameter(), 0);
            break;
        case 'B':  // CUD: cursor down
            moveCursorBy(AnsiStoreParameter(), 0);
            break;
        case 'C':  // CUF: cursor forward
            moveCursorBy(0, AnsiStoreParameter());
            break;
        case 'D':  // CUB: cursor back
            moveCursorBy(0, -AnsiStoreParameter());
            break;
        case 's':  // save cursor position
            AnsiState.SavedCol = AnsiState.CursorCol;
            AnsiState.SavedRow = AnsiState.CursorRow;
            break;
        case 'u':  // restore cursor position
            moveCursorTo(AnsiState.SavedRow, AnsiState.SavedCol);
            break;
        case 'J':  // ED: the screen is deliberately left as it is
        case 'n':  // DSR: there is no one to report to
            break;
        case 'K':  // EL: always from the cursor to the window's right edge
            AnsiEraseToRightEdge();
            break;
        case 'm':  // SGR
            AnsiSelectGraphicRendition();
            break;
        default:  // not recognised: shown, or acted on when a control character
            handleGround(ch);
            break;
    }
}

// One byte, with the engine known to be initialised.
void interpret(std::uint8_t ch) {
    switch (AnsiState.ParseState) {
        case kAnsiEscape: handleEscape(ch); break;
        case kAnsiSequence: handleSequence(ch); break;
        default:  // ground, or a value written from outside: start from ground
            AnsiState.ParseState = kAnsiGround;
            handleGround(ch);
            break;
    }
}

// The digits and separators of a sequence and, when "m" ends them, the SGR
// itself: art's commonest sequence, its fields kept in locals from its first
// digit to its colour.
std::size_t takeParameters(const std::uint8_t* bytes, std::size_t count) {
    AnsiParameterReader reader;
    const std::size_t taken = reader.read(bytes, count);
    if (taken == count || bytes[taken] != 'm') {
        reader.writeBack();
        return taken;
    }
    reader.store();
    reader.writeBack();
    endSequence();
    AnsiApplyRenditions();
    return taken + 1;
}

// What the dispatch would do byte by byte, taken in larger steps: a run of
// plain text, an ESC [ that opens a sequence, the sequence's digits and
// separators with an "m" that ends them. Stops before the first byte that
// needs the dispatch (another final letter, a control character, a lone
// ESC) and returns how many it took.
std::size_t takeInBulk(const std::uint8_t* bytes, std::size_t count) {
    std::size_t taken = 0;
    if (AnsiState.ParseState == kAnsiGround && AnsiIsPlainByte(bytes[0])) {
        taken = AnsiDrawPlainRun(bytes, count);
    }
    if (AnsiState.ParseState == kAnsiGround && count - taken >= 2 && bytes[taken] == kEscape &&
        bytes[taken + 1] == '[') {
        beginSequence();
        taken += 2;
    }
    if (AnsiState.ParseState == kAnsiSequence && AnsiState.MusicState == kAnsiNoMusic) {
        taken += takeParameters(bytes + taken, count - taken);
    }
    return taken;
}

}  // namespace

void AnsiWriteChar(std::int16_t ch) {
    AnsiEnsureInitialised();
    const AnsiCursorDebtScope run;
    interpret(static_cast<std::uint8_t>(ch));
}

void AnsiPrint(const std::string& text) {
    AnsiEnsureInitialised();
    const AnsiCursorDebtScope run;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const std::size_t size = text.size();
    std::size_t next = 0;
    while (next < size) {
        const std::size_t taken = takeInBulk(bytes + next, size - next);
        if (taken == 0) interpret(bytes[next++]);
        next += taken;
    }
}
