#pragma once
// How the layer's widgets show themselves to screen readers and other
// assistive tools: roles, names and descriptions that the plain Qt widgets
// would get wrong.

#include <vector>

class QLabel;
class QWidget;

namespace forms {

// Installs, once, the accessible interfaces of the layer's widgets. Call it
// once the application object exists and before the first window: Qt keeps
// the first interface it made for a widget.
void InstallAccessibility();

// Shows a container as a named part of its window (a pane), not as a window.
void ExposeAsPane(QWidget* widget);

// Shows a top-level widget as one of the program's windows (a dialog, whose
// prompt a screen reader reads when it appears). Call it before the widget
// gets children.
void ExposeAsWindow(QWidget* window);

// Once a window is built: its description is the captions of the labels, read
// when asked, so it follows every caption written.
void ExposeWindow(QWidget* window, const std::vector<QLabel*>& describedBy);

}  // namespace forms
