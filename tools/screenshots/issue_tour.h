#pragma once
// A tour through every page a reader can reach: the title, the main menu,
// each pop-up with its first entry highlighted, every section behind the
// pop-ups (articles also scrolled to their end), each interview page and the
// closing screen.
#include <functional>
#include <string>
#include <vector>

#include "platform/screen_frame.h"
#include "tools/screenshots/reader_journey.h"

namespace screenshots {

struct Page {
    std::string fileName;  // "04-editorial.png"
    pc::ScreenFrame screen;
};

// Calls `take` with each page in tour order. Throws ReaderFailed when the
// reader ends in a fatal error on the way.
void tourIssue(const IssueFiles& issue, const std::function<void(const Page&)>& take);

}  // namespace screenshots
