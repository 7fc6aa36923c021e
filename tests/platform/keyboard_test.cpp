/*
 * Exercises the emulated keyboard queue, key polling and reduction, the scripted host's key
 * delivery, the timed key wait and the speaker, each test on its own TestMachine. Keys are either
 * pushed straight into the machine's queue with pushKey or scripted on the test host, which throws
 * ScriptExhausted once its script is used up. Time is emulated, so durations are measured by
 * reading pc::now before and after a call.
 */
#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/speaker.h"
#include "platform/timing.h"
#include "virtual_host/test_host.h"

namespace {

using testing_host::ScriptExhausted;
using testing_host::TestHost;
using testing_host::TestMachine;

TEST(Keyboard, PollGivesOneByteOrAZeroAndTheScanCode) {
    TestMachine t;
    EXPECT_EQ(pc::pollKey(), "");
    pc::pushKey(pc::keys::kUp);
    pc::pushKey(pc::keys::forCharacter('H'));
    pc::pushKey(pc::keys::kEnter);
    // An extended key such as Up comes out as two bytes, a zero and then its scan code, while a
    // character key comes out as its one byte.
    EXPECT_EQ(pc::pollKey(), std::string("\0H", 2));
    EXPECT_EQ(pc::pollKey(), "H");
    EXPECT_EQ(pc::pollKey(), "\r");
    EXPECT_EQ(pc::pollKey(), "");
}

TEST(Keyboard, ReductionTakesTheLastByte) {
    // The Up key's pair reduces to 72, the same value as the plain letter H, so a caller of
    // reduceKey sees both as one key.
    EXPECT_EQ(pc::reduceKey(std::string("\0H", 2)), 72);
    EXPECT_EQ(pc::reduceKey("P"), 80);
    EXPECT_EQ(pc::reduceKey(std::string("\0\x1C", 2)), 28);
    EXPECT_EQ(pc::reduceKey(std::string("\0\xE0", 2)), 0xE0);
    // An empty poll, meaning no key was waiting, reduces to zero.
    EXPECT_EQ(pc::reduceKey(""), 0);
}

TEST(Keyboard, QueueHoldsFifteenKeysAndDropsTheRest) {
    TestMachine t;
    for (int i = 0; i < 20; ++i) pc::pushKey(pc::keys::forCharacter('a'));
    // Of twenty pushes only fifteen are kept; every push past the fifteenth is dropped.
    EXPECT_EQ(t.machine().keyboard.queue.size(), 15u);
}

TEST(Keyboard, WaitForKeyLetsTheHostDeliverAndStopsWhenTheScriptEnds) {
    TestMachine t;
    t.host().scriptKeys({pc::keys::kEsc});
    EXPECT_EQ(pc::waitForKey(), "\x1B");
    // The script held one key, so a second wait finds nothing to deliver and throws.
    EXPECT_THROW(pc::waitForKey(), ScriptExhausted);
}

TEST(Keyboard, TimedWaitRunsOneSecondWithoutAKey) {
    TestMachine t;
    const std::uint64_t start = pc::now();
    pc::waitForKeyPressOrTimeout(pc::timing::kSecondNs);
    EXPECT_GE(pc::now() - start, pc::timing::kSecondNs);
    // The wait may overshoot its timeout, but by less than one frame.
    EXPECT_LT(pc::now() - start, pc::timing::kSecondNs + pc::timing::kFrameNs);
}

TEST(Keyboard, TimedWaitEndsAtAPressAndLeavesTheKeyQueued) {
    TestMachine t;
    t.host().scriptKeys({pc::keys::kEnter});
    const std::uint64_t start = pc::now();
    pc::waitForKeyPressOrTimeout(pc::timing::kSecondNs);
    // A scripted press ends the wait within a tenth of a second, and the wait does not consume the
    // key.
    EXPECT_LT(pc::now() - start, pc::timing::kSecondNs / 10);
    EXPECT_EQ(pc::pollKey(), "\r");
}

TEST(Keyboard, KeysQueuedBeforeTheTimedWaitDoNotEndIt) {
    TestMachine t;
    pc::pushKey(pc::keys::kEnter);
    const std::uint64_t start = pc::now();
    pc::waitForKeyPressOrTimeout(pc::timing::kSecondNs);
    // Only a press during the wait ends it; a key already queued does not, and it is still there
    // afterwards.
    EXPECT_GE(pc::now() - start, pc::timing::kSecondNs);
    EXPECT_EQ(pc::pollKey(), "\r");
}

TEST(Keyboard, ScriptCanLetATimedWaitRunOut) {
    TestMachine t;
    // kLetTimeOut lets the first wait run out without a key, so Esc goes to the waitForKey that
    // follows.
    t.host().scriptKeys({TestHost::kLetTimeOut, pc::keys::kEsc});
    const std::uint64_t start = pc::now();
    pc::waitForKeyPressOrTimeout(pc::timing::kSecondNs);
    EXPECT_GE(pc::now() - start, pc::timing::kSecondNs);
    EXPECT_EQ(pc::waitForKey(), "\x1B");
}

TEST(KeyCodes, CharactersCarryTheirUsScanCodes) {
    // The low byte is the character's code, 0x48 for 'H', and the high byte is the scan code,
    // which 'H' and 'h' share.
    EXPECT_EQ(pc::keys::forCharacter('H'), 0x2348);
    EXPECT_EQ(pc::keys::forCharacter('h'), 0x2368);
    EXPECT_EQ(pc::keys::forCharacter('P'), 0x1950);
    EXPECT_EQ(pc::keys::forCharacter('1'), 0x0231);
    EXPECT_EQ(pc::keys::forCharacter(13), pc::keys::kEnter);
    EXPECT_EQ(pc::keys::forCharacter(3), 0x2E03);  // Ctrl-C
}

TEST(Speaker, ATonePlaysAtOnceAndTheNextWaitsForItsEnd) {
    TestMachine t;
    pc::speakerTone(3140, 1.25);
    pc::speakerTone(3140, 1.25);
    // The second tone is held back while the first plays, so the host has been given only one.
    EXPECT_EQ(t.host().tones.size(), 1u);
    const auto firstEnd = t.machine().speaker.played.front().endNs;
    EXPECT_NEAR(double(firstEnd - t.machine().speaker.played.front().startNs), 68.66e6, 0.1e6);
    // Moving the clock to the first tone's end starts the second tone at exactly that time.
    pc::advanceClockTo(t.machine(), firstEnd);
    EXPECT_EQ(t.host().tones.size(), 2u);
    EXPECT_EQ(t.machine().speaker.played.back().startNs, firstEnd);
}

}  // namespace
