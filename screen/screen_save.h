#pragma once
// Screen save files: every pop-up and viewer saves the whole text screen
// before it draws and puts it back (deleting the file) before it returns.
#include <string>

// Writes "<name>": marker FDh, segment B800h, offset 0, length 4000, then
// the 4000 bytes of page 0 of colour text memory.
void SaveScreen(const std::string& name);
// Loads the file into the memory its header names, then deletes it.
void RestoreScreen(const std::string& name);
