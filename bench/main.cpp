// Runs every benchmark and prints one table.
//   taravelle_bench <source dir> <taravelle binary> [only]
// `only` picks one group: ansi, loader, pixels, output, journey, reader.
#include <cstring>
#include <filesystem>
#include <iostream>

#include "bench/ansi_throughput.h"
#include "bench/figures.h"
#include "bench/journey_output_bytes.h"
#include "bench/pixel_rendering.h"
#include "bench/reader_timing.h"
#include "bench/section_loader_speed.h"
#include "bench/terminal_output_bytes.h"

// Without both paths it prints usage and returns 2; otherwise it returns 0 after printing,
// whatever the figures say.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr
            << "usage: " << argv[0]
            << " <source dir> <taravelle binary> [ansi|loader|pixels|output|journey|reader]\n";
        return 2;
    }
    // Made absolute at once, so a later change of the working directory does not move them.
    const std::filesystem::path sourceDir = std::filesystem::absolute(argv[1]);
    const std::filesystem::path binary = std::filesystem::absolute(argv[2]);
    const char* only = argc > 3 ? argv[3] : nullptr;
    // With no group named, every group runs; an unknown name matches none, and an empty table is
    // printed.
    auto wanted = [&](const char* group) {
        return only == nullptr || std::strcmp(only, group) == 0;
    };

    bench::Figures figures;
    // The groups run in this fixed order and add rows to one table, printed only at the end.
    if (wanted("ansi")) bench::measureAnsiThroughput(sourceDir, figures);
    if (wanted("loader")) bench::measureSectionLoader(figures);
    if (wanted("pixels")) bench::measurePixelRendering(figures);
    if (wanted("output")) bench::measureTerminalOutput(figures);
    if (wanted("journey")) bench::measureJourneyOutput(binary, sourceDir, figures);
    if (wanted("reader")) bench::measureReader(binary, sourceDir, figures);
    figures.print(std::cout);
    return 0;
}
