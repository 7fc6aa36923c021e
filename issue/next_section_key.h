#pragma once
// The key of the section after `key`: its numeric value as the runtime's VAL
// reads it (blanks ignored, a leading number, 0 when there is none), rounded
// to the nearest integer with a half going to the even neighbour, plus 1, in
// decimal. A value outside 16 bits is the fatal "Overflow".
#include <string>

std::string NextSectionKey(const std::string& key);
