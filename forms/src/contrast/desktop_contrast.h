#pragma once
// Whether the desktop asks for high contrast now, followed while the program
// runs; without a desktop to ask (headless, no bus, no settings manager) it
// never does.

#include <functional>

namespace forms {

class DesktopContrast {
public:
    static bool Requested();
    // Starts reading the desktop's settings and following their changes.
    static void Watch();
    // Waits a short, bounded moment for the desktop's first answer, so that
    // the first window is shown in the colours asked for.
    static void AwaitFirstAnswer();
    // For tests: the request as if the desktop made it; the desktop's own is ignored.
    static void Override(bool requested);
    // Called after every change of the request.
    static void OnChange(std::function<void()> handler);
    static void Report(bool requested);
};

}  // namespace forms
