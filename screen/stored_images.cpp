/*
 * Hands out the embedded pictures, each pointer stepping past its six-byte header to the cells the
 * display routines take.
 */
#include "screen/stored_images.h"

#include "screen/images/embedded_images.h"

namespace {
constexpr int kHeaderBytes = 6;
}

const std::uint8_t* TitleImage() { return images::title_bytes + kHeaderBytes; }
const std::uint8_t* MenuBackgroundImage() { return images::menu_background_bytes + kHeaderBytes; }
const std::uint8_t* InterviewFrameImage() { return images::interview_frame_bytes + kHeaderBytes; }
const std::uint8_t* ReaderFrameImage() { return images::reader_frame_bytes + kHeaderBytes; }
