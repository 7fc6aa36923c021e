/*
 * TestHost answers the emulation's callbacks: it counts retraces and idle waits, records tones,
 * and feeds scripted keys whenever the program waits. TestMachine wires a Machine to that host,
 * makes it current, and runs it inside a private temporary directory that its destructor removes.
 * The screen helpers read colour text memory directly, two bytes per cell: the character, then the
 * attribute.
 */
#include "virtual_host/test_host.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "platform/bios_data_area.h"
#include "platform/fatal_error.h"
#include "platform/keyboard.h"
#include "platform/video_bios.h"

namespace testing_host {

void TestHost::scriptKeys(std::initializer_list<std::uint16_t> keys) {
    for (std::uint16_t key : keys) script_.push_back(key);
}

void TestHost::onVerticalRetrace(pc::Machine& machine) {
    ++retraces;
    if (onFrame) onFrame(machine);
}

void TestHost::onKeyboardIdle(pc::Machine& machine, std::optional<std::uint64_t> deadlineNs) {
    ++idleCalls;
    // A kLetTimeOut entry is consumed without delivering a key; the wait runs to its deadline, or
    // returns at once if it has none.
    if (!script_.empty() && script_.front() == kLetTimeOut) {
        script_.pop_front();
        if (deadlineNs) pc::advanceClockTo(machine, *deadlineNs);
        return;
    }
    if (!script_.empty()) {
        pc::pushKey(script_.front());
        script_.pop_front();
        return;
    }
    // With the script empty, a timed wait still ends by moving the clock; only an untimed wait
    // throws.
    if (deadlineNs) {
        pc::advanceClockTo(machine, *deadlineNs);
        return;
    }
    throw ScriptExhausted{};
}

void TestHost::onToneStarted(pc::Machine&, int frequencyHz) { tones.push_back(frequencyHz); }

TestMachine::TestMachine(std::uint8_t videoMode) : machine_(std::make_unique<pc::Machine>()) {
    static std::atomic<int> counter{0};
    previousDirectory_ = std::filesystem::current_path();
    // The pid and a per-process counter keep directories apart across test processes and across
    // machines within one process.
    directory_ = std::filesystem::temp_directory_path() /
                 ("taravelle-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
    std::filesystem::current_path(directory_);
    machine_->host = &host_;
    pc::setCurrentMachine(machine_.get());
    if (videoMode != 3) pc::setVideoMode(videoMode);
}

TestMachine::~TestMachine() {
    // The error_code overloads keep the destructor from throwing; the old working directory is
    // restored before the test directory is removed.
    pc::setCurrentMachine(nullptr);
    std::error_code ignored;
    std::filesystem::current_path(previousDirectory_, ignored);
    std::filesystem::remove_all(directory_, ignored);
}

std::uint8_t TestMachine::charAt(int row, int column) const {
    // Row 2, column 1 gives offset (80 + 0) * 2 = 160; the attribute is the byte after it.
    return machine_->memory.read8(pc::kColourTextSegment,
                                  std::uint16_t(((row - 1) * 80 + column - 1) * 2));
}

std::uint8_t TestMachine::attrAt(int row, int column) const {
    return machine_->memory.read8(pc::kColourTextSegment,
                                  std::uint16_t(((row - 1) * 80 + column - 1) * 2 + 1));
}

std::string TestMachine::rowText(int row, int firstColumn, int lastColumn) const {
    std::string text;
    for (int c = firstColumn; c <= lastColumn; ++c) text += static_cast<char>(charAt(row, c));
    return text;
}

std::vector<std::uint8_t> TestMachine::screenBytes() const {
    std::vector<std::uint8_t> bytes(4000);
    for (std::uint16_t i = 0; i < 4000; ++i)
        bytes[i] = machine_->memory.read8(pc::kColourTextSegment, i);
    return bytes;
}

void TestMachine::writeFile(const std::string& name, const std::string& bytes) const {
    std::ofstream out(directory_ / name, std::ios::binary);
    out << bytes;
}

std::optional<std::string> TestMachine::readFile(const std::string& name) const {
    std::ifstream in(directory_ / name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool TestMachine::fileExists(const std::string& name) const {
    return std::filesystem::exists(directory_ / name);
}

std::string fatalMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const pc::FatalError& error) {
        return error.message();
    }
    return "no error";
}

}  // namespace testing_host
