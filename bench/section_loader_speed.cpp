/*
 * Times how fast the loader finds a section at the very end of a large generated issue file.
 * writeIssue fills a temporary TARV1.DAT with numbered sections to about 100 MB and appends one
 * keyed LAST. measureSectionLoader makes that directory current, installs a new machine and loads
 * LAST three times. It reports megabytes per second only when the expected section text came back.
 */
#include "bench/section_loader_speed.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/stopwatch.h"
#include "issue/load_section.h"
#include "issue/section_text.h"
#include "platform/machine.h"

namespace bench {

namespace {

// 100 MiB, 104,857,600 bytes; the loop stops at the first section that reaches it, so the file
// comes out slightly larger.
constexpr std::size_t kIssueBytes = 100u << 20;
constexpr double kTargetMegabytesPerSecond = 500;

// Articles of 60 lines each, keyed by number, then an interview keyed
// "LAST": the search reads every line of the file before it.
std::size_t writeIssue(const std::filesystem::path& path) {
    std::string article = "Title of a review\r\nSome One\r\n06/01/95\r\n";
    for (int line = 0; line < 60; ++line) {
        article += "A line of an article, about as long as the lines of the issue's own texts.\r\n";
    }
    std::ofstream out(path, std::ios::binary);
    std::size_t written = 0;
    for (int key = 0; written < kIssueBytes; ++key) {
        const std::string marker = "~@~" + std::to_string(key) + "\r\n";
        const std::string section = marker + article + marker;
        out << section;
        written += section.size();
    }
    const std::string last = "~@~LAST\r\n@INTERVIEW@\r\nThe last section\r\n~@~LAST\r\n";
    out << last;
    // The exact number of bytes written, which the rate is computed from.
    return written + last.size();
}

}  // namespace

void measureSectionLoader(Figures& figures) {
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("taravelle-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    const std::filesystem::path previous = std::filesystem::current_path();
    const std::size_t bytes = writeIssue(directory / "TARV1.DAT");
    // The loader runs with the issue's directory as the current path; the previous path is
    // restored before returning.
    std::filesystem::current_path(directory);

    auto machine = std::make_unique<pc::Machine>();
    pc::setCurrentMachine(machine.get());
    std::int16_t count = 0;
    // Three runs and no minimum total time mean exactly three runs, and the fastest counts.
    const double seconds = fastestRunSeconds([&] { LoadSection("LAST", count, 1); }, 3, 0);
    // Loading succeeded only when one section was counted and its text is the interview's line.
    const bool found = count == 1 && SectionText[1] == "The last section";
    ResetSectionState();
    pc::setCurrentMachine(nullptr);

    std::filesystem::current_path(previous);
    std::filesystem::remove_all(directory);
    if (!found) {
        figures.missing("section loader, last section of 100 MB", ">= 500 MB/s",
                        "the section was not loaded");
        return;
    }
    // Decimal megabytes: 105 MB read in 0.2 s gives 525 MB/s.
    const double rate = double(bytes) / 1e6 / seconds;
    figures.add({"section loader, last section of 100 MB", format(rate, 0) + " MB/s", ">= 500 MB/s",
                 rate >= kTargetMegabytesPerSecond, "file in the page cache; best of 3"});
}

}  // namespace bench
