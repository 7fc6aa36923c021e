// libFuzzer target for the issue data file reader on arbitrary bytes.
//
// Input: one control byte, then the file. Bit 0 of the control byte picks
// the mode; the other bits may put a filler line in front so that the bytes
// straddle the reader's first block boundary.
//   line mode:  whole lines until the end, each checked against a plain
//               model of the line rules over the whole file; then a further
//               read must be "Input past end of file".
//   mixed mode: lines and items in an order taken from the file's bytes;
//               nothing read ever holds byte 0 or Ctrl-Z, and a read fails
//               only at the end of the file, with "Input past end of file".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "issue/section_file.h"
#include "platform/fatal_error.h"
#include "platform/machine.h"
#include "tests/fuzz/fuzz_directory.h"

namespace {

constexpr std::size_t kReaderBlockBytes = 32768;
constexpr char kCR = 13;
constexpr char kLF = 10;
constexpr char kCtrlZ = 26;
const char* const kPastEnd = "Input past end of file";

void check(bool holds) {
    if (!holds) std::abort();
}

// The file as the runtime sees it: nothing from the first Ctrl-Z on, byte 0
// dropped.
std::string visibleBytes(const std::string& file) {
    std::string visible;
    for (const char c : file) {
        if (c == kCtrlZ) break;
        if (c != 0) visible += c;
    }
    return visible;
}

// The line rules, read straight off the description: a CR ends a line and
// takes an LF right after it along; a CR right after an LF that stayed in
// the line stays too.
std::string modelLine(const std::string& visible, std::size_t& at) {
    std::string line;
    while (at < visible.size()) {
        const char c = visible[at++];
        if (c == kCR && !(!line.empty() && line.back() == kLF)) {
            if (at < visible.size() && visible[at] == kLF) ++at;
            return line;
        }
        line += c;
    }
    return line;
}

bool clean(const std::string& text) {
    return text.find('\0') == std::string::npos && text.find(kCtrlZ) == std::string::npos;
}

std::string fatalMessageOf(std::string (*read)()) {
    try {
        read();
    } catch (const pc::FatalError& error) {
        return error.message();
    }
    return "";
}

void readLinesAgainstModel(const std::string& file) {
    const std::string visible = visibleBytes(file);
    std::size_t at = 0;
    while (!SectionFileAtEnd()) {
        check(at < visible.size());
        const std::string expected = modelLine(visible, at);
        check(ReadSectionLine() == expected);
    }
    check(at == visible.size());
    check(fatalMessageOf([] { return ReadSectionLine(); }) == kPastEnd);
}

void readMixed(const std::string& file) {
    std::size_t op = 0;
    for (int reads = 0; reads < 4096; ++reads) {
        const bool atEnd = SectionFileAtEnd();
        const bool item =
            !file.empty() && (static_cast<unsigned char>(file[op++ % file.size()]) & 1) != 0;
        try {
            const std::string text = item ? ReadSectionItem() : ReadSectionLine();
            check(!atEnd);
            check(clean(text));
        } catch (const pc::FatalError& error) {
            check(error.message() == kPastEnd);
            // An item read skips blanks first, so it may fail with blanks left.
            check(atEnd || item);
            check(SectionFileAtEnd());
            return;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    fuzzing::enterFuzzDirectory();
    static pc::Machine* machine = new pc::Machine;  // kept for the whole run: 1 MiB a machine
    pc::setCurrentMachine(machine);

    const bool mixed = (data[0] & 1) != 0;
    const std::size_t fillerBack = data[0] >> 1;  // 0: no filler
    std::string file;
    if (fillerBack != 0) {
        file.assign(kReaderBlockBytes - fillerBack - 2, 'F');
        file += "\r\n";
    }
    file.append(reinterpret_cast<const char*>(data + 1), size - 1);
    fuzzing::writeFuzzFile("TARV1.DAT", file);

    OpenSectionFile("TARV1.DAT");
    if (mixed) {
        readMixed(file);
    } else {
        readLinesAgainstModel(file);
    }
    CloseSectionFile();
    return 0;
}
