/*
 * Builds the byte streams the ANSI throughput benchmark feeds in. Pages and texts are read whole
 * from one folder in sorted name order, art is generated from a fixed-seed generator, and
 * repeatedTo stretches a short input to the measured size. The sort and the fixed seed keep the
 * bytes the same from run to run, so figures from different runs compare.
 */
#include "bench/ansi_inputs.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace bench {

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string, not an
// error.
std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::filesystem::path> filesEndingIn(const std::filesystem::path& folder,
                                                 const std::string& extension) {
    std::vector<std::filesystem::path> paths;
    // Only the folder's direct entries are seen, and the constructor throws if the folder does not
    // exist; the iteration order is unspecified, hence the sort.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == extension) paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// A small deterministic generator, so every run measures the same bytes.
class Lcg {
public:
    // Gives a value in [0, below), so below must not be zero; shifting by 33 keeps only the
    // state's high bits.
    std::uint32_t next(std::uint32_t below) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::uint32_t>(state_ >> 33) % below;
    }

private:
    std::uint64_t state_ = 0x5eed;
};

}  // namespace

// Only whole copies are added, so the result can pass size by up to bytes.size() - 1: 10 bytes
// stretched to 25 give 30. Empty input returns empty instead of looping forever.
std::string repeatedTo(const std::string& bytes, std::size_t size) {
    std::string out;
    if (bytes.empty()) return out;
    out.reserve(size + bytes.size());
    while (out.size() < size) out += bytes;
    return out;
}

std::string artPages(const std::filesystem::path& folder) {
    std::string out;
    for (const auto& path : filesEndingIn(folder, ".ans")) out += fileBytes(path) + "\r\n";
    return out;
}

std::string plainText(const std::filesystem::path& folder) {
    std::string out;
    for (const auto& path : filesEndingIn(folder, ".txt")) {
        for (const char c : fileBytes(path)) {
            // A CR goes before every LF, so a file already in CR LF comes out as CR CR LF.
            if (c == '\n') out += '\r';
            out += c;
        }
    }
    return out;
}

std::string generatedArt(std::size_t size) {
    static const char* const kPens[] = {"0;30;44", "1;37", "0;34", "1;36;40", "44",
                                        "0;31;47", "1;33", "5;35", "7",       "0"};
    static const unsigned char kBlocks[] = {0xB0, 0xB1, 0xB2, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF, ' '};
    Lcg random;
    std::string out;
    out.reserve(size + 64);
    // Each round adds at most one cursor event, then always a colour change and one to five cells.
    // Out of 100 draws, 4 give a forward move, 1 a saved and restored upward move, 1 an absolute
    // position and 2 a line end; the other 92 add no event.
    while (out.size() < size) {
        const std::uint32_t event = random.next(100);
        if (event < 4) {
            out += "\x1b[" + std::to_string(1 + random.next(6)) + "C";
        } else if (event < 5) {
            out += "\x1b[s\x1b[" + std::to_string(1 + random.next(3)) + "A\x1b[u";
        } else if (event < 6) {
            // Rows 1 to 25 and columns 1 to 80 keep the jump inside the 80 x 25 window.
            out += "\x1b[" + std::to_string(1 + random.next(25)) + ";" +
                   std::to_string(1 + random.next(80)) + "H";
        } else if (event < 8) {
            out += "\r\n";
        }
        // A round is at most 25 bytes (a 10-byte saved move, a 10-byte pen, 5 cells), so the
        // result stays under size + 25, inside the reserve.
        out += "\x1b[";
        out += kPens[random.next(std::size(kPens))];
        out += 'm';
        const std::uint32_t cells = 1 + random.next(5);
        for (std::uint32_t i = 0; i < cells; ++i)
            out += static_cast<char>(kBlocks[random.next(std::size(kBlocks))]);
    }
    return out;
}

}  // namespace bench
