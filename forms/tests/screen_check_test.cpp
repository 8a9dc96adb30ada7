/*
 * Checks the function that judges whether a screen can be used: an empty result means yes,
 * otherwise it is a bilingual reason that quotes the refused values. The scale is judged before
 * the size, as the zero and negative rows show, where both are bad and the scale is named.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "placement/screen_check.h"

namespace {

struct ScreenCase {
    const char* what;
    // Scale, width and height, the size already divided by the scale: 1280 pixels across at scale
    // 1.5 are given as 853.
    forms::ScreenValues screen;
    std::string reason;  // empty: usable
};

TEST(ScreenCheck, NonsenseScalesAndScreensTooSmallAreRefusedWithTheirValues) {
    // Comparisons with NaN are false, so a test for "below 0.5 or above 32" alone would let it
    // through.
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const std::vector<ScreenCase> cases{
        {"a desk at 100 %", {1, 1280, 1024}, ""},
        {"at 200 %", {2, 640, 512}, ""},
        {"a projector at 640x480 and 200 %", {2, 320, 240}, ""},
        {"the least scale", {0.5, 2560, 2048}, ""},
        {"zero",
         {0, INT_MIN, INT_MIN},
         "масштаб экрана 0 вне пределов от 0,5 до 32 / the screen scale 0 is outside 0.5 to 32"},
        {"negative",
         {-1, -1280, -1024},
         "масштаб экрана -1 вне пределов от 0,5 до 32 / the screen scale -1 is outside 0.5 to 32"},
        {"too small to read", {0.25, 5120, 4096}, "масштаб экрана 0,25 вне пределов"},
        {"too large for X", {40, 96, 77}, "масштаб экрана 40 вне пределов"},
        {"not a number", {kNaN, 0, 0}, "масштаб экрана nan вне пределов"},
        {"infinite", {kInfinity, 0, 0}, "масштаб экрана inf вне пределов"},
        {"a desk at 3000 %", {30, 42, 34}, "экран в 42×34 точек при масштабе 30 меньше 320×240"},
        {"too narrow", {1, 319, 1024}, "экран в 319×1024 точек при масштабе 1 меньше 320×240"},
        {"too low",
         {1.5, 853, 239},
         "экран в 853×239 точек при масштабе 1,5 меньше 320×240 / the screen of 853×239 pixels "
         "at scale 1.5 is smaller than 320×240"},
    };
    for (const ScreenCase& c : cases) {
        const std::string reason = forms::UnusableScreen(c.screen);
        if (c.reason.empty()) {
            EXPECT_EQ(reason, "") << c.what;
        } else {
            // Only the beginning is compared, so a row may stop after the Russian part. An empty
            // expectation would match any reason this way, hence the branch above.
            EXPECT_EQ(reason.substr(0, c.reason.size()), c.reason) << c.what;
        }
    }
}

}  // namespace
