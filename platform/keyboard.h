#pragma once
// The BIOS keyboard as the program sees it.
#include <cstdint>
#include <string>

namespace pc {

// Puts a key into the BIOS queue (hosts and tests); a full queue drops it.
void pushKey(std::uint16_t biosKey);
// A press that queues nothing (Shift, Ctrl, Alt).
void noteModifierPress();

// The runtime's non-waiting poll: "" when the queue is empty, one byte for
// an ordinary key, or a zero byte then the scan code for an extended key.
std::string pollKey();
// Polls until a key comes, letting the host sleep between polls.
std::string waitForKey();
// The key's one-code reduction used by every menu: its last byte.
int reduceKey(const std::string& key);
// Waits until `timeoutNs` has passed or a key is pressed, whichever is first;
// presses made before the call do not count, and the key stays queued.
void waitForKeyPressOrTimeout(std::uint64_t timeoutNs);
// Drops every queued key.
void flushKeyboard();

}  // namespace pc
