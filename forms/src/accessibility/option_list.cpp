#include "accessibility/option_list.h"

#include <QAccessible>
#include <QGroupBox>
#include <QPointer>
#include <QWidget>

#include "widgets/radio_widget.h"

namespace forms {
namespace {

QList<QWidget*> RadioItems(const QGroupBox* box) {
    QList<QWidget*> items;
    for (QObject* child : box->children()) {
        if (dynamic_cast<RadioWidget*>(child) != nullptr) {
            items << static_cast<QWidget*>(child);
        }
    }
    return items;
}

class OptionListAccessible : public QAccessibleInterface {
public:
    explicit OptionListAccessible(QGroupBox* box) : box_(box) {}
    bool isValid() const override { return box_ != nullptr; }
    // No object of its own: the box's object stays the box's.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return box_ != nullptr ? box_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (QAccessibleInterface* item : Items()) {
            if (item->rect().contains(x, y)) {
                return item;
            }
        }
        return nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(box_.data());
    }
    QAccessibleInterface* child(int index) const override {
        const auto items = Items();
        return index >= 0 && index < items.size() ? items[index] : nullptr;
    }
    int childCount() const override { return static_cast<int>(Items().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(Items().indexOf(const_cast<QAccessibleInterface*>(child)));
    }
    QString text(QAccessible::Text /*kind*/) const override { return {}; }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
    // Where the items are: the box's inside.
    QRect rect() const override {
        QAccessibleInterface* box = parent();
        return box != nullptr ? box->rect() : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::List; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (box_ == nullptr || !box_->isVisible()) {
            state.invisible = true;
        }
        if (box_ != nullptr && !box_->isEnabled()) {
            state.disabled = true;
        }
        return state;
    }

private:
    QList<QAccessibleInterface*> Items() const {
        QList<QAccessibleInterface*> items;
        if (box_ != nullptr) {
            for (QWidget* item : RadioItems(box_)) {
                if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item)) {
                    items << iface;
                }
            }
        }
        return items;
    }

    QPointer<QGroupBox> box_;
};

// Keeps the list's registration as long as its box lives.
class OptionListHolder : public QObject {
public:
    explicit OptionListHolder(QGroupBox* box)
        : QObject(box),
          id_(QAccessible::registerAccessibleInterface(new OptionListAccessible(box))) {}
    ~OptionListHolder() override { QAccessible::deleteAccessibleInterface(id_); }
    QAccessibleInterface* List() const { return QAccessible::accessibleInterface(id_); }

private:
    QAccessible::Id id_;
};

}  // namespace

QAccessibleInterface* OptionListOf(QGroupBox* box) {
    if (box == nullptr || RadioItems(box).isEmpty()) {
        return nullptr;
    }
    for (QObject* child : box->children()) {
        if (auto* holder = dynamic_cast<OptionListHolder*>(child)) {
            return holder->List();
        }
    }
    return (new OptionListHolder(box))->List();
}

QList<QAccessibleInterface*> BoxChildren(QGroupBox* box) {
    QList<QAccessibleInterface*> children;
    bool listed = false;
    for (QObject* child : box->children()) {
        if (!child->isWidgetType() || static_cast<QWidget*>(child)->isWindow()) {
            continue;
        }
        if (dynamic_cast<RadioWidget*>(child) != nullptr) {
            if (!listed) {
                listed = true;
                children << OptionListOf(box);
            }
        } else if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child)) {
            children << iface;
        }
    }
    return children;
}

}  // namespace forms
