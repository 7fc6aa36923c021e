/*
 * Copies stored text-mode pictures into the text video memory picked by the current BIOS mode.
 * Each routine first resolves the segment through chooseVideoMemory and reads the three header
 * words stored just before the picture's address. It then writes cells row by row, starting each
 * row 160 bytes after the last, so a picture keeps its shape on the 80-column screen. Writes to
 * colour memory are timed by waitBeforeWrite; writes to monochrome memory go straight in.
 * ShowPackedImage instead decodes a stream of attribute, line-break and run codes, carrying the
 * current attribute from one code to the next.
 */
#include "screen/screen_images.h"

#include "platform/bios_data_area.h"
#include "platform/dos_files.h"
#include "platform/machine.h"
#include "platform/status_wait.h"
#include "platform/video_bios.h"

namespace {

// The colour adapter's CRT status register, polled before every write to colour memory.
constexpr std::uint16_t kColourStatusPort = pc::kColourCrtPort + pc::kCrtStatusOffset;
constexpr std::uint16_t kRowBytes = 160;  // pictures are laid out as 80-column rows

// Fields come in the order they lie before the cells. length is a byte count: two bytes a cell for
// ShowImage, one for ShowImageChars, and the stream size for ShowPackedImage.
struct ImageHeader {
    std::uint16_t width;
    std::uint16_t height;
    std::uint16_t length;
};

// Builds a little-endian word from the two bytes starting `back` bytes before data; back 6
// combines data[-6] (low) with data[-5] (high). The caller must own those bytes.
std::uint16_t wordBefore(const std::uint8_t* data, int back) {
    return std::uint16_t(data[-back] | (data[-back + 1] << 8));
}

// Width lies 6 bytes before the cells, height 4 before and length 2 before.
ImageHeader headerOf(const std::uint8_t* image) {
    return {wordBefore(image, 6), wordBefore(image, 4), wordBefore(image, 2)};
}

// Mode 7 draws into monochrome memory, modes 2 and 3 into colour memory;
// any other mode is refused with a message through DOS.
bool chooseVideoMemory(std::uint16_t& segment) {
    const std::uint8_t mode = pc::biosGetVideoState().mode;
    if (mode == 7) {
        segment = pc::kMonoTextSegment;
        return true;
    }
    if (mode == 2 || mode == 3) {
        segment = pc::kColourTextSegment;
        return true;
    }
    pc::dosWriteStandardOutput("Unsupported Video Mode\r\n");
    return false;
}

// On colour adapters each write waits for the start of a blanking interval,
// so the copy makes no snow on adapters that show it.
void waitBeforeWrite(std::uint16_t segment) {
    if (segment != pc::kColourTextSegment) return;
    // Waiting first for the blanking bit to be clear and then for blanking or retrace to be set
    // makes the wait end as an interval starts, not partway through one already running.
    pc::waitForStatus(kColourStatusPort, pc::kStatusBlanking, false);
    pc::waitForStatus(kColourStatusPort, pc::kStatusBlanking | pc::kStatusVerticalRetrace, true);
}

void writeCell(std::uint16_t segment, std::uint16_t offset, std::uint8_t character,
               std::uint8_t attribute) {
    waitBeforeWrite(segment);
    // The character goes in the low byte and the attribute in the high byte, so one 16-bit store
    // sets the whole cell; 'A' (41h) with attribute 1Eh stores 1E41h.
    pc::poke16(segment, offset, std::uint16_t(character | (attribute << 8)));
}

void writeCharacter(std::uint16_t segment, std::uint16_t offset, std::uint8_t character) {
    waitBeforeWrite(segment);
    // Only the even byte is written, so the attribute byte at offset + 1 keeps what the screen
    // already had.
    pc::poke8(segment, offset, character);
}

}  // namespace

void ShowImage(const std::uint8_t* image, std::int16_t screenOffset) {
    std::uint16_t segment = 0;
    if (!chooseVideoMemory(segment)) return;
    const ImageHeader header = headerOf(image);
    if (header.length == 0) return;
    // Never read past the picture's stated length, whatever its width and height say.
    const std::uint32_t cells = header.length / 2u;
    std::uint32_t index = 0;
    // screenOffset is a byte offset into video memory, so it must be even to land on a cell
    // boundary.
    std::uint16_t lineStart = std::uint16_t(screenOffset);
    for (std::uint16_t row = 0; row < header.height && index < cells; ++row) {
        std::uint16_t offset = lineStart;
        // Each cell takes two bytes on screen. A width of 10 at offset 320 fills bytes 320 to 339,
        // and the next row starts at 480.
        for (std::uint16_t column = 0; column < header.width && index < cells; ++column, ++index) {
            writeCell(segment, offset, image[index * 2], image[index * 2 + 1]);
            offset = std::uint16_t(offset + 2);
        }
        // Rows stay 160 bytes apart whatever the width, so the rest of each screen row beside a
        // narrow picture is left alone.
        lineStart = std::uint16_t(lineStart + kRowBytes);
    }
}

void ShowImageChars(const std::uint8_t* image, std::int16_t screenOffset) {
    std::uint16_t segment = 0;
    if (!chooseVideoMemory(segment)) return;
    const ImageHeader header = headerOf(image);
    if (header.length == 0) return;
    std::uint32_t index = 0;
    std::uint16_t lineStart = std::uint16_t(screenOffset);
    // Here each cell is one byte of the picture, so the byte length bounds index directly.
    for (std::uint16_t row = 0; row < header.height && index < header.length; ++row) {
        std::uint16_t offset = lineStart;
        for (std::uint16_t column = 0; column < header.width && index < header.length;
             ++column, ++index) {
            writeCharacter(segment, offset, image[index]);
            offset = std::uint16_t(offset + 2);
        }
        lineStart = std::uint16_t(lineStart + kRowBytes);
    }
}

// The stream is read one code at a time until its stated length is used up. Drawing continues
// along the current line past its end, and only code 24 moves down.
void ShowPackedImage(const std::uint8_t* packed, std::int16_t screenOffset) {
    std::uint16_t segment = 0;
    if (!chooseVideoMemory(segment)) return;
    const std::uint16_t length = headerOf(packed).length;
    if (length == 0) return;
    std::uint16_t lineStart = std::uint16_t(screenOffset);
    std::uint16_t position = lineStart;
    // Until the stream sets colours, cells are black on black.
    std::uint8_t attribute = 0x00;
    auto put = [&](std::uint8_t character) {
        writeCell(segment, position, character, attribute);
        position = std::uint16_t(position + 2);
    };
    std::uint32_t used = 0;
    while (used < length) {
        const std::uint8_t code = packed[used++];
        // Codes 0 to 15 replace the foreground and keep background and bit 7; attribute 70h
        // followed by code 4 gives 74h.
        if (code <= 15) {
            attribute = std::uint8_t((attribute & 0xF0) | code);
        } else if (code <= 23) {
            // Codes 16 to 23 put code minus 16 in bits 4 to 6 and keep the foreground and bit 7;
            // 74h followed by code 17 gives 14h.
            attribute = std::uint8_t((attribute & 0x8F) | ((code - 16) << 4));
        } else if (code == 24) {
            // The new line starts below where the previous one began, not at the left edge of the
            // screen.
            lineStart = std::uint16_t(lineStart + kRowBytes);
            position = lineStart;
        } else if (code == 25) {
            // A run cut off by the stream's end is not well formed: stop there.
            if (used + 1 > length) break;
            // The stored count is one less than the run, so byte 0 draws one space and byte 255
            // draws 256.
            const int count = packed[used++] + 1;
            for (int i = 0; i < count; ++i) put(' ');
        } else if (code == 26) {
            if (used + 2 > length) break;
            // Count byte first, then the character: bytes 26, 4, C4h draw five C4h cells.
            const int count = packed[used] + 1;
            const std::uint8_t character = packed[used + 1];
            used += 2;
            for (int i = 0; i < count; ++i) put(character);
        } else if (code == 27) {
            // Code 27 flips only bit 7 and keeps both colours.
            attribute ^= 0x80;
        } else if (code >= 32) {
            // Codes 28 to 31 match no branch and are skipped; every code from 32 up is drawn as a
            // character.
            put(code);
        }
    }
}

void GetVideoPointer(std::uint32_t& pointer) {
    std::uint16_t segment = 0;
    // A refused mode leaves 0 here, after chooseVideoMemory has printed its message.
    pointer = chooseVideoMemory(segment) ? std::uint32_t(segment) << 16 : 0;
}
