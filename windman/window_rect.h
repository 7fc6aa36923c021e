#pragma once
// A window's interior, 1-based and inclusive. Plain ints: the edges of a
// frame or shadow around a 16-bit rectangle may lie beyond 16 bits.
namespace windman {

struct WindowRect {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    bool operator==(const WindowRect&) const = default;
};

}  // namespace windman
