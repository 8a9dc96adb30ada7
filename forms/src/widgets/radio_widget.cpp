#include "widgets/radio_widget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <algorithm>

#include "speech/screen_reader.h"

namespace forms {
namespace {

void UpdateAllTabStops() {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (dynamic_cast<RadioWidget*>(widget) != nullptr) {
            RadioWidget::UpdateTabStops(widget->parentWidget());
        }
    }
}

}  // namespace

RadioWidget::RadioWidget(const QString& text, QWidget* parent) : QRadioButton(parent) {
    // Set here rather than by Qt's constructor: a new caption is told to
    // assistive tools, which has Qt pick the widget's accessible interface for
    // good, and only from here on is the widget known as a radio item.
    setText(text);
    static const bool followsScreenReader = [] {
        ScreenReader::OnChange(&UpdateAllTabStops);
        return true;
    }();
    static_cast<void>(followsScreenReader);
    setFocusPolicy(Qt::ClickFocus);
    // Every way of checking but the program's own ends here exactly once.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked) {
            UpdateTabStops(parentWidget());
            if (!checkingByCode_ && onUserCheck_) {
                onUserCheck_();
            }
        }
    });
}

void RadioWidget::SetCheckedByCode(bool checked) {
    checkingByCode_ = true;
    setChecked(checked);
    checkingByCode_ = false;
}

QList<RadioWidget*> RadioWidget::GroupOf(QWidget* parent) {
    QList<RadioWidget*> group;
    for (QObject* child : parent->children()) {
        if (auto* radio = dynamic_cast<RadioWidget*>(child)) {
            group.append(radio);
        }
    }
    return group;
}

void RadioWidget::UpdateTabStops(QWidget* parent) {
    const QList<RadioWidget*> group = GroupOf(parent);
    const bool noneChecked = std::none_of(group.begin(), group.end(),
                                          [](RadioWidget* radio) { return radio->isChecked(); });
    for (RadioWidget* radio : group) {
        const bool stop = radio->isChecked() ||
                          (noneChecked && radio == group.first() && ScreenReader::Running());
        radio->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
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
    const QList<RadioWidget*> group = GroupOf(parentWidget());
    const auto count = group.size();
    const auto here = group.indexOf(this);
    for (qsizetype i = 1; i < count; ++i) {
        RadioWidget* next = group.at(((here + step * i) % count + count) % count);
        if (next->isEnabled() && next->isVisible()) {
            next->setFocus(Qt::TabFocusReason);
            next->click();
            break;
        }
    }
    event->accept();
}

bool RadioWidget::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

}  // namespace forms
