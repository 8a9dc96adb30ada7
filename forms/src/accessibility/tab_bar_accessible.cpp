/*
 * Presents a tab bar to assistive tools as a page tab list whose tabs are interfaces made on
 * demand. The bar's child() registers one interface per index with Qt and remembers its id, so a
 * repeated question gets the same object, and indexOfChild() searches those ids. A tab knows just
 * the bar and its index and reads the rest from the bar at each question, so nothing has to be
 * updated when a caption or the current page changes.
 */
#include "accessibility/tab_bar_accessible.h"

#include <QPointer>
#include <QTabBar>

#include "accessibility/screen_rect.h"

namespace forms {
namespace {

// An accessible name set for the tab wins; otherwise the caption is used without its mnemonic
// marks, so "&General" is read as "General".
QString TabName(const QTabBar* bar, int index) {
    const QString name = bar->accessibleTabName(index);
    return name.isEmpty() ? bar->tabText(index).remove(QLatin1Char('&')) : name;
}

class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(QTabBar* bar, int index) : bar_(bar), index_(index) {}
    // The cast matters: the action base lies at another address than the first base, and a void
    // pointer cannot be adjusted later.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    // The index goes stale when tabs are removed: with three tabs left, the interface of index 3
    // is invalid.
    bool isValid() const override { return bar_ != nullptr && index_ < bar_->count(); }
    // A tab is part of its bar, no object of its own.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return bar_ != nullptr ? bar_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(bar_.data());
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        if (!isValid()) {
            return {};
        }
        switch (kind) {
            case QAccessible::Name:
                return TabName(bar_, index_);
            case QAccessible::Description:
                return bar_->tabToolTip(index_);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        return ScreenRect(bar_, bar_->tabRect(index_));
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const bool shown = bar_->currentIndex() == index_;
        state.selectable = true;
        state.selected = shown;
        state.focusable = bar_->focusPolicy() != Qt::NoFocus;
        // The keyboard focus belongs to the whole bar, so it is reported on the current tab alone,
        // in step with focusChild().
        state.focused = shown && bar_->hasFocus();
        state.disabled = !bar_->isEnabled() || !bar_->isTabEnabled(index_);
        state.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (isValid() && action == pressAction()) {
            bar_->setCurrentIndex(index_);
        }
    }
    QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }

private:
    // Turns null when the bar is destroyed, which isValid() relies on.
    QPointer<QTabBar> bar_;
    int index_;
};

}  // namespace

TabBarAccessible::TabBarAccessible(QTabBar* bar)
    : ScreenWidgetAccessible(bar, QAccessible::PageTabList) {}

// The tabs report no object whose end could make Qt drop them, so their registrations are ended
// here.
TabBarAccessible::~TabBarAccessible() {
    for (const QAccessible::Id id : std::as_const(tabs_)) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

QTabBar* TabBarAccessible::Bar() const {
    return static_cast<QTabBar*>(widget());
}

int TabBarAccessible::childCount() const {
    return Bar()->count();
}

QAccessibleInterface* TabBarAccessible::child(int index) const {
    // Checked before the lookup, since entries of removed tabs stay in tabs_: after four tabs
    // become three, child(3) is nullptr.
    if (index < 0 || index >= Bar()->count()) {
        return nullptr;
    }
    auto found = tabs_.constFind(index);
    if (found == tabs_.constEnd()) {
        found = tabs_.insert(
            index, QAccessible::registerAccessibleInterface(new TabAccessible(Bar(), index)));
    }
    return QAccessible::accessibleInterface(*found);
}

// Knows only tabs already handed out by child(); for others the answer is -1.
int TabBarAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (auto tab = tabs_.constBegin(); tab != tabs_.constEnd(); ++tab) {
        if (QAccessible::accessibleInterface(tab.value()) == child) {
            return tab.key();
        }
    }
    return -1;
}

QAccessibleInterface* TabBarAccessible::focusChild() const {
    // With no current tab the index is -1, which child() answers with nullptr.
    return Bar()->hasFocus() ? child(Bar()->currentIndex()) : nullptr;
}

// Named, as Qt's own, after the tab shown.
QString TabBarAccessible::text(QAccessible::Text kind) const {
    // A name given to the bar itself goes first, and a bar with no current tab falls through to
    // the base class.
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty() &&
        Bar()->currentIndex() >= 0) {
        return TabName(Bar(), Bar()->currentIndex());
    }
    return ScreenWidgetAccessible::text(kind);
}

}  // namespace forms
