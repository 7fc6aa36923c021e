#pragma once
// One run of the real reader on a fresh emulated PC with the issue's data
// files, steered key by key by a chooser that sees the screen at every wait.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen_frame.h"
#include "virtual_host/test_host.h"

namespace screenshots {

// The bytes of the two issue data files, copied into each run's directory.
struct IssueFiles {
    std::string tarv1;
    std::string tarv2;
};

// Reads TARV1.DAT and TARV2.DAT from `directory`; nullopt names the missing
// one in `error`.
std::optional<IssueFiles> readIssueFiles(const std::string& directory, std::string& error);

// Called each time the program waits for a key, with the screen as it stands;
// returns the key to press, or nothing to end the journey at this wait.
using KeyChooser = std::function<std::optional<std::uint16_t>(const pc::ScreenFrame& screen)>;

// A fatal error of the reader itself (a broken data file, for one).
struct ReaderFailed {
    std::string message;
};

// Runs the reader from start-up and returns the screen where the journey
// stopped: the wait at which the chooser gave no key, or the screen the
// program left when it ended. The title's timed pause counts as a wait;
// `kLetTimeOut` lets it run out. The modules' state is reset before the run
// and left as the run leaves it (the menu tables stay readable). Throws
// ReaderFailed on a fatal error.
pc::ScreenFrame runReader(const IssueFiles& issue, const KeyChooser& choose);

// A chooser that presses `keys` in order and stops at the wait after the last.
KeyChooser pressKeys(std::vector<std::uint16_t> keys);

// Chooser entry that lets the title's one-second pause run out.
inline constexpr std::uint16_t kLetTimeOut = testing_host::TestHost::kLetTimeOut;

bool sameCells(const pc::ScreenFrame& a, const pc::ScreenFrame& b);

}  // namespace screenshots
