#pragma once
// Steps the full-screen viewers share.
#include <string>

// Saves the screen to `saveFile`, selects the text mode, resets the engine,
// clears the screen in light grey on black and makes the whole screen the
// window with the cursor on row 1, so the first line starts on row 2.
void BeginFullScreenAnsi(const std::string& saveFile);

// Scrolls the art up once more, asks for Enter on row 25, waits for it and
// puts the screen back from `saveFile`.
void EndFullScreenAnsi(const std::string& saveFile);

// Writes `text` at `row`, `column` in the current console colours without a
// line break, so it never scrolls the screen.
void WritePrompt(int row, int column, const std::string& text);

// Waits for a key press that yields the single character 13; every other
// key is read and dropped.
void WaitForEnter();
