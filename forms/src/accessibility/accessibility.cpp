#include "accessibility/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QStringList>

#include "accessibility/edit_accessible.h"
#include "field/edit_widget.h"
#include "speech/announcement.h"
#include "speech/screen_reader.h"
#include "widgets/image_widget.h"
#include "widgets/label_widget.h"

namespace forms {
namespace {

constexpr const char* kPaneProperty = "forms_accessible_pane";
constexpr const char* kWindowProperty = "forms_accessible_window";
// Set on the labels that a window's description reads.
constexpr const char* kDescribesProperty = "forms_describes_window";

class WindowDescription : public QObject {
public:
    WindowDescription(QWidget* window, const std::vector<QLabel*>& labels) : QObject(window) {
        for (QLabel* label : labels) {
            labels_.emplace_back(label);
        }
    }
    QString Text() const {
        QStringList parts;
        for (const QPointer<QLabel>& label : labels_) {
            if (label != nullptr && !label->text().trimmed().isEmpty()) {
                parts << label->text().trimmed();
            }
        }
        return parts.join(QLatin1Char(' '));
    }

private:
    std::vector<QPointer<QLabel>> labels_;
};

// Every window of a program asks or tells something: exposed as a dialog, a
// screen reader reads its prompt when it appears.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Dialog) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description && widget()->accessibleDescription().isEmpty()) {
            for (QObject* child : widget()->children()) {
                if (auto* description = dynamic_cast<WindowDescription*>(child)) {
                    return description->Text();
                }
            }
        }
        return QAccessibleWidget::text(kind);
    }
};

// A label says its own caption and nothing else: Qt would name an empty label
// after its group box. Blanks alone say nothing.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name:
                return widget()->accessibleName().isEmpty() ? Label()->text().trimmed()
                                                            : widget()->accessibleName();
            case QAccessible::Description:
                return widget()->accessibleDescription();
            default:
                return QAccessibleWidget::text(kind);
        }
    }
    // What the label is spoken for: the field it captions, the window whose
    // description reads it, the announcement that says its caption. A
    // screen reader reads a dialog's labels that label nothing once more
    // beside its description or an announcement in it.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        if (!(match & QAccessible::Labelled)) {
            return found;
        }
        const auto labels = [&found](QObject* object) {
            found.append({QAccessible::queryAccessibleInterface(object), QAccessible::Labelled});
        };
        if (Label()->buddy() != nullptr) {
            labels(Label()->buddy());
        }
        if (widget()->property(kDescribesProperty).toBool()) {
            labels(widget()->window());
        }
        for (QObject* child : widget()->children()) {
            if (dynamic_cast<Announcement*>(child) != nullptr) {
                labels(child);
            }
        }
        return found;
    }

private:
    QLabel* Label() const { return static_cast<QLabel*>(widget()); }
};

// Which of the layer's own interfaces a widget takes, if any.
enum class Kind { Qt, Window, Label, Edit, Graphic, Notification, Pane };

Kind KindOf(const QString& className, QWidget* widget) {
    if (widget->property(kWindowProperty).toBool()) {
        return Kind::Window;
    }
    if (dynamic_cast<LabelWidget*>(widget) != nullptr) {
        return Kind::Label;
    }
    if (dynamic_cast<EditWidget*>(widget) != nullptr) {
        return Kind::Edit;
    }
    if (dynamic_cast<ImageWidget*>(widget) != nullptr) {
        return Kind::Graphic;
    }
    if (dynamic_cast<Announcement*>(widget) != nullptr) {
        return Kind::Notification;
    }
    // Qt exposes a bare QFrame with the role of a top-level window, which
    // makes a screen reader take it for the window and drop its focus events.
    if (widget->property(kPaneProperty).toBool() ||
        (className == QLatin1String("QFrame") && !widget->isWindow())) {
        return Kind::Pane;
    }
    return Kind::Qt;
}

QAccessibleInterface* Interface(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    switch (KindOf(className, widget)) {
        case Kind::Window:
            return new WindowAccessible(widget);
        case Kind::Label:
            return new LabelAccessible(static_cast<QLabel*>(widget));
        case Kind::Edit:
            return new EditAccessible(static_cast<EditWidget*>(widget));
        case Kind::Graphic:
            return new QAccessibleWidget(widget, QAccessible::Graphic);
        case Kind::Notification:
            return new QAccessibleWidget(widget, QAccessible::Notification);
        case Kind::Pane:
            return new QAccessibleWidget(widget, QAccessible::Pane);
        case Kind::Qt:
            break;
    }
    return nullptr;
}

bool IsOfKind(QAccessibleInterface* made, Kind kind) {
    switch (kind) {
        case Kind::Window:
            return dynamic_cast<WindowAccessible*>(made) != nullptr;
        case Kind::Label:
            return dynamic_cast<LabelAccessible*>(made) != nullptr;
        case Kind::Edit:
            return dynamic_cast<EditAccessible*>(made) != nullptr;
        case Kind::Graphic:
            return made->role() == QAccessible::Graphic;
        case Kind::Notification:
            return made->role() == QAccessible::Notification;
        case Kind::Pane:
            return made->role() == QAccessible::Pane;
        case Kind::Qt:
            break;
    }
    return true;
}

// An assistive tool that was already listening may have had Qt make an
// interface for a widget while it was still being built, before it was a
// label or a pane; such an interface gives way to the right one.
void RetireEarlyInterface(QWidget* widget) {
    const Kind kind = KindOf(QString::fromLatin1(widget->metaObject()->className()), widget);
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made != nullptr && !IsOfKind(made, kind)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

}  // namespace

void InstallAccessibility() {
    // Factories installed later are asked first; Qt's own comes with the
    // application object.
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(&Interface);
    }
}

void ExposeAsPane(QWidget* widget) {
    widget->setProperty(kPaneProperty, true);
}

void ExposeAsWindow(QWidget* window) {
    window->setProperty(kWindowProperty, true);
}

void ExposeWindow(QWidget* window, const std::vector<QLabel*>& describedBy) {
    if (QAccessible::isActive()) {
        RetireEarlyInterface(window);
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            RetireEarlyInterface(widget);
        }
    }
    if (describedBy.empty()) {
        return;
    }
    for (QLabel* label : describedBy) {
        label->setProperty(kDescribesProperty, true);
    }
    new WindowDescription(window, describedBy);
}

}  // namespace forms
