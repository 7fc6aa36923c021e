// The bytes terminals send for keys, decoded into the BIOS words a PC queues.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "term/key_decoder.h"

namespace {

using term::KeyDecoder;
namespace keys = pc::keys;

// Nanoseconds in a millisecond: the decoder's times and deadlines are nanosecond counts, so 30 *
// kMs is 30 ms.
constexpr std::uint64_t kMs = 1'000'000;

// One table row: the bytes fed in and the exact words expected, in order; an empty list means the
// bytes must yield no key at all.
struct KeyCase {
    const char* name;
    std::string bytes;
    std::vector<std::uint16_t> words;
};

// Feeds everything at time 0, then expires at one second, far past the lone-escape timeout (at
// most 30 ms), so a trailing ESC or unfinished sequence is settled before the words are returned.
std::vector<std::uint16_t> decode(const std::string& bytes) {
    KeyDecoder decoder;
    std::vector<std::uint16_t> words;
    decoder.feed(bytes, 0, words);
    decoder.expire(1000 * kMs, words);
    return words;
}

TEST(KeyDecoder, SequencesBecomeBiosWords) {
    // Modifier parameters such as ;5 or ;2 are dropped, so modified keys give the plain word. Alt
    // with a letter keeps only the high byte of the letter's word and clears the low one.
    const KeyCase cases[] = {
        {"CSI arrows",
         "\x1b[A\x1b[B\x1b[C\x1b[D",
         {keys::kUp, keys::kDown, keys::kRight, keys::kLeft}},
        {"SS3 arrows",
         "\x1bOA\x1bOB\x1bOC\x1bOD",
         {keys::kUp, keys::kDown, keys::kRight, keys::kLeft}},
        {"modified arrows", "\x1b[1;5A\x1b[1;2B\x1b[1;3C", {keys::kUp, keys::kDown, keys::kRight}},
        {"home and end",
         "\x1b[H\x1b[F\x1bOH\x1bOF\x1b[1~\x1b[4~\x1b[7~\x1b[8~",
         {keys::kHome, keys::kEnd, keys::kHome, keys::kEnd, keys::kHome, keys::kEnd, keys::kHome,
          keys::kEnd}},
        {"editing keys",
         "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
         {keys::kInsert, keys::kDelete, keys::kPageUp, keys::kPageDown}},
        {"F1-F4 SS3",
         "\x1bOP\x1bOQ\x1bOR\x1bOS",
         {keys::functionKey(1), keys::functionKey(2), keys::functionKey(3), keys::functionKey(4)}},
        {"F1-F5 tilde",
         "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~",
         {keys::functionKey(1), keys::functionKey(2), keys::functionKey(3), keys::functionKey(4),
          keys::functionKey(5)}},
        {"F6-F10 tilde",
         "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
         {keys::functionKey(6), keys::functionKey(7), keys::functionKey(8), keys::functionKey(9),
          keys::functionKey(10)}},
        {"Linux console F1-F5", "\x1b[[A\x1b[[E", {keys::functionKey(1), keys::functionKey(5)}},
        {"modified F1", "\x1b[1;2P", {keys::functionKey(1)}},
        {"Enter as CR or LF", "\r\n", {keys::kEnter, keys::kEnter}},
        {"Backspace as DEL or BS", "\x7f\b", {keys::kBackspace, keys::kBackspace}},
        {"Tab", "\t", {keys::kTab}},
        {"letters", "Hp", {keys::forCharacter('H'), keys::forCharacter('p')}},
        {"space and digits", " 7", {keys::kSpace, keys::forCharacter('7')}},
        {"keypad Enter", "\x1bOM", {keys::kEnter}},
        {"Alt and a letter",
         "\x1bx",
         {static_cast<std::uint16_t>(keys::forCharacter('x') & 0xFF00)}},
        {"UTF-8 letter of code page 437", "\xc3\xa9", {0x0082}},
        {"UTF-8 character not in code page 437", "\xe2\x82\xac", {}},
        {"unknown CSI swallowed", "\x1b[99~\x1b[200~", {}},
        {"mouse and focus reports swallowed", "\x1b[<0;10;5M\x1b[I\x1b[O", {}},
        {"unknown SS3 swallowed", "\x1bOz", {}},
    };
    // EXPECT rather than ASSERT, so every failing row is reported, each tagged with its name.
    for (const KeyCase& c : cases) {
        EXPECT_EQ(decode(c.bytes), c.words) << c.name;
    }
}

TEST(KeyDecoder, UnknownSequencesNeverLeakAsLetters) {
    // A CSI with an unknown final byte is swallowed whole, parameters and intermediates such as ?
    // included, and the 'a' after it still comes through as one letter.
    EXPECT_EQ(decode("\x1b[1;5Xa"), std::vector<std::uint16_t>{keys::forCharacter('a')});
    EXPECT_EQ(decode("\x1b[?1;2ca"), std::vector<std::uint16_t>{keys::forCharacter('a')});
}

TEST(KeyDecoder, ALoneEscIsTheEscKeyOnceNothingFollowsInTime) {
    KeyDecoder decoder;
    std::vector<std::uint16_t> words;
    // At 100 ms a lone ESC cannot yet be told from the start of a sequence, so nothing is emitted
    // and a deadline is set.
    decoder.feed("\x1b", 100 * kMs, words);
    EXPECT_TRUE(words.empty());
    ASSERT_TRUE(decoder.deadline().has_value());
    EXPECT_LE(*decoder.deadline(), 100 * kMs + KeyDecoder::kLoneEscapeNs);
    EXPECT_LE(KeyDecoder::kLoneEscapeNs, 30 * kMs);
    // At 110 ms the deadline has not yet come, so expire still emits nothing.
    decoder.expire(110 * kMs, words);
    EXPECT_TRUE(words.empty()) << "too early to tell";
    // Expiring exactly at the deadline is enough; once the ESC is emitted, no deadline remains.
    decoder.expire(100 * kMs + KeyDecoder::kLoneEscapeNs, words);
    EXPECT_EQ(words, std::vector<std::uint16_t>{keys::kEsc});
    EXPECT_FALSE(decoder.deadline().has_value());
}

TEST(KeyDecoder, EscFollowedLateByABracketIsEscThenTheBracket) {
    KeyDecoder decoder;
    std::vector<std::uint16_t> words;
    decoder.feed("\x1b", 0, words);
    // The bracket arrives 200 ms after the ESC, past the timeout, so feed itself first settles the
    // ESC as a key and then takes '[' as an ordinary character, with no expire call needed.
    decoder.feed("[", 200 * kMs, words);
    EXPECT_EQ(words, (std::vector<std::uint16_t>{keys::kEsc, keys::forCharacter('[')}));
}

TEST(KeyDecoder, TwoEscsAreTwoKeys) {
    KeyDecoder decoder;
    std::vector<std::uint16_t> words;
    // The second ESC ends the first as a key and is itself left pending; the expire at 50 ms, past
    // the timeout, releases it.
    decoder.feed("\x1b\x1b", 0, words);
    decoder.expire(50 * kMs, words);
    EXPECT_EQ(words, (std::vector<std::uint16_t>{keys::kEsc, keys::kEsc}));
}

TEST(KeyDecoder, SequencesSplitAcrossReadsStillDecode) {
    const std::string bytes = "\x1b[1;5A\x1bOP\x1b[21~\xc3\xa9";
    // Every split point is tried, including inside the two-byte UTF-8 character at the end, so
    // partial state must survive between reads 5 ms apart.
    for (std::size_t split = 1; split < bytes.size(); ++split) {
        KeyDecoder decoder;
        std::vector<std::uint16_t> words;
        decoder.feed(bytes.substr(0, split), 0, words);
        decoder.feed(bytes.substr(split), 5 * kMs, words);
        EXPECT_EQ(words, (std::vector<std::uint16_t>{keys::kUp, keys::functionKey(1),
                                                     keys::functionKey(10), 0x0082}))
            << "split at " << split;
    }
}

TEST(KeyDecoder, AnUnfinishedSequenceIsDroppedAfterItsTimeout) {
    KeyDecoder decoder;
    std::vector<std::uint16_t> words;
    // Parameters without a final byte leave the sequence pending with a deadline; expiring at it
    // discards the partial bytes rather than emitting them, so the later 'A' is a letter and not
    // an Up arrow.
    decoder.feed("\x1b[1;", 0, words);
    ASSERT_TRUE(decoder.deadline().has_value());
    decoder.expire(*decoder.deadline(), words);
    decoder.feed("A", *decoder.deadline() + 1, words);
    EXPECT_EQ(words, std::vector<std::uint16_t>{keys::forCharacter('A')});
}

TEST(KeyDecoder, AnOverlongSequenceIsDropped) {
    // A hundred parameter digits pass the decoder's length limit; nothing of the sequence, not
    // even its closing '~', becomes a key, and only 'x' survives.
    EXPECT_EQ(decode("\x1b[" + std::string(100, '1') + "~x"),
              std::vector<std::uint16_t>{keys::forCharacter('x')});
}

TEST(KeyDecoder, ControlByteCutsASequenceShort) {
    // A carriage return inside the parameters abandons the sequence and is still decoded as Enter.
    EXPECT_EQ(decode("\x1b[1\r"), std::vector<std::uint16_t>{keys::kEnter});
}

TEST(KeyDecoder, Latin1InputOutsideUtf8Locales) {
    // false turns UTF-8 decoding off, so a single byte above 0x7F is taken as Latin-1 and mapped
    // to code page 437, giving the same word 0x0082 as the two-byte UTF-8 row in the table.
    KeyDecoder decoder(false);
    std::vector<std::uint16_t> words;
    decoder.feed("\xe9", 0, words);
    EXPECT_EQ(words, std::vector<std::uint16_t>{0x0082});
}

// The terminal's answers to mode queries are no keys, but the host reads them.
TEST(KeyDecoder, ModeReportsAreKeptApartFromTheKeys) {
    KeyDecoder decoder;
    std::vector<std::uint16_t> words;
    // The report stops after its parameters, so the decoder must hold it until "$y" arrives in the
    // next read.
    decoder.feed("a\x1b[?69;2", 0, words);
    // Of these four reports, ?7;1 is kept, while ?69;9 and the one without '?' are rejected; none
    // of the four turns into a key.
    decoder.feed("$yb\x1b[?7;1$y\x1b[?69;9$y\x1b[69;1$y", 0, words);
    EXPECT_EQ(words,
              (std::vector<std::uint16_t>{keys::forCharacter('a'), keys::forCharacter('b')}));
    // takeModeReports hands over the reports in arrival order and empties the queue, so the second
    // call returns nothing.
    EXPECT_EQ(decoder.takeModeReports(), (std::vector<term::ModeReport>{{69, 2}, {7, 1}}))
        << "split across reads, and only well-formed private mode reports";
    EXPECT_TRUE(decoder.takeModeReports().empty());
}

}  // namespace
