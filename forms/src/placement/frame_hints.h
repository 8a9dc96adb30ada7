#pragma once

class QWidget;

namespace forms {

// Asks the window manager, before the window is first mapped, for a fixed
// dialog frame: a title bar with a close box only, no window menu, no
// minimise or maximise box, no resizing by the edges. Qt's own hints ask for
// the resize function and handle of every window; the window manager reads
// the hints when it takes the window on, so they are written in its show
// event. Nothing when the platform is not X.
void AskForFixedDialogFrame(QWidget* window);

}  // namespace forms
