#pragma once
// How the layer's widgets show themselves to screen readers and other
// assistive tools: roles, names and descriptions that the plain Qt widgets
// would get wrong, and spoken announcements.

#include <QString>
#include <functional>

class QWidget;
class TForm;
struct FormDesign;

namespace forms {

// Installs, once, the accessible interfaces of the layer's widgets and starts
// following whether a screen reader runs. Call it once the application
// object exists and before the first window: Qt keeps the first interface it
// made for a widget.
void InstallAccessibility();

// Shows a container as a named part of its window (a pane), not as a window.
void ExposeAsPane(QWidget* widget);

// Once a window is built: its description is the captions of the design's
// DescribedBy labels, read when asked, so it follows every caption written.
void ExposeWindow(TForm& form, const FormDesign& design);

// Has a screen reader speak the text at once, without moving the focus.
void Announce(QWidget* owner, const QString& text);

// Runs `change` without telling assistive tools of it, for changes they
// learn of otherwise (a field's text set again whole, a selection that its
// focus event reports).
void Unheard(const std::function<void()>& change);

}  // namespace forms
