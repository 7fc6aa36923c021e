// libFuzzer target for the section loader on arbitrary issue data files,
// with the viewers it opens driven by scripted keys.
//
// Input: the key (byte 0), the file number (byte 1: 2 now and then, a file
// that is not there), four keys for the viewers (bytes 2-5), then the file.
// A load either returns with the screen put back, no screen save file left
// and SectionText consistent with the count, or ends in one of the fatal
// errors a broken file may cause.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ansi/ansi_state.h"
#include "issue/load_section.h"
#include "issue/section_file.h"
#include "issue/section_text.h"
#include "platform/bios_data_area.h"
#include "platform/fatal_error.h"
#include "platform/host.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "screen/menu_config.h"
#include "tests/fuzz/fuzz_directory.h"

namespace {

constexpr std::size_t kHeaderBytes = 6;
constexpr int kMostKeyWaits = 64;
constexpr std::uint16_t kScreenBytes = 4000;

struct Stop {};

void check(bool holds) {
    if (!holds) std::abort();
}

// Hands over the scripted keys, then Esc and Enter in turn (which leave the
// article reader and the art viewer), and gives up after a while.
class ScriptedKeys : public pc::Host {
public:
    explicit ScriptedKeys(std::vector<std::uint16_t> keys) : keys_(std::move(keys)) {}

    void onVerticalRetrace(pc::Machine&) override {}
    void onToneStarted(pc::Machine&, int) override {}
    void onKeyboardIdle(pc::Machine& machine, std::optional<std::uint64_t> deadlineNs) override {
        if (deadlineNs) {
            pc::advanceClockTo(machine, *deadlineNs);
            return;
        }
        if (waits_ == kMostKeyWaits) throw Stop{};
        const std::size_t n = std::size_t(waits_++);
        pc::pushKey(n < keys_.size() ? keys_[n] : (n % 2 == 0 ? pc::keys::kEsc : pc::keys::kEnter));
    }

private:
    std::vector<std::uint16_t> keys_;
    int waits_ = 0;
};

std::uint16_t keyFor(std::uint8_t byte) {
    static const std::uint16_t kKeys[] = {pc::keys::kUp,
                                          pc::keys::kDown,
                                          pc::keys::kEnter,
                                          pc::keys::kEsc,
                                          pc::keys::forCharacter('H'),
                                          pc::keys::kPageDown};
    return kKeys[byte % std::size(kKeys)];
}

std::vector<std::uint8_t> screenBytes(const pc::Machine& machine) {
    std::vector<std::uint8_t> bytes(kScreenBytes);
    for (std::uint16_t i = 0; i < kScreenBytes; ++i)
        bytes[i] = machine.memory.read8(pc::kColourTextSegment, i);
    return bytes;
}

// A screen that a viewer could not put back by accident.
void paintScreen(pc::Machine& machine) {
    for (std::uint16_t i = 0; i < kScreenBytes; ++i) {
        machine.memory.write8(pc::kColourTextSegment, i, static_cast<std::uint8_t>(i * 7 + 3));
    }
}

void checkSectionText(std::int16_t count) {
    check(count >= -1 && count <= std::int16_t(kSectionTextEntries));
    // Entry count + 1 may hold an interview's closing marker; nothing above.
    const std::size_t lastUsed = count < 0 ? 0 : std::size_t(count) + 1;
    for (std::size_t i = lastUsed + 1; i <= kSectionTextEntries; ++i) check(SectionText[i].empty());
}

bool expectedFatal(const std::string& message) {
    return message == "Input past end of file" || message == "File not found";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHeaderBytes) return 0;
    fuzzing::enterFuzzDirectory();
    fuzzing::removeCreatedFiles();
    fuzzing::writeFuzzFile(
        "TARV1.DAT",
        std::string(reinterpret_cast<const char*>(data + kHeaderBytes), size - kHeaderBytes));
    const std::string key(1, static_cast<char>('1' + data[0] % 9));
    const std::int16_t fileNumber = data[1] % 8 == 7 ? 2 : 1;
    ScriptedKeys host({keyFor(data[2]), keyFor(data[3]), keyFor(data[4]), keyFor(data[5])});

    auto machine = std::make_unique<pc::Machine>();
    machine->host = &host;
    pc::setCurrentMachine(machine.get());
    ResetSectionState();
    ResetAnsiState();
    ResetShellState();
    SetMenuConfig();
    paintScreen(*machine);
    const std::vector<std::uint8_t> before = screenBytes(*machine);

    try {
        LoadSection(key, SectionLineCount, fileNumber);
        checkSectionText(SectionLineCount);
        check(screenBytes(*machine) == before);
        check(!fuzzing::screenSaveFileLeft());
    } catch (const pc::FatalError& error) {
        check(expectedFatal(error.message()));
    } catch (const Stop&) {
    }
    ResetSectionState();
    pc::setCurrentMachine(nullptr);
    return 0;
}
