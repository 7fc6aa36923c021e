// section_builder IN.ANS OUT.TXT
//
// Writes the body of an ANSI art section (CR LF lines, without the markers
// and the kind item) that the reader's viewer draws exactly as IN.ANS shows
// on an 80-column ANSI screen, and checks that by drawing both.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "tools/section_builder/art_section.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: section_builder IN.ANS OUT.TXT\n";
        return 2;
    }
    // The virtual PC works in a scratch directory of its own.
    const std::filesystem::path in = std::filesystem::absolute(argv[1]);
    const std::filesystem::path out = std::filesystem::absolute(argv[2]);
    std::ifstream input(in, std::ios::binary);
    if (!input) {
        std::cerr << in.string() << ": cannot read\n";
        return 1;
    }
    const std::string bytes{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    const section_builder::ArtSection section = section_builder::BuildArtSection(bytes);
    std::ofstream output(out, std::ios::binary);
    for (const std::string& line : section.fileLines) output << line << "\r\n";
    if (!output) {
        std::cerr << out.string() << ": cannot write\n";
        return 1;
    }
    if (!section.differingRows.empty()) {
        std::cerr << in.string() << ": the viewer draws rows";
        for (int row : section.differingRows) std::cerr << ' ' << row;
        std::cerr << " differently from the picture\n";
        return 1;
    }
    std::cout << out.string() << ": " << section.fileLines.size() << " lines, drawn exactly\n";
    return 0;
}
