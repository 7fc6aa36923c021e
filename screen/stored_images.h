#pragma once
// The four pictures the program carries. Each call gives the address of the
// picture's cells, the form the display operations take.
#include <cstdint>

const std::uint8_t* TitleImage();
const std::uint8_t* MenuBackgroundImage();
const std::uint8_t* InterviewFrameImage();
const std::uint8_t* ReaderFrameImage();
