#pragma once
#include <string>

class QScreen;

namespace forms {

// What the windows' placement takes from a screen: its scale (device pixels
// per program pixel) and its size in program pixels.
struct ScreenValues {
    double Scale = 1;
    int Width = 0;
    int Height = 0;
};

ScreenValues ValuesOf(const QScreen& screen);

// Why the windows cannot be shown on such a screen, in Russian and in
// English; empty when they can. The scale must lie between 0.5 (below it the
// designs' smallest text is under 6 device pixels) and 32 (above it a window
// of 1024 pixels passes the 32767 device pixels X allows); the screen must
// hold at least 320x240 program pixels, the least the windows work on with
// their scroll bars.
std::string UnusableScreen(const ScreenValues& screen);

// At start: on a primary screen the windows cannot use, prints the title and
// the reason on one line and ends the program with status 1.
void RefuseUnusableScreen(const std::string& title);

}  // namespace forms
