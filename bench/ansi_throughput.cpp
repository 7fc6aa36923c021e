/*
 * Times the ANSI engine and libvterm on the same streams: the issue's art pages, generated art and
 * plain text, each stretched to kInputBytes. Each input adds two rows: the engine's rate against
 * an absolute target, and its ratio to libvterm's rate against kTargetRatio. When a source folder
 * yields no bytes, a missing row is recorded instead.
 */
#include "bench/ansi_throughput.h"

#include <memory>
#include <string>

#include "ansi/ansi_engine.h"
#include "bench/ansi_inputs.h"
#include "bench/stopwatch.h"
#include "platform/machine.h"
#include "replay/virtual_terminal.h"

namespace bench {

namespace {

// 4u << 20 is 4,194,304 bytes; it is reported as 4.2 MB because the rate and the note divide by
// 1e6.
constexpr std::size_t kInputBytes = 4u << 20;
constexpr double kTargetMegabytesPerSecond = 300;
constexpr double kTargetRatio = 4;

double megabytesPerSecond(std::size_t bytes, double seconds) {
    return double(bytes) / 1e6 / seconds;
}

double engineSeconds(const std::string& bytes) {
    // The engine's calls run against the machine set here. It is unset after timing, before the
    // unique_ptr frees it on return.
    auto machine = std::make_unique<pc::Machine>();
    pc::setCurrentMachine(machine.get());
    const double seconds = fastestRunSeconds([&] {
        // The reset, init and window calls sit inside the timed run, so every repeat starts from
        // the same engine state and pays for that start.
        ResetAnsiState();
        AnsiInit();
        AnsiSetWindow(-1, 1, 1, 80, 25);
        AnsiPrint(bytes);
    });
    pc::setCurrentMachine(nullptr);
    return seconds;
}

// libvterm with its screen layer, as a terminal emulator runs it. It reads
// UTF-8 (its 8-bit mode crashes on these bytes), so each code page 437 byte
// above 127 is a malformed sequence that it shows as one U+FFFD cell.
double vtermSeconds(const std::string& bytes) {
    term_testing::VirtualTerminal terminal(25, 80);
    return fastestRunSeconds([&] {
        // Reset inside the timed run, as the engine is, so both sides pay for starting over.
        terminal.reset();
        terminal.write(bytes);
    });
}

void measureOne(const std::string& name, const std::string& bytes, Figures& figures) {
    const double ours = megabytesPerSecond(bytes.size(), engineSeconds(bytes));
    const double theirs = megabytesPerSecond(bytes.size(), vtermSeconds(bytes));
    // Example: 4,194,304 bytes in 0.01 s is 419 MB/s, which meets the 300 MB/s target.
    figures.add({"ANSI engine, " + name, format(ours, 0) + " MB/s", ">= 300 MB/s",
                 ours >= kTargetMegabytesPerSecond,
                 format(double(bytes.size()) / 1e6, 1) + " MB into an 80 x 25 window"});
    // With libvterm at 100 MB/s, 419 / 100 prints 4.2x and meets the ratio of 4.
    figures.add({"ANSI engine / libvterm, " + name, format(ours / theirs, 1) + "x", ">= 4x",
                 ours / theirs >= kTargetRatio,
                 "libvterm with its screen layer: " + format(theirs, 0) + " MB/s"});
}

}  // namespace

void measureAnsiThroughput(const std::filesystem::path& sourceDir, Figures& figures) {
    const std::string art = artPages(sourceDir / "data/src/TARV2");
    // Empty when the folder has no .ans files or only empty ones; there would be nothing to time,
    // so a missing row stands in its place.
    if (art.empty()) {
        figures.missing("ANSI engine, issue art pages", ">= 300 MB/s",
                        "no art pages under data/src/TARV2");
    } else {
        measureOne("issue art pages", repeatedTo(art, kInputBytes), figures);
    }
    measureOne("generated art", generatedArt(kInputBytes), figures);
    const std::string text = plainText(sourceDir / "data/src/TARV1");
    if (text.empty()) {
        figures.missing("ANSI engine, plain text", ">= 300 MB/s", "no texts under data/src/TARV1");
    } else {
        measureOne("plain text", repeatedTo(text, kInputBytes), figures);
    }
}

}  // namespace bench
