// issue_builder SOURCE_DIR OUT_DIR
//
// Assembles the issue data files named in SOURCE_DIR/MANIFEST into OUT_DIR:
// every section between its two marker lines, CR LF line ends, in manifest
// order.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>

#include "tools/issue_builder/issue_sections.h"
#include "tools/issue_builder/manifest.h"

namespace {

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream input(path, std::ios::binary);
    if (!input) throw std::runtime_error(path.string() + ": cannot read");
    return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: issue_builder SOURCE_DIR OUT_DIR\n";
        return 2;
    }
    // The art check runs on a virtual PC that works in a scratch directory.
    const std::filesystem::path sources = std::filesystem::absolute(argv[1]);
    const std::filesystem::path out = std::filesystem::absolute(argv[2]);
    try {
        std::map<std::string, std::string> files;
        std::vector<std::string> order;
        for (const auto& entry : issue_builder::ParseManifest(ReadBytes(sources / "MANIFEST"))) {
            if (!files.count(entry.dataFile)) order.push_back(entry.dataFile);
            for (const std::string& line :
                 issue_builder::SectionLines(entry, ReadBytes(sources / entry.source)))
                files[entry.dataFile] += line + "\r\n";
        }
        std::filesystem::create_directories(out);
        for (const std::string& name : order) {
            std::ofstream output(out / name, std::ios::binary);
            output << files[name];
            if (!output) throw std::runtime_error((out / name).string() + ": cannot write");
            std::cout << (out / name).string() << ": " << files[name].size() << " bytes\n";
        }
    } catch (const std::exception& error) {
        std::cerr << "issue_builder: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
