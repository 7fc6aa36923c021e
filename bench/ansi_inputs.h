#pragma once
// Byte streams for the ANSI engine's throughput: the issue's own art pages,
// art-like text generated to a known mix, and plain text.
#include <filesystem>
#include <string>

namespace bench {

// Repeats `bytes` until the result holds at least `size` bytes.
std::string repeatedTo(const std::string& bytes, std::size_t size);

// Every .ans page under `folder`, one after another, each ended with CR LF.
std::string artPages(const std::filesystem::path& folder);

// Every .txt file under `folder`, LF line ends turned into CR LF.
std::string plainText(const std::filesystem::path& folder);

// Block-character art of `size` bytes: the colours change every one to five
// cells, a cursor move now and then, lines that wrap at the right edge, a
// saved and restored position and an absolute position from time to time.
std::string generatedArt(std::size_t size);

}  // namespace bench
