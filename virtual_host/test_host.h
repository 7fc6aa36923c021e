#pragma once
// The virtual host for tests: emulated time runs without sleeping, keys come
// from a script, and the screen can be inspected cell by cell.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/machine.h"

namespace testing_host {

// Thrown when the program waits for a key and the script has none left: the
// way a test stops a program whose loop never ends.
struct ScriptExhausted {};

class TestHost : public pc::Host {
public:
    // A script entry that lets a timed wait run to its end instead of
    // delivering a key.
    static constexpr std::uint16_t kLetTimeOut = 0xFFFF;

    // Keys handed over one at a time, each when the program next waits.
    void scriptKeys(std::initializer_list<std::uint16_t> keys);
    void scriptKey(std::uint16_t key) { script_.push_back(key); }
    std::size_t keysLeft() const { return script_.size(); }

    // Called at every vertical retrace (frame) the emulation passes.
    std::function<void(pc::Machine&)> onFrame;

    int retraces = 0;
    int idleCalls = 0;
    std::vector<int> tones;

    void onVerticalRetrace(pc::Machine& machine) override;
    void onKeyboardIdle(pc::Machine& machine, std::optional<std::uint64_t> deadlineNs) override;
    void onToneStarted(pc::Machine& machine, int frequencyHz) override;

private:
    std::deque<std::uint16_t> script_;
};

// A fresh machine in 80 x 25 colour text mode, made current, with a test host
// and its own empty working directory (removed afterwards).
class TestMachine {
public:
    explicit TestMachine(std::uint8_t videoMode = 3);
    ~TestMachine();
    TestMachine(const TestMachine&) = delete;
    TestMachine& operator=(const TestMachine&) = delete;

    pc::Machine& machine() { return *machine_; }
    TestHost& host() { return host_; }
    const std::filesystem::path& directory() const { return directory_; }

    // Screen inspection on the active page of colour text memory (B800h), 1-based.
    std::uint8_t charAt(int row, int column) const;
    std::uint8_t attrAt(int row, int column) const;
    // The characters of a row, or of part of it, as a byte string.
    std::string rowText(int row, int firstColumn = 1, int lastColumn = 80) const;
    // The whole 4000 bytes of page 0 of colour text memory.
    std::vector<std::uint8_t> screenBytes() const;

    // Writes a file into the working directory.
    void writeFile(const std::string& name, const std::string& bytes) const;
    std::optional<std::string> readFile(const std::string& name) const;
    bool fileExists(const std::string& name) const;

private:
    std::unique_ptr<pc::Machine> machine_;
    TestHost host_;
    std::filesystem::path directory_;
    std::filesystem::path previousDirectory_;
};

// Runs `action` and gives the message of the fatal error it raised, or
// "no error".
std::string fatalMessage(const std::function<void()>& action);

}  // namespace testing_host
