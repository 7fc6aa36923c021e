/*
 * Counts the bytes the real reader writes to a pty on one fixed journey through the bundled issue,
 * once per terminal profile, and records them against targets and the earlier measurements.
 * journey drives a PtySession: it waits for the start-up screen, then sends one key at a time and
 * waits for the output to go quiet, so a step's bytes are the pieces read since its key. The data
 * files are copied into one temporary folder per process, shared by every profile and removed at
 * the end.
 */
#include "bench/journey_output_bytes.h"

#include <unistd.h>

#include <string>
#include <vector>

#include "bench/pty_session.h"
#include "bench/stopwatch.h"

namespace bench {
namespace {

constexpr std::uint64_t kMs = 1'000'000;
constexpr std::uint64_t kSecond = 1'000 * kMs;
// A step counts as finished once no output arrives for 400 ms; anything later would be counted
// with the next step.
constexpr std::uint64_t kQuietNs = 400 * kMs;
constexpr int kScrolledLines = 8;

const char* const kDown = "\x1b[B";
const char* const kEnter = "\r";
const char* const kEsc = "\x1b";

// What the first measurements found, before the terminal's own
// scrolling, repeats and coalescing (24-bit xterm on a pty).
constexpr const char* kBeforeStartUp = "192 KB";
constexpr const char* kBeforeScrollLine = "about 875 bytes";
constexpr const char* kBeforeClosing = "147 KB";
constexpr const char* kBeforeEsc = "10.9 KB";

struct Profile {
    const char* name;
    PtyTerminal terminal;
    std::size_t startUpTarget;  // 0: none
};

struct JourneyBytes {
    std::size_t startUp = 0;
    std::size_t scrollLine = 0;  // the mean of kScrolledLines
    std::size_t escToPopup = 0;
    std::size_t closingSlide = 0;
};

// `from` is an index of pieces, not bytes, taken before the key was sent; every piece from there
// on is summed.
std::size_t bytesSince(const PtySession& session, std::size_t from) {
    std::size_t total = 0;
    for (std::size_t p = from; p < session.output().size(); ++p)
        total += session.output()[p].bytes.size();
    return total;
}

std::size_t keyBytes(PtySession& session, const char* key) {
    const std::size_t from = session.output().size();
    session.send(key);
    // Allows up to 10 s for the output to go quiet after the key.
    session.readUntilQuiet(kQuietNs, 10 * kSecond);
    return bytesSince(session, from);
}

JourneyBytes journey(const std::filesystem::path& binary, const std::filesystem::path& directory,
                     const PtyTerminal& terminal) {
    JourneyBytes bytes;
    PtySession session(binary, directory, terminal);
    // Start-up is over once some piece holds the menu's "Introduction" text; the quiet wait after
    // it collects the rest of that screen.
    session.readUntil(
        [](const std::vector<OutputPiece>& output) {
            for (const auto& piece : output)
                if (piece.bytes.find("Introduction") != std::string::npos) return true;
            return false;
        },
        10 * kSecond);
    session.readUntilQuiet(kQuietNs, 5 * kSecond);
    // Counted from piece 0, so start-up includes everything written since the session began.
    bytes.startUp = bytesSince(session, 0);
    keyBytes(session, kEnter);  // the introduction pop-up
    keyBytes(session, kEnter);  // the editorial
    std::size_t scrolled = 0;
    for (int i = 0; i < kScrolledLines; ++i) scrolled += keyBytes(session, kDown);
    // Integer mean: 8 lines totalling 1,000 bytes give 125.
    bytes.scrollLine = scrolled / kScrolledLines;
    bytes.escToPopup = keyBytes(session, kEsc);
    keyBytes(session, kEsc);  // the main menu
    const std::size_t from = session.output().size();
    // This Esc ends the program, so instead of a quiet wait the session waits up to 20 s for it to
    // exit; the closing slide is everything read after the key.
    session.send(kEsc);
    session.waitForEnd(20 * kSecond);
    bytes.closingSlide = bytesSince(session, from);
    return bytes;
}

std::string kb(std::size_t bytes) { return format(double(bytes) / 1024.0, 1) + " KB"; }

}  // namespace

void measureJourneyOutput(const std::filesystem::path& binary,
                          const std::filesystem::path& sourceDir, Figures& figures) {
    if (!std::filesystem::exists(sourceDir / "data/TARV1.DAT")) {
        figures.missing("terminal output on a journey", "", "data/TARV1.DAT has not been built");
        return;
    }
    // The process id in the name keeps two benchmark runs at once from sharing a folder.
    const std::filesystem::path directory = std::filesystem::temp_directory_path() /
                                            ("taravelle-bench-journey-" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    // Only the two data files are copied, overwriting any left behind by an earlier run with the
    // same process id.
    for (const char* name : {"TARV1.DAT", "TARV2.DAT"}) {
        std::filesystem::copy_file(sourceDir / "data" / name, directory / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Only the first and third profiles have a start-up target; the second gets its start-up row
    // without one.
    const Profile profiles[] = {
        {"tmux-256color (csr, SU/SD, IL/DL; no REP, ECH or margins)",
         {"tmux-256color"},
         120 * 1024},
        {"xterm-256color without margins (csr, SU/SD, REP, ECH)", {"xterm-256color"}, 0},
        {"xterm-256color answering DECRQM 69 (left and right margins)",
         {"xterm-256color", true},
         60 * 1024},
    };
    for (const Profile& profile : profiles) {
        const JourneyBytes bytes = journey(binary, directory, profile.terminal);
        const std::string on = std::string(", ") + profile.name;
        if (profile.startUpTarget != 0) {
            // kb(120 * 1024) is "120.0 KB", so this target reads "<= 120.0 KB".
            figures.add({"output, start-up to the main menu" + on, kb(bytes.startUp),
                         "<= " + kb(profile.startUpTarget), bytes.startUp <= profile.startUpTarget,
                         std::string("before: ") + kBeforeStartUp});
        } else {
            figures.add({"output, start-up to the main menu" + on, kb(bytes.startUp), "",
                         std::nullopt, std::string("before: ") + kBeforeStartUp});
        }
        // The 250-byte and 15 KB (15,360-byte) targets hold for every profile.
        figures.add(
            {"output, one line of article scroll" + on, std::to_string(bytes.scrollLine) + " bytes",
             "<= 250 bytes", bytes.scrollLine <= 250,
             "mean of " + std::to_string(kScrolledLines) + "; before: " + kBeforeScrollLine});
        figures.add({"output, the closing slide" + on, kb(bytes.closingSlide), "<= 15 KB",
                     bytes.closingSlide <= 15 * 1024, std::string("before: ") + kBeforeClosing});
        figures.add({"output, Esc from an article to its pop-up" + on, kb(bytes.escToPopup), "",
                     std::nullopt, std::string("before: ") + kBeforeEsc});
    }
    std::filesystem::remove_all(directory);
}

}  // namespace bench
