/*
 * Helpers behind the hostile-input tests. runReader queues a key script on a KeyWaitCamera, runs
 * the whole reader and turns its outcome into a Journey that holds every screen shot. The other
 * helpers search those shots or build input bytes: CR-LF ended lines and seeded noise.
 */
#include "tests/issue/hostile_journey.h"

#include "reader/run_reader.h"
#include "screen/stored_images.h"

namespace hostile {

Journey runReader(testing_host::TestMachine& t, const std::vector<std::uint16_t>& keys) {
    reading_tests::KeyWaitCamera camera(t.machine());
    t.machine().host = &t.host();
    for (const std::uint16_t key : keys) camera.scriptKey(key);
    Journey journey;
    try {
        const ReaderOutcome outcome = RunReader(t.machine(), camera);
        journey.endedNormally = outcome.end == ReaderEnd::Closed;
        if (outcome.end == ReaderEnd::FatalError) {
            journey.fatal = outcome.fatalMessage;
            journey.module = outcome.fatalModule;
        }
    } catch (const testing_host::ScriptExhausted&) {
    }
    // The shots are kept in every case, so a test can inspect screens even from a journey cut
    // short.
    journey.screens = std::move(camera.shots);
    return journey;
}

bool showsReaderFrame(const reading_tests::ScreenShot& screen) {
    const std::uint8_t* frame = ReaderFrameImage();
    for (int column = 1; column <= 80; ++column) {
        // The frame image stores character and attribute pairs, so (column - 1) * 2 picks the
        // character byte; attributes are not compared.
        if (screen.charAt(1, column) != frame[(column - 1) * 2]) return false;
    }
    return true;
}

bool anyScreenShows(const Journey& journey, int row, int column, const std::string& text) {
    for (const auto& screen : journey.screens) {
        // The column range is inclusive: a 37-character text at column 43 is compared against
        // columns 43 to 79.
        if (screen.rowText(row, column, column + int(text.size()) - 1) == text) return true;
    }
    return false;
}

std::string noise(std::size_t size, std::uint32_t seed) {
    std::string bytes;
    bytes.reserve(size);
    std::uint32_t state = seed;
    while (bytes.size() < size) {
        // A linear congruential step; only the top byte is kept because the low bits of such a
        // generator repeat with short periods. Rejected bytes mean more steps than size are taken.
        state = state * 1664525u + 1013904223u;
        const auto byte = static_cast<char>(state >> 24);
        if (byte != '\r' && byte != '\x1a' && byte != '~') bytes += byte;
    }
    return bytes;
}

std::string lines(std::initializer_list<std::string> text) {
    std::string joined;
    for (const std::string& line : text) joined += line + "\r\n";
    return joined;
}

}  // namespace hostile
