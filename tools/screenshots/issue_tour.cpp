/*
 * Takes a screenshot of each reachable page by running the reader from start-up with the keys that
 * lead there, one runReader call per shot. Tour numbers the pages in the order they are taken and
 * passes each one to take. run visits, in order, the title, the menu, the three pop-ups and their
 * sections, the interview and the closing screen. pageThroughInterview gathers all interview pages
 * in a single run by pressing Enter until the screen from before the interview comes back.
 */
#include "tools/screenshots/issue_tour.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "issue/section_text.h"
#include "platform/key_codes.h"
#include "screen/menu_config.h"
#include "tools/screenshots/page_names.h"

namespace screenshots {

namespace {

using Keys = std::vector<std::uint16_t>;

// Main-menu entries 1 to 3 open the pop-ups, 4 the interview; Esc ends.
constexpr int kInterviewEntry = 4;

// keys is taken by value and a copy is returned, so longer paths can be built from a shared prefix
// such as atMenu without changing it.
Keys followedBy(Keys keys, std::uint16_t key, int times = 1) {
    for (int i = 0; i < times; ++i) keys.push_back(key);
    return keys;
}

// Down as often as a section can have lines: after that many presses any
// article stands at its last line, and other pages have ignored them all.
constexpr int kDownsToTheEnd = int(kSectionTextEntries) - 1;

// After `keys` (the last of which opens the interview), presses Enter at
// every page until the screen from before the interview is back; each page
// goes to `pages`.
KeyChooser pageThroughInterview(const Keys& keys, std::vector<pc::ScreenFrame>& pages) {
    struct State {
        Keys keys;
        std::size_t next = 0;
        std::optional<pc::ScreenFrame> before;
    };
    // KeyChooser is a std::function, which copies the lambda. Keeping the state behind a
    // shared_ptr makes every copy share one position and one saved screen.
    auto state = std::make_shared<State>(State{keys, 0, std::nullopt});
    return [state, &pages](const pc::ScreenFrame& screen) -> std::optional<std::uint16_t> {
        if (state->next < state->keys.size()) {
            // This saves the screen as it stands just before the last scripted key, the one that
            // opens the interview.
            if (state->next + 1 == state->keys.size()) state->before = screen;
            return state->keys[state->next++];
        }
        // The screen that matches the saved one marks the end and is not added to pages.
        if (state->before && sameCells(*state->before, screen)) return std::nullopt;
        pages.push_back(screen);
        return pc::keys::kEnter;
    };
}

class Tour {
public:
    Tour(const IssueFiles& issue, const std::function<void(const Page&)>& take)
        : issue_(issue), take_(take) {}

    void run() {
        shoot(Keys{}, "title");
        const Keys atMenu{kLetTimeOut};
        shoot(atMenu, "main-menu");
        const std::vector<std::string> mainItems = MainMenuItems;
        const std::vector<std::int16_t> popupCounts{MenuConfig.IntroCount, MenuConfig.ReviewsCount,
                                                    MenuConfig.TopFiveCount};
        const std::vector<std::vector<std::string>> popupItems{IntroMenuItems, ReviewsMenuItems,
                                                               TopFiveMenuItems};
        for (std::size_t popup = 0; popup < popupCounts.size(); ++popup) {
            // Pop-up p is main-menu item p + 1 and is reached with p Down presses before Enter.
            // For example, the second pop-up takes one Down.
            const Keys atEntry = followedBy(atMenu, pc::keys::kDown, int(popup));
            tourPopup(followedBy(atEntry, pc::keys::kEnter), slugOf(mainItems[popup + 1]),
                      popupCounts[popup], popupItems[popup]);
        }
        // kInterviewEntry - 1 = 3 Down presses reach the fourth entry before Enter.
        tourInterview(
            followedBy(followedBy(atMenu, pc::keys::kDown, kInterviewEntry - 1), pc::keys::kEnter),
            slugOf(mainItems[kInterviewEntry]));
        shoot(followedBy(atMenu, pc::keys::kEsc), "closing");
    }

private:
    void tourPopup(const Keys& open, const std::string& name, int count,
                   const std::vector<std::string>& items) {
        shoot(open, name + "-menu");
        for (int entry = 1; entry <= count; ++entry) {
            const Keys section =
                followedBy(followedBy(open, pc::keys::kDown, entry - 1), pc::keys::kEnter);
            // Entries count from 1, so items[0] is never used as a section name here.
            const pc::ScreenFrame first = shoot(section, slugOf(items[std::size_t(entry)]));
            const pc::ScreenFrame end =
                runReader(issue_, pressKeys(followedBy(section, pc::keys::kDown, kDownsToTheEnd)));
            // An end page is taken only when scrolling changed the cells. It does not increment
            // number_, so it shares the section's number and adds an "end" suffix.
            if (!sameCells(first, end))
                take_(Page{pageFileName(number_, slugOf(items[std::size_t(entry)]), "end"), end});
        }
    }

    void tourInterview(const Keys& open, const std::string& name) {
        std::vector<pc::ScreenFrame> pages;
        runReader(issue_, pageThroughInterview(open, pages));
        // All interview pages share one number and are told apart by a 1-based suffix:
        // NN-name-1.png, NN-name-2.png.
        ++number_;
        for (std::size_t page = 0; page < pages.size(); ++page) {
            take_(Page{pageFileName(number_, name, std::to_string(page + 1)), pages[page]});
        }
    }

    pc::ScreenFrame shoot(const Keys& keys, const std::string& slug) {
        const pc::ScreenFrame screen = runReader(issue_, pressKeys(keys));
        // number_ is incremented before naming, which makes the title page 01.
        take_(Page{pageFileName(++number_, slug), screen});
        return screen;
    }

    const IssueFiles& issue_;
    // take_ is held by reference, so the function it refers to must outlive the Tour. tourIssue
    // builds and runs the Tour within one expression.
    const std::function<void(const Page&)>& take_;
    int number_ = 0;
};

}  // namespace

void tourIssue(const IssueFiles& issue, const std::function<void(const Page&)>& take) {
    Tour(issue, take).run();
}

}  // namespace screenshots
