#pragma once
// The 80 x 25 text screen that the window manager draws on, 1-based.
namespace windman {

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;

}  // namespace windman
