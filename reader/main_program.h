#pragma once
// The reader's main program: start-up, the main menu and the closing screen.

// Runs from start-up to the closing screen; ends by pc::endProgram(). Hosts
// run it through RunReader (run_reader.h), which resets and cleans up.
void RunMainProgram();
// Slides the screen away, prints the closing line and ends the program.
[[noreturn]] void ShowClosingScreen();
