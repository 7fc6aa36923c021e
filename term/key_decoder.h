#pragma once
// Turns the bytes that a terminal sends for key presses into the BIOS
// keyboard words that a PC would queue. Bytes in, words out, with time
// stamps so that a lone Esc can be told from the start of a sequence: when no
// further byte follows an Esc within kLoneEscapeNs, it was the Esc key.
// Sequences that name no key of the PC are swallowed whole; the terminal's
// answers to mode queries (DECRPM) are kept for the host.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace term {

// The terminal's answer to a DECRQM query for a private mode: 0 unknown
// mode, 1 set, 2 reset, 3 permanently set, 4 permanently reset.
struct ModeReport {
    int mode = 0;
    int state = 0;
    bool operator==(const ModeReport&) const = default;
};

class KeyDecoder {
public:
    static constexpr std::uint64_t kLoneEscapeNs = 25'000'000;
    // A sequence cut short (a terminal that stalled) is dropped after this.
    static constexpr std::uint64_t kUnfinishedSequenceNs = 100'000'000;

    // `utf8`: bytes above 7Fh are UTF-8; otherwise they are ISO 8859-1.
    explicit KeyDecoder(bool utf8 = true);

    // Decodes bytes that arrived at `nowNs` (any steady clock), appending
    // the keys that they complete.
    void feed(std::string_view bytes, std::uint64_t nowNs, std::vector<std::uint16_t>& keys);

    // When the pending bytes will be resolved if nothing else arrives.
    std::optional<std::uint64_t> deadline() const;

    // Resolves pending bytes whose deadline has passed: a lone Esc becomes
    // the Esc key; an unfinished sequence is dropped.
    void expire(std::uint64_t nowNs, std::vector<std::uint16_t>& keys);

    // The mode reports decoded since the last call.
    std::vector<ModeReport> takeModeReports();

private:
    enum class State {
        Ground,         // between keys
        Escape,         // after ESC
        Csi,            // after ESC [
        LinuxFunction,  // after ESC [ [ (the Linux console's F1-F5)
        Ss3,            // after ESC O
        Utf8,           // inside a multi-byte character
    };

    void ground(std::uint8_t byte, std::vector<std::uint16_t>& keys);
    void escape(std::uint8_t byte, std::vector<std::uint16_t>& keys);
    void csi(std::uint8_t byte, std::vector<std::uint16_t>& keys);
    void ss3(std::uint8_t byte, std::vector<std::uint16_t>& keys);
    void linuxFunction(std::uint8_t byte, std::vector<std::uint16_t>& keys);
    void utf8(std::uint8_t byte, std::vector<std::uint16_t>& keys);
    void collect(std::uint8_t byte);
    void startUtf8(std::uint8_t byte);
    void typedCodePoint(char32_t codePoint, std::vector<std::uint16_t>& keys);
    void enter(State state);

    bool utf8Input_;
    State state_ = State::Ground;
    std::uint64_t stateSinceNs_ = 0;
    std::uint64_t nowNs_ = 0;
    std::string sequence_;       // parameter and intermediate bytes of a CSI or SS3
    bool overlong_ = false;      // the sequence outgrew any key's
    char32_t codePoint_ = 0;     // UTF-8 character being assembled
    int continuationBytes_ = 0;  // still to come
    std::vector<ModeReport> modeReports_;
};

}  // namespace term
