#pragma once

namespace forms {

// Starts Qt's accessibility bridge and reads the system's fonts side by side:
// the bridge mostly waits for the session bus, while reading the fonts
// (fontconfig's configuration files, then Qt's list of faces) is work for the
// processor. One after the other, the first window would wait for both. Once
// per process, after the platform has started, before the first window.
void StartAccessibilityAndFonts();

}  // namespace forms
