/*
 * Saves page 0 of colour text memory to a file and later writes it back. The file is a seven-byte
 * header (marker, then segment, offset and length as little-endian words) followed by the screen
 * bytes. RestoreScreen writes wherever that header points and then deletes the file, so each save
 * is undone by exactly one restore. A DOS error closes the handle before checkDos reports it. A
 * short write or read closes the handle and raises a fatal error that names the file's host path.
 */
#include "screen/screen_save.h"

#include <array>
#include <vector>

#include "platform/bios_data_area.h"
#include "platform/dos_files.h"
#include "platform/fatal_error.h"
#include "platform/machine.h"

namespace {

constexpr std::uint8_t kMarker = 0xFD;
// 80 columns by 25 rows, two bytes a cell.
constexpr std::uint16_t kScreenBytes = 4000;
// One marker byte followed by three words.
constexpr std::size_t kHeaderBytes = 7;

void closeAndFail(pc::DosHandle handle, const char* message) {
    // The path is fetched while the handle is still open.
    const std::string hostPath = pc::dosHandleHostPath(handle);
    pc::dosClose(handle);
    pc::raiseFatal(message, hostPath);
}

}  // namespace

void SaveScreen(const std::string& name) {
    pc::DosHandle handle = 0;
    pc::checkDos(pc::dosCreate(name, handle));
    std::vector<std::uint8_t> bytes = {kMarker,
                                       std::uint8_t(pc::kColourTextSegment & 0xFF),
                                       std::uint8_t(pc::kColourTextSegment >> 8),
                                       0,
                                       0,
                                       std::uint8_t(kScreenBytes & 0xFF),
                                       std::uint8_t(kScreenBytes >> 8)};
    // Screen bytes follow the header, 4007 bytes in all.
    for (std::uint16_t offset = 0; offset < kScreenBytes; ++offset) {
        bytes.push_back(pc::peek8(pc::kColourTextSegment, offset));
    }
    std::uint16_t written = 0;
    const std::uint16_t error =
        pc::dosWrite(handle, bytes.data(), std::uint16_t(bytes.size()), written);
    // The handle is closed before the error reaches checkDos, so the file is not left open.
    if (error != 0) {
        pc::dosClose(handle);
        pc::checkDos(error);
    }
    // DOS reports a full disk as a short count rather than an error code.
    if (written < bytes.size()) closeAndFail(handle, "Disk full");
    pc::checkDos(pc::dosClose(handle));
}

void RestoreScreen(const std::string& name) {
    pc::DosHandle handle = 0;
    pc::checkDos(pc::dosOpen(name, pc::kOpenRead, handle));
    std::array<std::uint8_t, kHeaderBytes> header{};
    std::uint16_t got = 0;
    std::uint16_t error = pc::dosRead(handle, header.data(), kHeaderBytes, got);
    if (error != 0) {
        pc::dosClose(handle);
        pc::checkDos(error);
    }
    if (got < kHeaderBytes) closeAndFail(handle, "Bad file mode");
    // The marker is not examined; segment, offset and length are taken as they stand.
    const std::uint16_t segment = std::uint16_t(header[1] | (header[2] << 8));
    const std::uint16_t offset = std::uint16_t(header[3] | (header[4] << 8));
    const std::uint16_t length = std::uint16_t(header[5] | (header[6] << 8));
    // A length of 0 gives an empty buffer and a zero-byte read, and nothing is drawn.
    std::vector<std::uint8_t> saved(length);
    error = pc::dosRead(handle, saved.data(), length, got);
    if (error != 0) {
        pc::dosClose(handle);
        pc::checkDos(error);
    }
    if (got < length) closeAndFail(handle, "Bad file mode");
    for (std::uint16_t i = 0; i < length; ++i) {
        // The target offset wraps at 16 bits, so it stays inside the named segment.
        pc::poke8(segment, std::uint16_t(offset + i), saved[i]);
    }
    pc::checkDos(pc::dosClose(handle));
    pc::checkDos(pc::dosDelete(name));
}
