#pragma once

#include <QHash>

#include "accessibility/screen_rect.h"

class QTabBar;

namespace forms {

// The tab row of a page control: a list of page tabs, the one shown selected.
// Unlike Qt's own it offers no selection to change or read: a screen reader
// that reads the selection of a tab row after a page turn would move its focus
// to the new tab, away from the control the page turn focused, and read the
// page again at the next key. The tab shown is still told by its state.
class TabBarAccessible : public ScreenWidgetAccessible {
public:
    explicit TabBarAccessible(QTabBar* bar);
    ~TabBarAccessible() override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text kind) const override;

private:
    QTabBar* Bar() const;

    mutable QHash<int, QAccessible::Id> tabs_;
};

}  // namespace forms
