#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "platform/fatal_error.h"
#include "tests/windman/windman_test_support.h"
#include "windman/open_window.h"

namespace {

using Screen = std::vector<std::uint8_t>;

struct Rect {
    std::int16_t top, left, bottom, right;
};

struct Look {
    std::int16_t style, foreground, background, shadow, titleForeground;
    std::string title;
};

void open(const Rect& r, const Look& look, std::int16_t delay) {
    OpenWindow(r.top, r.left, r.bottom, r.right, look.style, look.foreground, look.background,
               delay, look.shadow, look.titleForeground, look.title, 0, -1);
}

// What the pop-up menus ask for: half blocks, one colour for everything,
// no shadow, no title.
const Look kMenuLook{5, 7, 7, 0, 7, ""};
const Look kTitledLook{2, 15, 1, -1, 14, "Reviews"};

struct ExplosionCase {
    const char* name;
    Rect window;
    Look look;
    std::vector<Rect> frames;
};
void PrintTo(const ExplosionCase& c, std::ostream* out) { *out << c.name; }

// Writing at once costs no emulated time, so the screen changes only between
// the waits; each WaitRetrace(15) is 400 blanking starts, one display frame.
// Begun in the middle of a frame, every wait passes exactly one vertical
// retrace, where the host takes a picture of the screen.
class ExplosionFrames : public ::testing::TestWithParam<ExplosionCase> {
protected:
    testing_host::TestMachine machine_;
    std::vector<Screen> pictures_;
    std::vector<std::string> modules_;

    void SetUp() override {
        windman_test::fillPattern();
        windman_test::moveToFramePosition(windman_test::kMidFrameDrawing);
        machine_.host().onFrame = [this](pc::Machine&) {
            pictures_.push_back(machine_.screenBytes());
            modules_.emplace_back(pc::currentModule());
        };
    }
};

TEST_P(ExplosionFrames, EachFrameIsTheWindowAtItsRectangle) {
    const ExplosionCase c = GetParam();
    const std::uint64_t start = pc::now();
    open(c.window, c.look, 15);
    const std::uint64_t spent = pc::now() - start;
    machine_.host().onFrame = nullptr;

    ASSERT_EQ(pictures_.size(), c.frames.size());
    const auto frames = std::int64_t(c.frames.size());
    EXPECT_LT(std::abs(std::int64_t(spent) - frames * std::int64_t(pc::timing::kFrameNs)),
              std::int64_t(pc::timing::kLineNs / 2));
    for (const std::string& module : modules_) EXPECT_EQ(module, "WINDMAN");
    EXPECT_STREQ(pc::currentModule(), "TARV");

    // The same frames drawn one over another at once.
    const Screen exploded = machine_.screenBytes();
    windman_test::fillPattern();
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
        open(c.frames[i], c.look, 0);
        EXPECT_EQ(machine_.screenBytes(), pictures_[i]) << "frame " << i + 1;
    }
    EXPECT_EQ(exploded, pictures_.back());
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ExplosionFrames,
    ::testing::Values(ExplosionCase{"three_entry_menu",
                                    {11, 25, 13, 55},
                                    kMenuLook,
                                    {{11, 30, 13, 50}, {11, 25, 13, 55}}},
                      ExplosionCase{"five_entry_menu",
                                    {11, 25, 15, 55},
                                    kMenuLook,
                                    {{12, 34, 14, 46}, {11, 28, 15, 52}, {11, 25, 15, 55}}},
                      ExplosionCase{"titled_with_shadow",
                                    {11, 25, 15, 55},
                                    kTitledLook,
                                    {{12, 34, 14, 46}, {11, 28, 15, 52}, {11, 25, 15, 55}}},
                      ExplosionCase{"one_column", {8, 40, 16, 40}, kTitledLook, {{8, 40, 16, 40}}}),
    windman_test::CaseName());

TEST(OpenWindowExplosion, MenuWindowEndsAsOneSolidBlock) {
    testing_host::TestMachine machine;
    windman_test::fillPattern();
    open({11, 25, 15, 55}, kMenuLook, 15);
    for (int row = 10; row <= 16; ++row) {
        for (int column = 24; column <= 56; ++column) ASSERT_EQ(machine.attrAt(row, column), 0x77);
    }
    EXPECT_EQ(machine.attrAt(9, 24), windman_test::patternCell(9, 24).attribute);
    EXPECT_EQ(machine.attrAt(17, 56), windman_test::patternCell(17, 56).attribute);
}

// Without a positive delay nothing waits: drawn at once, no emulated time
// passes. A negative delay draws the same frames as a positive one.
TEST(OpenWindowExplosion, ZeroAndNegativeDelaysNeverWait) {
    testing_host::TestMachine machine;
    const Rect window{11, 25, 15, 55};
    windman_test::fillPattern();
    open(window, kTitledLook, 15);
    const Screen withWaits = machine.screenBytes();

    for (const std::int16_t delay : {std::int16_t(0), std::int16_t(-5)}) {
        windman_test::fillPattern();
        const std::uint64_t start = pc::now();
        const int retraces = machine.host().retraces;
        open(window, kTitledLook, delay);
        EXPECT_EQ(pc::now(), start) << "delay " << delay;
        EXPECT_EQ(machine.host().retraces, retraces) << "delay " << delay;
        if (delay < 0) {
            EXPECT_EQ(machine.screenBytes(), withWaits);
        }
    }
}

}  // namespace
