#pragma once
#include <functional>

namespace forms {

// Whether a screen reader follows the program now; kept up to date from the
// accessibility buses while the program runs.
class ScreenReader {
public:
    static bool Running();
    // Starts following the buses once (no-op without a session bus).
    static void Watch();
    // What the buses say now.
    static void Report(bool running);
    // Fixes the answer whatever the buses say (tests).
    static void Override(bool running);
    // Called after every change of Running().
    static void OnChange(std::function<void()> handler);
};

}  // namespace forms
