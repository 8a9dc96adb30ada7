#pragma once
// What assistive tools hear of a change: spoken announcements, and changes
// kept from them.

#include <QString>
#include <QWidget>
#include <functional>

namespace forms {

// A notification: screen readers speak one as soon as it appears.
class Announcement : public QWidget {
public:
    explicit Announcement(QWidget* parent);
};

// Has a screen reader speak the text at once, without moving the focus.
void Announce(QWidget* owner, const QString& text);

// Runs `change` without telling assistive tools of it, for changes they
// learn of otherwise (a field's text set again whole, a selection that its
// focus event reports).
void Unheard(const std::function<void()>& change);

}  // namespace forms
