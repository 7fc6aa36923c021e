/*
 * Runs the reader on a new test machine that has the issue files written into it, under a host
 * that asks a KeyChooser for each key. When the chooser returns nothing, the host throws
 * JourneyStopped out of the program, and runReader returns the screen captured at that wait. A
 * normal end returns the final screen, and a fatal end becomes ReaderFailed.
 */
#include "tools/screenshots/reader_journey.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/machine.h"
#include "reader/run_reader.h"

namespace screenshots {

namespace {

// Thrown out of the program at the wait where the chooser stopped.
struct JourneyStopped {};

class SteeredHost : public testing_host::TestHost {
public:
    explicit SteeredHost(const KeyChooser& choose) : choose_(choose) {}

    pc::ScreenFrame lastScreen;

    void onKeyboardIdle(pc::Machine& machine, std::optional<std::uint64_t> deadlineNs) override {
        // The screen is captured before the chooser is asked, so lastScreen is exactly what the
        // chooser saw when it stopped the run.
        lastScreen = pc::captureScreen(machine);
        const std::optional<std::uint16_t> key = choose_(lastScreen);
        if (!key) throw JourneyStopped{};
        // The chosen key is queued with scriptKey before the base host's wait runs.
        scriptKey(*key);
        TestHost::onKeyboardIdle(machine, deadlineNs);
    }

private:
    // choose_ is held by reference, so the chooser must outlive the host. It does inside
    // runReader.
    const KeyChooser& choose_;
};

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

std::optional<IssueFiles> readIssueFiles(const std::string& directory, std::string& error) {
    IssueFiles issue;
    // Each pair points at the IssueFiles member that its file fills. The first file that cannot be
    // read ends the loop and is named in error.
    for (auto [name, bytes] :
         {std::pair{"TARV1.DAT", &issue.tarv1}, std::pair{"TARV2.DAT", &issue.tarv2}}) {
        const std::filesystem::path path = std::filesystem::path(directory) / name;
        std::optional<std::string> content = readFile(path);
        if (!content) {
            error = "cannot read " + path.string();
            return std::nullopt;
        }
        *bytes = std::move(*content);
    }
    return issue;
}

pc::ScreenFrame runReader(const IssueFiles& issue, const KeyChooser& choose) {
    testing_host::TestMachine t;
    t.writeFile("TARV1.DAT", issue.tarv1);
    t.writeFile("TARV2.DAT", issue.tarv2);
    SteeredHost host(choose);
    try {
        const ReaderOutcome outcome = RunReader(t.machine(), host);
        if (outcome.end == ReaderEnd::FatalError)
            throw ReaderFailed{outcome.fatalMessage + " in module " + outcome.fatalModule};
        return pc::captureScreen(t.machine());
    } catch (const JourneyStopped&) {
        return host.lastScreen;
    }
}

KeyChooser pressKeys(std::vector<std::uint16_t> keys) {
    // The queue is shared so that all copies of the chooser take keys from the same sequence.
    auto queue = std::make_shared<std::deque<std::uint16_t>>(keys.begin(), keys.end());
    return [queue](const pc::ScreenFrame&) -> std::optional<std::uint16_t> {
        if (queue->empty()) return std::nullopt;
        const std::uint16_t key = queue->front();
        queue->pop_front();
        return key;
    };
}

// Only the cells are compared, so frames whose cells match count as the same page even if their
// other fields differ.
bool sameCells(const pc::ScreenFrame& a, const pc::ScreenFrame& b) { return a.cells == b.cells; }

}  // namespace screenshots
