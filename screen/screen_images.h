#pragma once
// The image display module: copies stored 80-column pictures into text video
// memory. A picture is handed over as the address of its cells; its header
// (width, height, byte length as little-endian words) lies just before.
#include <cstdint>

// Copies a picture's cells, each as one snow-free write on colour adapters.
void ShowImage(const std::uint8_t* image, std::int16_t screenOffset);
// Copies only characters (one byte a cell); the attributes on screen stay.
void ShowImageChars(const std::uint8_t* image, std::int16_t screenOffset);
// Decodes a run-length packed picture stream.
void ShowPackedImage(const std::uint8_t* packed, std::int16_t screenOffset);
// Stores offset 0 and the segment of text video memory (segment in the high word).
void GetVideoPointer(std::uint32_t& pointer);
