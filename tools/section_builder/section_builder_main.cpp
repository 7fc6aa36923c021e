// section_builder IN.ANS OUT.TXT [SCREEN.BIN]
//
// Writes the body of an ANSI art section (CR LF lines, without the markers
// and the kind item) that the reader's viewer draws exactly as IN.ANS shows
// on an 80-column ANSI screen, and checks that by drawing both. SCREEN.BIN,
// when given, receives the 4000 bytes of the screen as the viewer leaves it
// (screen_png renders it).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "tools/section_builder/art_section.h"
#include "tools/section_builder/engine_screens.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: section_builder IN.ANS OUT.TXT [SCREEN.BIN]\n";
        return 2;
    }
    // The virtual PC works in a scratch directory of its own.
    const std::filesystem::path in = std::filesystem::absolute(argv[1]);
    const std::filesystem::path out = std::filesystem::absolute(argv[2]);
    const std::filesystem::path screenFile =
        argc == 4 ? std::filesystem::absolute(argv[3]) : std::filesystem::path();
    std::ifstream input(in, std::ios::binary);
    if (!input) {
        std::cerr << in.string() << ": cannot read\n";
        return 1;
    }
    const std::string bytes{std::istreambuf_iterator<char>(input),
                            std::istreambuf_iterator<char>()};
    const section_builder::ArtSection section = section_builder::BuildArtSection(bytes);
    std::ofstream output(out, std::ios::binary);
    for (const std::string& line : section.fileLines) output << line << "\r\n";
    if (!output) {
        std::cerr << out.string() << ": cannot write\n";
        return 1;
    }
    if (!screenFile.empty()) {
        const std::vector<std::uint8_t> screen =
            section_builder::DrawSectionScreen(section.fileLines);
        std::ofstream(screenFile, std::ios::binary)
            .write(reinterpret_cast<const char*>(screen.data()), std::streamsize(screen.size()));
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
