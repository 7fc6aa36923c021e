/*
 * Measures the reader binary from outside through PtySession and adds each result to figures
 * beside an emulated run of the same keys. measureReader prepares a temporary directory and runs
 * the emulated journey. It then drives sessions through start-up, the main menu, pop-ups and a
 * blinking page, timing key-to-frame latency, idle CPU and peak memory. measureSlowLinks repeats
 * parts of this on throttled terminals. titleAndCurtain finds the title pause and the curtain in
 * both live and emulated frames, so the pace figures compare like with like.
 */
#include "bench/reader_timing.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "bench/emulated_frames.h"
#include "bench/frame_replay.h"
#include "bench/pty_session.h"
#include "bench/stopwatch.h"
#include "platform/key_codes.h"

namespace bench {

namespace {

constexpr std::uint64_t kMs = 1'000'000;
constexpr std::uint64_t kSecond = 1'000 * kMs;
// Key-driven steps wait for this much silence to decide the reader has settled.
constexpr std::uint64_t kQuietNs =
    400 * kMs;  // no output for this long: the reader waits for a key
constexpr std::uint64_t kIdleSpanNs = 10 * kSecond;
constexpr int kStarts = 3;
// 21 alternating moves starting with Down are 11 Downs and 10 Ups, a net single step down.
constexpr int kKeyMoves = 21;  // odd: ends on the second entry
constexpr int kPopupOpenings = 9;

const char* const kDown = "\x1b[B";
const char* const kUp = "\x1b[A";
const char* const kEnter = "\r";
const char* const kEsc = "\x1b";

// The first file, and a second one whose first page blinks.
std::filesystem::path prepareDirectory(const std::filesystem::path& sourceDir) {
    // Named after this process's id, so benchmark runs going at the same time use separate
    // directories.
    const std::filesystem::path directory = std::filesystem::temp_directory_path() /
                                            ("taravelle-bench-reader-" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    std::filesystem::copy_file(sourceDir / "data/TARV1.DAT", directory / "TARV1.DAT",
                               std::filesystem::copy_options::overwrite_existing);
    // The section is framed by the same marker line before and after, the form the loader
    // benchmark also generates.
    std::ofstream(directory / "TARV2.DAT", std::ios::binary)
        << "~@~1\r\n@ANSI@\r\n\x1b[1;33mSteady \x1b[5;31mBLINKING\x1b[0m steady\r\n~@~1\r\n";
    return directory;
}

double ms(std::uint64_t ns) { return double(ns) / double(kMs); }

// Takes a copy, so the caller's order is kept; for an even count it returns the upper middle, e.g.
// {1, 2, 3, 4} gives 3.
std::uint64_t median(std::vector<std::uint64_t> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The title pause is the longest stillness before the curtain; the curtain
// runs over the frames that show one of its screens after that.
struct TitleAndCurtain {
    bool found = false;
    std::uint64_t titleShownNs = 0;  // the frame showing the whole title, from the first frame
    std::uint64_t pauseNs = 0;       // to the first curtain frame
    std::uint64_t curtainNs = 0;     // from the first to the last curtain frame
};

TitleAndCurtain titleAndCurtain(const std::vector<Frame>& frames,
                                const std::set<std::string>& curtain) {
    TitleAndCurtain result;
    std::size_t gapAfter = 0;
    std::uint64_t widest = 0;
    // Only gaps whose earlier frame lies within 5 s of the first frame count; the strict
    // comparison keeps the earliest of equal gaps.
    for (std::size_t i = 0; i + 1 < frames.size() && frames[i].ns < frames[0].ns + 5 * kSecond;
         ++i) {
        if (frames[i + 1].ns - frames[i].ns > widest) {
            widest = frames[i + 1].ns - frames[i].ns;
            gapAfter = i;
        }
    }
    std::size_t last = gapAfter;
    // Curtain frames must follow the gap without a break; the first frame whose text is not a
    // curtain screen ends the run.
    for (std::size_t j = gapAfter + 1; j < frames.size() && curtain.count(frames[j].text) != 0; ++j)
        last = j;
    // Not found when there are fewer than two frames, every gap is zero, or no curtain frame
    // directly follows the widest gap. Example: frames at 0, 100, 2100, 2150 and 2200 ms, the last
    // three curtain screens, give title 100, pause 2000 and curtain 100 ms.
    if (widest == 0 || last == gapAfter) return result;
    result.found = true;
    result.titleShownNs = frames[gapAfter].ns - frames[0].ns;
    result.pauseNs = widest;
    result.curtainNs = frames[last].ns - frames[gapAfter + 1].ns;
    return result;
}

void addPace(Figures& figures, const std::string& name, std::uint64_t realNs,
             std::uint64_t emulatedNs, const std::string& how) {
    // 1,050 ms real against 1,000 emulated gives 1.05 and passes; an emulated time of zero gives
    // ratio 0 and a failure.
    const double ratio = emulatedNs == 0 ? 0 : double(realNs) / double(emulatedNs);
    figures.add({"pace, " + name,
                 format(ms(realNs), 1) + " ms real / " + format(ms(emulatedNs), 1) + " ms emulated",
                 "within 10 %", emulatedNs != 0 && ratio >= 0.9 && ratio <= 1.1,
                 "ratio " + format(ratio, 3) + "; " + how});
}

bool menuShown(const std::vector<OutputPiece>& output) {
    for (const auto& piece : output) {
        // The text is matched inside each piece separately.
        if (piece.bytes.find("Introduction") != std::string::npos) return true;
    }
    return false;
}

struct Start {
    std::uint64_t firstFrameNs = 0;
    TitleAndCurtain pace;
};

// From exec to the main menu waiting for a key.
Start startToMenu(PtySession& session, const std::set<std::string>& curtain) {
    Start start;
    session.readUntil(
        [](const auto& output) { return pieceEndingFirstFrame(output, 0).has_value(); },
        5 * kSecond);
    if (const std::optional<std::size_t> first = pieceEndingFirstFrame(session.output(), 0)) {
        // Measured from startNs, which precedes the fork; when no frame end came, the field stays
        // 0, which callers treat as no result.
        start.firstFrameNs = session.output()[*first].wallNs - session.startNs();
    }
    session.readUntil(menuShown, 10 * kSecond);
    // Lets the menu's drawing finish, so the replayed frames cover everything up to the wait for a
    // key.
    session.readUntilQuiet(kQuietNs, 5 * kSecond);
    start.pace = titleAndCurtain(replayFrames(session.output()), curtain);
    return start;
}

// Share of a core the reader uses over `spanNs` while nobody types; its
// output (blinking cells) is read all the while.
double idleCpuPercent(PtySession& session, std::uint64_t spanNs) {
    const std::uint64_t cpuBefore = session.cpuNs();
    const std::uint64_t wallBefore = wallNs();
    // readUntilQuiet can return before the span is over, so it is called again with whatever
    // remains until the wall clock has covered spanNs.
    for (std::uint64_t passed = 0; passed < spanNs; passed = wallNs() - wallBefore) {
        session.readUntilQuiet(spanNs - passed, spanNs - passed);
    }
    // CPU time over wall time: 50 ms of CPU in 10 s of wall time is 0.5 %.
    return 100.0 * double(session.cpuNs() - cpuBefore) / double(wallNs() - wallBefore);
}

// From `keys` written to the pty to the last byte of the frame that ends
// the output they cause (the reader waiting for the next key).
std::uint64_t keyToLastFrame(PtySession& session, const char* keys, std::size_t* bytes = nullptr) {
    const std::size_t from = session.output().size();
    const std::uint64_t sent = wallNs();
    session.send(keys);
    session.readUntilQuiet(kQuietNs, 5 * kSecond);
    std::uint64_t last = 0;
    std::size_t total = 0;
    // The last piece holding a frame end wins, so the result is the time to the frame that
    // finished the burst, or 0 when none came.
    for (std::size_t p = from; p < session.output().size(); ++p) {
        if (session.output()[p].bytes.find(kFrameEnd) != std::string::npos)
            last = session.output()[p].wallNs - sent;
        total += session.output()[p].bytes.size();
    }
    if (bytes != nullptr) *bytes = total;
    return last;
}

// Down and Up in turn: from the key written to the pty to the last byte of
// the frame that shows the move.
std::vector<std::uint64_t> highlightMoves(PtySession& session, std::size_t& bytes) {
    std::vector<std::uint64_t> latencies;
    for (int i = 0; i < kKeyMoves; ++i) {
        const std::size_t from = session.output().size();
        const std::uint64_t sent = wallNs();
        // Even passes send Down, odd ones Up.
        session.send(i % 2 == 0 ? kDown : kUp);
        session.readUntil(
            [&](const auto& output) { return pieceEndingFirstFrame(output, from).has_value(); },
            kSecond);
        const std::optional<std::size_t> frameEnd = pieceEndingFirstFrame(session.output(), from);
        // A move with no frame end within 1 s gives no sample.
        if (!frameEnd) continue;
        latencies.push_back(session.output()[*frameEnd].wallNs - sent);
        // Drains the rest of this move's output, so none of it is taken for the next move's frame.
        session.readUntilQuiet(50 * kMs, kSecond);
        // Reset on each move, so the caller receives the byte count of the last move only.
        bytes = 0;
        for (std::size_t p = from; p < session.output().size(); ++p)
            bytes += session.output()[p].bytes.size();
    }
    return latencies;
}

void measureStarts(const std::filesystem::path& binary, const std::filesystem::path& directory,
                   const EmulatedRun& emulated, const std::set<std::string>& curtain,
                   Figures& figures, const PtyTerminal& terminal = {},
                   const std::string& link = "") {
    std::vector<std::uint64_t> firstFrames;
    std::vector<std::uint64_t> titles;
    std::vector<std::uint64_t> pauses;
    std::vector<std::uint64_t> curtains;
    for (int i = 0; i < kStarts; ++i) {
        // A new process on each pass, so every pass measures a full start-up.
        PtySession session(binary, directory, terminal);
        const Start start = startToMenu(session, curtain);
        // Esc from the main menu, then up to 10 s for the process to end before the next start.
        session.send(kEsc);
        session.waitForEnd(10 * kSecond);
        // A start with no first frame is left out of that median, and one whose title and curtain
        // were not recognised is left out of the pace medians.
        if (start.firstFrameNs != 0) firstFrames.push_back(start.firstFrameNs);
        if (!start.pace.found) continue;
        titles.push_back(start.firstFrameNs + start.pace.titleShownNs);
        pauses.push_back(start.pace.pauseNs);
        curtains.push_back(start.pace.curtainNs);
    }
    const std::uint64_t firstFrame = median(firstFrames);
    // Only the unthrottled run reports start-up to the first frame; throttled runs carry the link
    // in their labels instead.
    if (link.empty())
        figures.add(
            {"start-up to the first frame (median of " + std::to_string(firstFrames.size()) + ")",
             format(ms(firstFrame), 1) + " ms", "<= 30 ms",
             !firstFrames.empty() && firstFrame <= 30 * kMs,
             "exec to the first frame's last byte read"});
    // The same search over the emulated frames gives the reference durations.
    const TitleAndCurtain virtualRun = titleAndCurtain(emulated.frames, curtain);
    if (titles.empty() || !virtualRun.found) {
        figures.missing("pace, title pause and curtain", "within 10 %",
                        "the title or the curtain was not recognised");
        return;
    }
    figures.add({"start-up to the whole title picture" + link,
                 format(ms(median(titles)), 1) + " ms", "", std::nullopt,
                 "its snow-free writes take " + format(ms(virtualRun.titleShownNs), 1) +
                     " ms of emulated time"});
    addPace(figures, "title pause" + link, median(pauses), virtualRun.pauseNs,
            "title shown to the curtain's first frame; median of " + std::to_string(pauses.size()));
    addPace(figures, "curtain" + link, median(curtains), virtualRun.curtainNs,
            "its first to its last frame; median of " + std::to_string(curtains.size()));
}

constexpr std::uint64_t kOneMbit = 1'000'000;
constexpr std::uint64_t kModem = 56'000;
constexpr int kScrolledLines = 6;

// Over a link of 1 Mbit/s: the animations keep their pace, keys their
// answers. Over a 56 kbit/s modem: the article reader still follows the
// keys, and the terminal ends on the emulated screen.
void measureSlowLinks(const std::filesystem::path& binary, const std::filesystem::path& directory,
                      const EmulatedRun& emulated, const std::set<std::string>& curtain,
                      Figures& figures) {
    // Only the bit rate is set; term and leftRightMargins keep their defaults.
    const PtyTerminal megabit{.bitsPerSecond = kOneMbit};
    measureStarts(binary, directory, emulated, curtain, figures, megabit, " at 1 Mbit/s");
    {
        PtySession session(binary, directory, megabit);
        startToMenu(session, curtain);
        std::size_t moveBytes = 0;
        // Leaves the highlight one entry down, as in measureReader, so Enter below opens the same
        // pop-up.
        const std::vector<std::uint64_t> moves = highlightMoves(session, moveBytes);
        figures.add({"key to screen at 1 Mbit/s, highlight move (median of " +
                         std::to_string(moves.size()) + ")",
                     format(ms(median(moves)), 2) + " ms", "<= 50 ms",
                     !moves.empty() && median(moves) <= 50 * kMs, "as above, over the link"});
        std::vector<std::uint64_t> openings;
        for (int i = 0; i < 5; ++i) {
            openings.push_back(keyToLastFrame(session, kEnter));
            keyToLastFrame(session, kEsc);
        }
        // The emulated journey is Down then Enter, and the gap between its second and third
        // recorded waits is used as the emulated opening; fewer than three waits give 0, which
        // addPace reports as a failure.
        const std::uint64_t emulatedOpening =
            emulated.waitNs.size() >= 3 ? emulated.waitNs[2] - emulated.waitNs[1] : 0;
        addPace(figures, "5-row pop-up at 1 Mbit/s, key to finished window", median(openings),
                emulatedOpening, "the explosion and the bevel; median of 5");
    }

    // The editorial, scrolled a few lines at once, at modem speed.
    std::vector<std::uint16_t> keys = {pc::keys::kEnter, pc::keys::kEnter};
    for (int i = 0; i < kScrolledLines; ++i) keys.push_back(pc::keys::kDown);
    // The same keys on the emulated clock; its last frame is the screen the throttled terminal
    // must end on.
    const EmulatedRun scrolled = runEmulated(directory, keys);
    PtySession session(binary, directory, PtyTerminal{.bitsPerSecond = kModem});
    const std::uint64_t started = wallNs();
    startToMenu(session, curtain);
    const std::uint64_t menuNs = wallNs() - started;
    keyToLastFrame(session, kEnter);
    keyToLastFrame(session, kEnter);
    const std::uint64_t sent = wallNs();
    // All six keys go out together, while the link may still be carrying earlier output.
    for (int i = 0; i < kScrolledLines; ++i) session.send(kDown);
    session.readUntilQuiet(kQuietNs, 30 * kSecond);
    // readUntilQuiet returns only after kQuietNs of silence, so that silence is subtracted to
    // leave the time from the keys to the last output.
    const std::uint64_t settled = wallNs() - sent - kQuietNs;
    const std::vector<Frame> frames = replayFrames(session.output());
    // Empty replays on either side count as a different screen.
    const bool same = !frames.empty() && !scrolled.frames.empty() &&
                      frames.back().text == scrolled.frames.back().text;
    figures.add({"56 kbit/s: " + std::to_string(kScrolledLines) +
                     " article lines scrolled, keys to the final screen",
                 format(ms(settled), 0) + " ms", "final screen = emulated", same,
                 std::string(same ? "the same screen" : "a different screen") +
                     "; start-up to the main menu took " + format(ms(menuNs), 0) + " ms"});
    // Three Esc presses, then up to 60 s for the end, since the throttled link carries whatever
    // the reader still writes.
    session.send(kEsc);
    session.send(kEsc);
    session.send(kEsc);
    session.waitForEnd(60 * kSecond);
}

}  // namespace

void measureReader(const std::filesystem::path& binary, const std::filesystem::path& sourceDir,
                   Figures& figures) {
    // Without the built data file nothing can run, so the whole group is reported missing.
    if (!std::filesystem::exists(sourceDir / "data/TARV1.DAT")) {
        figures.missing("reader on a pseudo-terminal", "", "data/TARV1.DAT has not been built");
        return;
    }
    const std::filesystem::path directory = prepareDirectory(sourceDir);
    // The same journey on the emulated clock alone: up to the reviews
    // pop-up (Down, Enter), waiting there.
    const EmulatedRun emulated = runEmulated(directory, {pc::keys::kDown, pc::keys::kEnter});
    const std::set<std::string> curtain = curtainScreens();
    measureStarts(binary, directory, emulated, curtain, figures);

    // One session serves every step below, so their order decides where the highlight and the open
    // pop-ups are.
    PtySession session(binary, directory);
    startToMenu(session, curtain);
    // Measured on the settled menu, with no keys sent.
    const double idleMenu = idleCpuPercent(session, kIdleSpanNs);
    figures.add({"idle CPU in the main menu, 10 s", format(idleMenu, 2) + " %", "<= 0.5 %",
                 idleMenu <= 0.5, "user and system time in 10 ms ticks"});

    std::size_t moveBytes = 0;
    const std::vector<std::uint64_t> moves = highlightMoves(session, moveBytes);
    figures.add(
        {"key to screen, main-menu highlight move (median of " + std::to_string(moves.size()) + ")",
         format(ms(median(moves)), 2) + " ms", "<= 5 ms",
         !moves.empty() && median(moves) <= 5 * kMs,
         "key written to the pty to the frame's last byte read; " + std::to_string(moveBytes) +
             " bytes for a move"});

    // The reviews pop-up, opened and closed again: an odd number of moves
    // starting with Down left the highlight on it.
    std::vector<std::uint64_t> openings;
    for (int i = 0; i < kPopupOpenings; ++i) {
        openings.push_back(keyToLastFrame(session, kEnter));
        keyToLastFrame(session, kEsc);
    }
    const std::uint64_t emulatedOpening =
        emulated.waitNs.size() >= 3 ? emulated.waitNs[2] - emulated.waitNs[1] : 0;
    addPace(figures, "5-row pop-up (reviews), key to finished window", median(openings),
            emulatedOpening,
            "the explosion and the bevel; median of " + std::to_string(openings.size()));

    // The top-five pop-up's first page, which blinks.
    keyToLastFrame(session, kDown);
    keyToLastFrame(session, kEnter);
    session.send(kEnter);
    // Output is never quiet for 200 ms here, so this normally ends at its 2 s limit.
    session.readUntilQuiet(200 * kMs, 2 * kSecond);  // the blinking keeps the output going
    const double idleBlink = idleCpuPercent(session, kIdleSpanNs);
    figures.add({"idle CPU with blinking cells on screen, 10 s", format(idleBlink, 2) + " %",
                 "<= 2 %", idleBlink <= 2.0, "an ANSI page with ESC[5m"});

    keyToLastFrame(session, kEnter);
    keyToLastFrame(session, kEsc);
    session.send(kEsc);
    // Peak resident memory in kilobytes; 8 * 1024 KB is the 8 MB limit below.
    const std::optional<long> peakKb = session.waitForEnd(10 * kSecond);
    if (peakKb) {
        figures.add({"peak resident memory", format(double(*peakKb) / 1024.0, 1) + " MB", "<= 8 MB",
                     *peakKb <= 8 * 1024, "menu, pop-ups and an art page"});
    } else {
        figures.missing("peak resident memory", "<= 8 MB", "the reader did not end");
    }
    // Runs after the unthrottled session has ended and before the directory is removed, since it
    // starts its own sessions there.
    measureSlowLinks(binary, directory, emulated, curtain, figures);
    std::filesystem::remove_all(directory);
}

}  // namespace bench
