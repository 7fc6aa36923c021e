#include "term/key_decoder.h"

#include "platform/key_codes.h"
#include "term/cp437_glyphs.h"

namespace term {
namespace {

constexpr std::uint8_t kEsc = 0x1B;
constexpr std::uint8_t kDel = 0x7F;
constexpr std::uint16_t kShiftTab = 0x0F00;
constexpr std::size_t kLongestSequence = 32;

bool isParameterOrIntermediate(std::uint8_t byte) { return byte >= 0x20 && byte <= 0x3F; }
bool isFinal(std::uint8_t byte) { return byte >= 0x40 && byte <= 0x7E; }
bool isLetter(std::uint8_t byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

// The first number of a parameter string ("1;5" gives 1); 0 when there is none.
int firstParameter(std::string_view parameters) {
    int value = 0;
    for (char c : parameters) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        if (value > 1000) break;
    }
    return value;
}

// CSI n ~: the editing keys and F1-F10 of VT220-style terminals.
std::optional<std::uint16_t> tildeKey(int number) {
    switch (number) {
        case 1:
        case 7: return pc::keys::kHome;
        case 2: return pc::keys::kInsert;
        case 3: return pc::keys::kDelete;
        case 4:
        case 8: return pc::keys::kEnd;
        case 5: return pc::keys::kPageUp;
        case 6: return pc::keys::kPageDown;
        case 11:
        case 12:
        case 13:
        case 14:
        case 15: return pc::keys::functionKey(number - 10);
        case 17:
        case 18:
        case 19:
        case 20:
        case 21: return pc::keys::functionKey(number - 11);
        default: return std::nullopt;
    }
}

// Final bytes shared by the CSI and SS3 forms. Modifiers are ignored: the
// PC's basic keyboard service has no codes for most of them either.
std::optional<std::uint16_t> cursorOrFunctionKey(std::uint8_t final) {
    switch (final) {
        case 'A': return pc::keys::kUp;
        case 'B': return pc::keys::kDown;
        case 'C': return pc::keys::kRight;
        case 'D': return pc::keys::kLeft;
        case 'H': return pc::keys::kHome;
        case 'F': return pc::keys::kEnd;
        case 'P': return pc::keys::functionKey(1);
        case 'Q': return pc::keys::functionKey(2);
        case 'R': return pc::keys::functionKey(3);
        case 'S': return pc::keys::functionKey(4);
        default: return std::nullopt;
    }
}

std::optional<std::uint16_t> csiKey(std::string_view parameters, std::uint8_t final) {
    // Private markers (<, =, >, ?) start mouse and status reports, never keys.
    if (!parameters.empty() && parameters.front() >= '<' && parameters.front() <= '?')
        return std::nullopt;
    if (final == '~') return tildeKey(firstParameter(parameters));
    if (final == 'Z') return kShiftTab;
    return cursorOrFunctionKey(final);
}

// The numeric keypad in application mode: ESC O j ... ESC O y.
constexpr std::string_view kKeypadCharacters = "*+,-./0123456789";

std::optional<std::uint16_t> ss3Key(std::uint8_t final) {
    if (final == 'M') return pc::keys::kEnter;
    if (final >= 'j' && final <= 'y') {
        return pc::keys::forCharacter(static_cast<std::uint8_t>(kKeypadCharacters[final - 'j']));
    }
    return cursorOrFunctionKey(final);
}

// CSI ? mode ; state $ y
std::optional<ModeReport> modeReport(std::string_view parameters, std::uint8_t final) {
    if (final != 'y' || parameters.size() < 4 || parameters.front() != '?' ||
        parameters.back() != '$')
        return std::nullopt;
    parameters = parameters.substr(1, parameters.size() - 2);
    const std::size_t separator = parameters.find(';');
    if (separator == std::string_view::npos) return std::nullopt;
    ModeReport report;
    for (char c : parameters.substr(0, separator)) {
        if (c < '0' || c > '9' || report.mode > 99999) return std::nullopt;
        report.mode = report.mode * 10 + (c - '0');
    }
    const std::string_view state = parameters.substr(separator + 1);
    if (state.size() != 1 || state[0] < '0' || state[0] > '4') return std::nullopt;
    report.state = state[0] - '0';
    return report;
}

void push(std::vector<std::uint16_t>& keys, std::optional<std::uint16_t> key) {
    if (key) keys.push_back(*key);
}

}  // namespace

KeyDecoder::KeyDecoder(bool utf8) : utf8Input_(utf8) {}

void KeyDecoder::enter(State state) {
    state_ = state;
    stateSinceNs_ = nowNs_;
    if (state == State::Csi || state == State::Ss3) {
        sequence_.clear();
        overlong_ = false;
    }
}

void KeyDecoder::feed(std::string_view bytes, std::uint64_t nowNs,
                      std::vector<std::uint16_t>& keys) {
    expire(nowNs, keys);
    nowNs_ = nowNs;
    for (char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        switch (state_) {
            case State::Ground: ground(byte, keys); break;
            case State::Escape: escape(byte, keys); break;
            case State::Csi: csi(byte, keys); break;
            case State::LinuxFunction: linuxFunction(byte, keys); break;
            case State::Ss3: ss3(byte, keys); break;
            case State::Utf8: utf8(byte, keys); break;
        }
    }
}

std::optional<std::uint64_t> KeyDecoder::deadline() const {
    switch (state_) {
        case State::Ground: return std::nullopt;
        case State::Escape: return stateSinceNs_ + kLoneEscapeNs;
        default: return stateSinceNs_ + kUnfinishedSequenceNs;
    }
}

void KeyDecoder::expire(std::uint64_t nowNs, std::vector<std::uint16_t>& keys) {
    const std::optional<std::uint64_t> due = deadline();
    if (!due || nowNs < *due) return;
    if (state_ == State::Escape) keys.push_back(pc::keys::kEsc);
    state_ = State::Ground;
}

void KeyDecoder::ground(std::uint8_t byte, std::vector<std::uint16_t>& keys) {
    switch (byte) {
        case kEsc: enter(State::Escape); break;
        case '\r':
        case '\n': keys.push_back(pc::keys::kEnter); break;  // Enter, whatever ICRNL did
        case kDel:
        case '\b': keys.push_back(pc::keys::kBackspace); break;
        case '\t': keys.push_back(pc::keys::kTab); break;
        default:
            if (byte < 0x80) {
                keys.push_back(pc::keys::forCharacter(byte));
            } else if (utf8Input_) {
                startUtf8(byte);
            } else {
                typedCodePoint(byte, keys);  // ISO 8859-1: the byte is the code point
            }
            break;
    }
}

void KeyDecoder::escape(std::uint8_t byte, std::vector<std::uint16_t>& keys) {
    if (byte == '[') {
        enter(State::Csi);
    } else if (byte == 'O') {
        enter(State::Ss3);
    } else if (byte == kEsc) {
        keys.push_back(pc::keys::kEsc);  // the first of two Escs was a key of its own
        enter(State::Escape);
    } else if (isLetter(byte)) {
        // Alt and a letter: the BIOS gives the letter's scan code, no character.
        keys.push_back(static_cast<std::uint16_t>(pc::keys::forCharacter(byte) & 0xFF00));
        state_ = State::Ground;
    } else if (byte < 0x20 || byte >= 0x80) {
        keys.push_back(pc::keys::kEsc);
        state_ = State::Ground;
        ground(byte, keys);
    } else {
        state_ = State::Ground;  // Alt and a sign: no key of the PC's basic service
    }
}

void KeyDecoder::csi(std::uint8_t byte, std::vector<std::uint16_t>& keys) {
    if (byte == '[' && sequence_.empty()) {
        enter(State::LinuxFunction);
    } else if (isParameterOrIntermediate(byte)) {
        collect(byte);
    } else if (isFinal(byte)) {
        if (!overlong_) {
            push(keys, csiKey(sequence_, byte));
            if (const std::optional<ModeReport> report = modeReport(sequence_, byte))
                modeReports_.push_back(*report);
        }
        state_ = State::Ground;
    } else {
        // A control byte cannot be part of the sequence: it was cut short.
        state_ = State::Ground;
        ground(byte, keys);
    }
}

void KeyDecoder::collect(std::uint8_t byte) {
    // A sequence longer than any key's is no key, but is still swallowed whole.
    if (sequence_.size() < kLongestSequence) {
        sequence_ += static_cast<char>(byte);
    } else {
        overlong_ = true;
    }
}

void KeyDecoder::linuxFunction(std::uint8_t byte, std::vector<std::uint16_t>& keys) {
    if (byte >= 'A' && byte <= 'E') keys.push_back(pc::keys::functionKey(byte - 'A' + 1));
    state_ = State::Ground;
}

void KeyDecoder::ss3(std::uint8_t byte, std::vector<std::uint16_t>& keys) {
    if (byte >= '0' && byte <= '9') {
        collect(byte);  // a modifier that some terminals put here
    } else if (isFinal(byte)) {
        if (!overlong_) push(keys, ss3Key(byte));
        state_ = State::Ground;
    } else {
        state_ = State::Ground;
        ground(byte, keys);
    }
}

void KeyDecoder::startUtf8(std::uint8_t byte) {
    if ((byte & 0xE0) == 0xC0) {
        codePoint_ = byte & 0x1F;
        continuationBytes_ = 1;
    } else if ((byte & 0xF0) == 0xE0) {
        codePoint_ = byte & 0x0F;
        continuationBytes_ = 2;
    } else if ((byte & 0xF8) == 0xF0) {
        codePoint_ = byte & 0x07;
        continuationBytes_ = 3;
    } else {
        return;  // a stray continuation byte or an invalid lead byte
    }
    enter(State::Utf8);
}

void KeyDecoder::utf8(std::uint8_t byte, std::vector<std::uint16_t>& keys) {
    if ((byte & 0xC0) != 0x80) {
        state_ = State::Ground;  // the character was cut short
        ground(byte, keys);
        return;
    }
    codePoint_ = (codePoint_ << 6) | (byte & 0x3F);
    if (--continuationBytes_ > 0) return;
    state_ = State::Ground;
    typedCodePoint(codePoint_, keys);
}

void KeyDecoder::typedCodePoint(char32_t codePoint, std::vector<std::uint16_t>& keys) {
    // A character that the PC keyboard has no key for arrives as an Alt+keypad
    // code would: the character with scan code 0.
    if (const std::optional<std::uint8_t> code = cp437FromCodePoint(codePoint))
        keys.push_back(*code);
}

std::vector<ModeReport> KeyDecoder::takeModeReports() {
    std::vector<ModeReport> reports;
    reports.swap(modeReports_);
    return reports;
}

}  // namespace term
