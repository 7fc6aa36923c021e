#pragma once
// The whole reader on the test host, run the way the real program runs it:
// a fatal error ends in the runtime's report, which waits for a key, and
// the screen save files are removed. Used by the hostile-input tests to see
// what a reader meets when an issue data file is broken.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "virtual_host/test_host.h"
#include "tests/issue/key_wait_camera.h"

namespace hostile {

struct Journey {
    bool endedNormally = false;                      // the closing screen ended the program
    std::optional<std::string> fatal;                // the fatal error's message
    std::string module;                              // and its module
    std::vector<reading_tests::ScreenShot> screens;  // at every key wait
};

// Starts the reader in `t`'s directory and hands it `keys`; when they run
// out before the program ends, the journey ends there. SectionText stays
// as the last load left it.
Journey runReader(testing_host::TestMachine& t, const std::vector<std::uint16_t>& keys);

// Whether a screen shows the article reader's frame (its top row).
bool showsReaderFrame(const reading_tests::ScreenShot& screen);
// Whether any screen of the journey shows the text at that row and column.
bool anyScreenShows(const Journey& journey, int row, int column, const std::string& text);

// A file of `size` bytes of noise from a fixed seed, without CR, Ctrl-Z or
// "~", so that it can hold no line the loader would stop at.
std::string noise(std::size_t size, std::uint32_t seed);

// CR LF ended lines.
std::string lines(std::initializer_list<std::string> text);

}  // namespace hostile
