#include "issue/section_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/dos_files.h"
#include "platform/fatal_error.h"

namespace {

constexpr std::uint16_t kBlockBytes = 32768;
constexpr std::uint8_t kCR = 13;
constexpr std::uint8_t kLF = 10;
constexpr std::uint8_t kCtrlZ = 26;
constexpr std::uint8_t kQuote = 34;
constexpr std::uint8_t kComma = 44;
constexpr std::uint8_t kSpace = 32;

// The buffer holds the file as the runtime sees it: byte 0 already dropped
// and nothing from the first Ctrl-Z on, so the readers only scan.
struct SectionFileState {
    bool open = false;
    pc::DosHandle handle = 0;
    std::vector<std::uint8_t> buffer;
    std::size_t position = 0;  // next byte to read in buffer
    std::size_t length = 0;    // bytes of buffer that hold data
    bool sourceDone = false;   // physical end or Ctrl-Z reached: no more blocks
};

SectionFileState file;

void requireOpen() {
    if (!file.open) pc::raiseFatal(pc::runtimeMessageFor(pc::dos_error::kInvalidHandle));
}

[[noreturn]] void failPastEnd() {
    pc::raiseFatal("Input past end of file", pc::dosHandleHostPath(file.handle));
}

// Cuts a freshly read block at a Ctrl-Z and squeezes out its zero bytes.
std::size_t cleanBlock(std::uint8_t* data, std::size_t count) {
    if (const void* eof = std::memchr(data, kCtrlZ, count)) {
        count = std::size_t(static_cast<const std::uint8_t*>(eof) - data);
        file.sourceDone = true;
    }
    if (const void* zero = std::memchr(data, 0, count)) {
        std::uint8_t* first = static_cast<std::uint8_t*>(const_cast<void*>(zero));
        count = std::size_t(std::remove(first, data + count, std::uint8_t{0}) - data);
    }
    return count;
}

// Loads the next block once the buffer is used up; false at the end.
bool refill() {
    while (!file.sourceDone) {
        std::uint16_t got = 0;
        pc::checkDos(pc::dosRead(file.handle, file.buffer.data(), kBlockBytes, got));
        if (got == 0) {
            file.sourceDone = true;
            break;
        }
        file.position = 0;
        file.length = cleanBlock(file.buffer.data(), got);
        if (file.length > 0) return true;
    }
    file.position = 0;
    file.length = 0;
    return false;
}

bool available() { return file.position < file.length || refill(); }

std::uint8_t current() { return file.buffer[file.position]; }

// Consumes an LF if one comes next (the second half of a CR LF line end).
void skipLineFeed() {
    if (available() && current() == kLF) ++file.position;
}

void skipSpaces() {
    while (available() && current() == kSpace) ++file.position;
}

void append(std::string& text, std::size_t count) {
    text.append(reinterpret_cast<const char*>(file.buffer.data() + file.position), count);
    file.position += count;
}

std::string readQuotedItem() {
    ++file.position;  // the opening quote
    std::string item;
    while (available()) {
        const std::uint8_t* start = file.buffer.data() + file.position;
        const std::size_t left = file.length - file.position;
        const void* quote = std::memchr(start, kQuote, left);
        if (quote == nullptr) {
            append(item, left);
            continue;
        }
        append(item, std::size_t(static_cast<const std::uint8_t*>(quote) - start));
        ++file.position;  // the closing quote
        break;
    }
    skipSpaces();
    if (available()) {
        if (current() == kComma) {
            ++file.position;
        } else if (current() == kCR) {
            ++file.position;
            skipLineFeed();
        }
    }
    return item;
}

std::string readUnquotedItem() {
    std::string item;
    bool afterLineFeed = false;  // the last byte was an LF, dropped
    while (available()) {
        const std::uint8_t c = current();
        ++file.position;
        if (c == kComma) break;
        if (c == kCR) {
            if (afterLineFeed) {
                afterLineFeed = false;
                continue;
            }
            skipLineFeed();
            break;
        }
        afterLineFeed = c == kLF;
        if (!afterLineFeed) item.push_back(static_cast<char>(c));
    }
    const std::size_t firstKept = item.find_first_not_of('\t');
    item.erase(0, firstKept == std::string::npos ? item.size() : firstKept);
    const std::size_t lastKept = item.find_last_not_of(' ');
    item.erase(lastKept == std::string::npos ? 0 : lastKept + 1);
    return item;
}

}  // namespace

void OpenSectionFile(const std::string& name) {
    CloseSectionFile();
    pc::DosHandle handle = 0;
    pc::checkDos(pc::dosOpen(name, pc::kOpenRead, handle));
    file.open = true;
    file.handle = handle;
    file.buffer.resize(kBlockBytes);
    file.position = 0;
    file.length = 0;
    file.sourceDone = false;
}

void CloseSectionFile() {
    if (file.open) pc::dosClose(file.handle);
    file = SectionFileState{};
}

bool SectionFileIsOpen() { return file.open; }

bool SectionFileAtEnd() {
    requireOpen();
    return !available();
}

void ReadSectionLine(std::string& line) {
    requireOpen();
    line.clear();
    if (!available()) failPastEnd();
    while (available()) {
        const std::uint8_t* start = file.buffer.data() + file.position;
        const std::size_t left = file.length - file.position;
        const void* found = std::memchr(start, kCR, left);
        if (found == nullptr) {
            append(line, left);
            continue;
        }
        const std::size_t before = std::size_t(static_cast<const std::uint8_t*>(found) - start);
        // A CR right after an LF that stayed in the line does not end it.
        const bool afterLineFeed =
            before > 0 ? start[before - 1] == kLF : (!line.empty() && line.back() == char(kLF));
        if (afterLineFeed) {
            append(line, before + 1);
            continue;
        }
        append(line, before);
        ++file.position;  // the CR
        skipLineFeed();
        return;
    }
}

std::string ReadSectionLine() {
    std::string line;
    ReadSectionLine(line);
    return line;
}

std::string ReadSectionItem() {
    requireOpen();
    skipSpaces();
    if (!available()) failPastEnd();
    return current() == kQuote ? readQuotedItem() : readUnquotedItem();
}
