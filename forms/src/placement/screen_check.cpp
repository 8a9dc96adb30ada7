/*
 * Decides at start whether the primary screen can be used, and ends the program with a printed
 * reason if not. ValuesOf reduces the screen to plain numbers, UnusableScreen judges those without
 * touching the platform, and RefuseUnusableScreen acts on the text, where an empty one means go
 * on.
 */
#include "placement/screen_check.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace forms {
namespace {

constexpr double kMinScale = 0.5;
constexpr double kMaxScale = 32;
constexpr int kMinWidth = 320;
constexpr int kMinHeight = 240;

// Up to six significant digits without trailing zeros: 0.5 with a comma as the point gives "0,5",
// and 32 stays "32". The Russian half of a message takes the comma, the English half the dot.
std::string Number(double value, char point) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    std::string number(text);
    std::replace(number.begin(), number.end(), '.', point);
    return number;
}

std::string Size(int width, int height) {
    return std::to_string(width) + "×" + std::to_string(height);
}

}  // namespace

ScreenValues ValuesOf(const QScreen& screen) {
    // Counted wide: at a nonsense scale QRect's own width() overflows.
    const QRect geometry = screen.geometry();
    // Two int corners can lie up to 2^32 apart, so the count is made in 64 bits and then held to
    // int's range instead of wrapping round.
    const auto extent = [](int first, int last) {
        return static_cast<int>(
            std::clamp<std::int64_t>(std::int64_t{last} - first + 1, INT_MIN, INT_MAX));
    };
    return {screen.devicePixelRatio(), extent(geometry.left(), geometry.right()),
            extent(geometry.top(), geometry.bottom())};
}

std::string UnusableScreen(const ScreenValues& screen) {
    // Written so that NaN fails too.
    if (!(screen.Scale >= kMinScale && screen.Scale <= kMaxScale)) {
        return "масштаб экрана " + Number(screen.Scale, ',') + " вне пределов от " +
               Number(kMinScale, ',') + " до " + Number(kMaxScale, ',') + " / the screen scale " +
               Number(screen.Scale, '.') + " is outside " + Number(kMinScale, '.') + " to " +
               Number(kMaxScale, '.');
    }
    // Comes after the scale check, since a wrong scale also distorts the size and is the better
    // reason to report. Either side being too small is enough, and a size of exactly 320 by 240
    // passes.
    if (screen.Width < kMinWidth || screen.Height < kMinHeight) {
        const std::string size = Size(screen.Width, screen.Height);
        const std::string least = Size(kMinWidth, kMinHeight);
        return "экран в " + size + " точек при масштабе " + Number(screen.Scale, ',') + " меньше " +
               least + " / the screen of " + size + " pixels at scale " +
               Number(screen.Scale, '.') + " is smaller than " + least;
    }
    return {};
}

void RefuseUnusableScreen(const std::string& title) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen there is nothing to judge, so the program goes on.
    const std::string reason = screen != nullptr ? UnusableScreen(ValuesOf(*screen)) : "";
    if (reason.empty()) {
        return;
    }
    std::fprintf(stderr, "%s: %s\n", title.c_str(), reason.c_str());
    // _Exit need not flush open streams, so the reason is pushed out first.
    std::fflush(stderr);
    // As when the platform cannot start: nothing of a half-made program runs on the way out.
    std::_Exit(1);
}

}  // namespace forms
