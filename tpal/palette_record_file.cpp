/*
 * Moves record 1 of a palette file through DOS handle calls: open it read-write (creating it only
 * when missing), seek to offset 0, make one transfer, then close the handle before any error is
 * raised.
 */
#include "tpal/palette_record_file.h"

#include "platform/dos_files.h"
#include "platform/fatal_error.h"

namespace tpal {

namespace {

constexpr std::uint32_t kFirstRecordOffset = 0;

// Opens for reading and writing without ever shortening the file; only a
// missing file is created.
pc::DosHandle openRecordFile(const std::string& fileName) {
    pc::DosHandle handle = 0;
    std::uint16_t error = pc::dosOpen(fileName, pc::kOpenReadWrite, handle);
    if (error == pc::dos_error::kFileNotFound) error = pc::dosCreate(fileName, handle);
    pc::checkDos(error);
    return handle;
}

// Raises a failed transfer's error after letting go of the file.
void closeAndCheck(pc::DosHandle handle, std::uint16_t transferError) {
    // The close comes before either check, so a failed transfer still releases the handle; a
    // transfer error is raised ahead of a close error.
    const std::uint16_t closeError = pc::dosClose(handle);
    pc::checkDos(transferError);
    pc::checkDos(closeError);
}

}  // namespace

PaletteRecord readPaletteRecord(const std::string& fileName) {
    const pc::DosHandle handle = openRecordFile(fileName);
    PaletteRecord record{};
    std::uint16_t error = pc::dosSeek(handle, kFirstRecordOffset);
    std::uint16_t done = 0;
    if (error == pc::dos_error::kNone) {
        // The byte count in `done` is not checked, so a short file leaves the rest of the record
        // at 0.
        error = pc::dosRead(handle, record.data(), std::uint16_t(record.size()), done);
    }
    closeAndCheck(handle, error);
    return record;
}

void writePaletteRecord(const std::string& fileName, const PaletteRecord& record) {
    const pc::DosHandle handle = openRecordFile(fileName);
    std::uint16_t error = pc::dosSeek(handle, kFirstRecordOffset);
    std::uint16_t done = 0;
    if (error == pc::dos_error::kNone) {
        error = pc::dosWrite(handle, record.data(), std::uint16_t(record.size()), done);
        // A write that DOS reports as complete but that moved fewer bytes is turned into disk
        // full.
        if (error == pc::dos_error::kNone && done < record.size()) error = pc::dos_error::kDiskFull;
    }
    closeAndCheck(handle, error);
}

}  // namespace tpal
