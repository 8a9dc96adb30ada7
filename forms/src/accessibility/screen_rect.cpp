#include "accessibility/screen_rect.h"

#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <vector>

namespace forms {
namespace {

struct Scaling {
    QPoint Origin;
    qreal Scale = 1;
};

Scaling ScalingOf(const QWidget* widget) {
    const QScreen* screen = widget->screen();
    return {screen != nullptr ? screen->geometry().topLeft() : QPoint(),
            widget->devicePixelRatioF()};
}

// The topmost visible child whose screen rectangle holds the point: Qt's own
// hit test compares it with rectangles in the program's pixels.
QAccessibleInterface* ChildAtScreenPoint(const QAccessibleInterface& parent, int x, int y) {
    for (int i = parent.childCount() - 1; i >= 0; --i) {
        QAccessibleInterface* found = parent.child(i);
        if (found != nullptr && found->isValid() && !found->state().invisible &&
            found->rect().contains(x, y)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

QRect ScreenRectOfGlobal(const QWidget* widget, const QRect& global) {
    const Scaling scaling = ScalingOf(widget);
    // The window's place as Qt gives it to the window system, then the
    // rectangle's within it.
    const QPoint windowAt = widget->window()->mapToGlobal(QPoint(0, 0));
    const QPoint at = (QPointF(windowAt - scaling.Origin) * scaling.Scale).toPoint() +
                      scaling.Origin +
                      (QPointF(global.topLeft() - windowAt) * scaling.Scale).toPoint();
    return QRect(at, (QSizeF(global.size()) * scaling.Scale).toSize());
}

QRect ScreenRect(const QWidget* widget, const QRect& local) {
    return ScreenRectOfGlobal(widget, local.translated(widget->mapToGlobal(QPoint(0, 0))));
}

QPoint FromScreen(const QWidget* widget, QPoint screen) {
    const Scaling scaling = ScalingOf(widget);
    const QPoint global =
        (QPointF(screen - scaling.Origin) / scaling.Scale).toPoint() + scaling.Origin;
    return widget->mapFromGlobal(global);
}

QRect ScreenWidgetAccessible::rect() const {
    return widget()->isVisible() ? ScreenRect(widget(), widget()->rect()) : QRect();
}

QAccessibleInterface* ScreenWidgetAccessible::childAt(int x, int y) const {
    return ChildAtScreenPoint(*this, x, y);
}

namespace {

// Qt's interface of a widget, or of a part of one (a tab), seen through the
// screen's pixels. The inner interface stays Qt's to keep and delete.
class ScreenProxy : public QAccessibleInterface {
public:
    ScreenProxy(QAccessibleInterface* inner, QWidget* widget) : inner_(inner), widget_(widget) {}
    ~ScreenProxy() override {
        for (QAccessibleInterface* part : parts_) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(part));
        }
    }
    QAccessibleInterface* Inner() const { return inner_; }

    bool isValid() const override { return widget_ != nullptr && inner_->isValid(); }
    QObject* object() const override { return inner_->object(); }
    QWindow* window() const override { return inner_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto found = inner_->relations(match);
        for (auto& relation : found) {
            relation.first = Seen(relation.first);
        }
        return found;
    }
    QAccessibleInterface* focusChild() const override { return Seen(inner_->focusChild()); }
    QAccessibleInterface* childAt(int x, int y) const override {
        return ChildAtScreenPoint(*this, x, y);
    }
    QAccessibleInterface* parent() const override { return Seen(inner_->parent()); }
    QAccessibleInterface* child(int index) const override { return Seen(inner_->child(index)); }
    int childCount() const override { return inner_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* proxy = dynamic_cast<const ScreenProxy*>(child);
        return inner_->indexOfChild(proxy != nullptr ? proxy->inner_ : child);
    }
    QString text(QAccessible::Text kind) const override { return inner_->text(kind); }
    void setText(QAccessible::Text kind, const QString& text) override {
        inner_->setText(kind, text);
    }
    QRect rect() const override {
        const QRect global = inner_->rect();
        return widget_ == nullptr || global.isNull() ? global : ScreenRectOfGlobal(widget_, global);
    }
    QAccessible::Role role() const override { return inner_->role(); }
    QAccessible::State state() const override { return inner_->state(); }
    QColor foregroundColor() const override { return inner_->foregroundColor(); }
    QColor backgroundColor() const override { return inner_->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return inner_->interface_cast(type);
    }
    void virtual_hook(int id, void* data) override { inner_->virtual_hook(id, data); }

private:
    // A part Qt reports without a widget of its own (a tab) is seen through
    // a proxy too; a widget's interface is already the layer's.
    QAccessibleInterface* Seen(QAccessibleInterface* found) const {
        if (found == nullptr || dynamic_cast<ScreenProxy*>(found) != nullptr ||
            (found->object() != nullptr && found->object()->isWidgetType())) {
            return found;
        }
        for (ScreenProxy* part : parts_) {
            if (part->inner_ == found) {
                return part;
            }
        }
        auto* part = new ScreenProxy(found, widget_);
        parts_.push_back(part);
        return part;
    }

    QAccessibleInterface* inner_;
    QPointer<QWidget> widget_;
    mutable std::vector<ScreenProxy*> parts_;
};

// Set while Qt makes its own interface for the proxy to hold.
bool askingQt = false;

}  // namespace

QAccessibleInterface* ScreenPixelsOfQtInterface(QWidget* widget) {
    if (askingQt) {
        return nullptr;
    }
    askingQt = true;
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(widget);
    askingQt = false;
    return own != nullptr ? new ScreenProxy(own, widget) : nullptr;
}

bool IsScreenPixelsOfQtInterface(QAccessibleInterface* made) {
    return dynamic_cast<ScreenProxy*>(made) != nullptr;
}

}  // namespace forms
