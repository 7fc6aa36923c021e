#pragma once
// The name of an issue data file in the current directory.
#include <cstdint>
#include <string>

// "TARV", the file number in decimal with no blanks, ".DAT": "TARV1.DAT".
std::string IssueFileName(std::int16_t fileNumber);
