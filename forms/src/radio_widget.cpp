/*
 * Keeps tab stops, arrow keys and user clicks of a radio group in step. A change of the check,
 * from code or user, redistributes the focus policies among the parent's radios. A user's click
 * passes through nextCheckState, which sets a flag, and the clicked signal that follows turns it
 * into one call of the handler.
 */
#include "radio_widget.h"

#include <QKeyEvent>
#include <QList>

namespace forms {
namespace {

// The parent must not be null. The order is that of its children, which the arrow keys follow.
QList<RadioWidget*> Siblings(QWidget* parent) {
    return parent->findChildren<RadioWidget*>(Qt::FindDirectChildrenOnly);
}

}  // namespace

RadioWidget::RadioWidget(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
    setFocusPolicy(Qt::ClickFocus);
    // Unchecking needs no action: the newly checked radio rewrites the policies of the whole
    // group.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked) {
            UpdateTabStops(parentWidget());
        }
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (userChecking_) {
            // Cleared before the handler runs, so clicks made from inside it start afresh.
            userChecking_ = false;
            if (onUserCheck_) {
                onUserCheck_();
            }
        }
    });
}

void RadioWidget::UpdateTabStops(QWidget* parent) {
    for (RadioWidget* radio : Siblings(parent)) {
        // ClickFocus keeps a radio out of the tab order but lets the mouse focus it. A group with
        // nothing checked gets no tab stop here.
        radio->setFocusPolicy(radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void RadioWidget::nextCheckState() {
    // Called for user clicks that change the state only, never by setChecked.
    if (!isChecked()) {
        userChecking_ = true;
    }
    QRadioButton::nextCheckState();
}

void RadioWidget::focusInEvent(QFocusEvent* event) {
    // QAbstractButton would move the check along with the focus.
    QWidget::focusInEvent(event);
    update();
}

void RadioWidget::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            step = -1;
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            step = 1;
            break;
        default:
            QRadioButton::keyPressEvent(event);
            return;
    }
    const QList<RadioWidget*> group = Siblings(parentWidget());
    const auto count = group.size();
    const auto here = group.indexOf(this);
    // Visits the other radios once each, nearest first, and skips those disabled or hidden.
    for (qsizetype i = 1; i < count; ++i) {
        // The remainder of a negative number is negative in C++, hence the added count: from 0 in
        // a group of 3, a step of -1 gives -1, then 2, the last radio.
        RadioWidget* next = group.at(((here + step * i) % count + count) % count);
        if (next->isEnabled() && next->isVisible()) {
            next->setFocus(Qt::TabFocusReason);
            // Unlike setChecked, click passes through nextCheckState, so an arrow key also reaches
            // the user's handler.
            next->click();
            break;
        }
    }
    // Accepted even when no other radio can take the check, so the arrow does not travel on to the
    // parent.
    event->accept();
}

// The whole widget reacts to the mouse, not just the indicator and text.
bool RadioWidget::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

}  // namespace forms
