// picture_builder: turns a picture source (three text layers: characters,
// foreground and background colours) into a stored 80 x 25 picture file.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/picture_builder/picture_bytes.h"
#include "tools/picture_builder/picture_source.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture_builder SOURCE.txt OUTPUT.bin\n");
        return 2;
    }
    const std::string sourcePath = argv[1];
    const std::string outputPath = argv[2];
    std::ifstream in(sourcePath, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "picture_builder: cannot read %s\n", sourcePath.c_str());
        return 1;
    }
    std::ostringstream text;
    // The file is read as raw bytes. The parser itself drops CR line ends and trailing blanks.
    text << in.rdbuf();

    picture_builder::SourceError error;
    // On failure there is no picture, and error holds the first fault found; parsing stops there.
    const auto picture = picture_builder::parsePictureSource(text.str(), error);
    if (!picture) {
        // Errors print as path:line: message, and the line is 0 when a layer has the wrong number
        // of rows.
        std::fprintf(stderr, "%s:%d: %s\n", sourcePath.c_str(), error.line, error.message.c_str());
        return 1;
    }
    const auto bytes = picture_builder::pictureBytes(*picture);
    std::ofstream out(outputPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Flushing and then testing the stream covers both a failed open and a failed write, because
    // either one leaves the stream failed.
    if (!out.flush()) {
        std::fprintf(stderr, "picture_builder: cannot write %s\n", outputPath.c_str());
        return 1;
    }
    return 0;
}
