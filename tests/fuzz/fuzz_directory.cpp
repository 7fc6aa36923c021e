/*
 * Keeps one temporary working directory for the whole fuzz process. enterFuzzDirectory creates it,
 * changes into it and registers its removal at exit. The other functions work on that same
 * directory, so they rely on enterFuzzDirectory having run first.
 */
#include "tests/fuzz/fuzz_directory.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzzing {

namespace {

std::filesystem::path directory;

// Uses the error_code overloads so removal at exit never throws; it leaves the directory first so
// that removing it does not remove the current folder.
void removeDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
    std::filesystem::remove_all(directory, ignored);
}

bool isIssueFile(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    return name == "TARV1.DAT" || name == "TARV2.DAT";
}

}  // namespace

void enterFuzzDirectory() {
    // Later calls return at once, so the directory and the atexit handler are made only once per
    // process.
    if (!directory.empty()) return;
    std::string pattern =
        (std::filesystem::temp_directory_path() / "taravelle-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    directory = pattern;
    std::filesystem::current_path(directory);
    std::atexit(removeDirectory);
}

void writeFuzzFile(const std::string& name, const std::string& bytes) {
    std::ofstream out(directory / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool screenSaveFileLeft() {
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.path().extension() == ".TMP") return true;
    }
    return false;
}

void removeCreatedFiles() {
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        // Everything but the two issue files goes, folders included.
        if (!isIssueFile(entry.path())) std::filesystem::remove_all(entry.path());
    }
}

}  // namespace fuzzing
