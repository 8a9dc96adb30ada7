/*
 * Makes screen readers speak by showing a named widget of no size, and silences them by swapping
 * Qt's accessibility update handler.
 */
#include "speech/announcement.h"

#include <QAccessible>

namespace forms {

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Unheard(const std::function<void()>& change) {
    // The handler is one for the whole program, so events from other widgets are dropped too while
    // the change runs. Putting back the previous one lets calls nest.
    const QAccessible::UpdateHandler previous =
        QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
    change();
    QAccessible::installUpdateHandler(previous);
}

void Announce(QWidget* owner, const QString& text) {
    Announcement* announcement = nullptr;
    for (QObject* child : owner->children()) {
        announcement = announcement != nullptr ? announcement : dynamic_cast<Announcement*>(child);
    }
    // Each owner keeps one announcement, which later calls find among its children and use again.
    if (announcement == nullptr) {
        announcement = new Announcement(owner);
    }
    announcement->setAccessibleName(text);
    // Appearing is what makes it heard.
    announcement->hide();
    announcement->show();
}

}  // namespace forms
