#include "accessibility/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTabBar>

#include "accessibility/edit_accessible.h"
#include "accessibility/option_list.h"
#include "accessibility/read_only_text.h"
#include "accessibility/screen_rect.h"
#include "accessibility/tab_bar_accessible.h"
#include "field/edit_widget.h"
#include "speech/announcement.h"
#include "speech/screen_reader.h"
#include "widgets/image_widget.h"
#include "widgets/label_widget.h"
#include "widgets/radio_widget.h"

namespace forms {
namespace {

constexpr const char* kPaneProperty = "forms_accessible_pane";
constexpr const char* kWindowProperty = "forms_accessible_window";
// Set on the labels that a window's description reads.
constexpr const char* kDescribesProperty = "forms_describes_window";
// Set on such a label shown while its window was active, until the window is
// next activated.
constexpr const char* kShownSinceActiveProperty = "forms_shown_since_active";

// What a label says: its designed spoken name, else its caption; blanks alone
// say nothing.
QString SpokenCaption(const QLabel* label) {
    return label->accessibleName().isEmpty() ? label->text().trimmed() : label->accessibleName();
}

// Whether the window's description reads the label now. A screen reader
// reads a window's description as the window becomes active; a describing
// label shown after that (on a page turned to) is new to the pupil, and the
// part of the window it sits in reads it when the focus enters there.
bool DescribesWindow(const QWidget* label) {
    return label->property(kDescribesProperty).toBool() && label->isVisible() &&
           !label->property(kShownSinceActiveProperty).toBool();
}

class WindowDescription : public QObject {
public:
    WindowDescription(QWidget* window, const std::vector<QLabel*>& labels) : QObject(window) {
        for (QLabel* label : labels) {
            labels_.emplace_back(label);
            label->setProperty(kDescribesProperty, true);
            // A showing widget is told when its window becomes active.
            label->installEventFilter(this);
        }
    }
    QString Text() const {
        QStringList parts;
        for (const QPointer<QLabel>& label : labels_) {
            if (label != nullptr && DescribesWindow(label) && !SpokenCaption(label).isEmpty()) {
                parts << SpokenCaption(label);
            }
        }
        return parts.join(QLatin1Char(' '));
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->setProperty(kShownSinceActiveProperty,
                                 static_cast<QWidget*>(watched)->isActiveWindow());
        } else if (event->type() == QEvent::WindowActivate) {
            watched->setProperty(kShownSinceActiveProperty, false);
        }
        return false;
    }

private:
    std::vector<QPointer<QLabel>> labels_;
};

// A window that asks or tells something (its description reads labels) is a
// dialog: a screen reader reads its prompt when it appears. Any other is a
// plain window, also because a screen reader says a dialog's name again
// before each announcement in it.
// A dialog's text is its name and prompt: a screen reader that comes to a
// dialog reads its text alone if it has one, where it would read the
// description twice, beside the name, unless it came from the dialog itself.
class WindowAccessible : public ScreenWidgetAccessible, public ReadOnlyText {
public:
    explicit WindowAccessible(QWidget* window)
        : ScreenWidgetAccessible(window, QAccessible::Window) {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface && Description() != nullptr) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return ScreenWidgetAccessible::interface_cast(type);
    }
    QString WholeText() const override {
        const QString prompt = text(QAccessible::Description);
        const QString name = text(QAccessible::Name);
        return name.isEmpty() || prompt.isEmpty() ? name + prompt
                                                  : name + QLatin1Char(' ') + prompt;
    }
    QString text(int startOffset, int endOffset) const override {
        return ReadOnlyText::text(startOffset, endOffset);
    }
    QAccessible::Role role() const override {
        return Description() != nullptr ? QAccessible::Dialog : QAccessible::Window;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description && widget()->accessibleDescription().isEmpty() &&
            Description() != nullptr) {
            return Description()->Text();
        }
        return QAccessibleWidget::text(kind);
    }

private:
    const WindowDescription* Description() const {
        for (QObject* child : widget()->children()) {
            if (auto* description = dynamic_cast<WindowDescription*>(child)) {
                return description;
            }
        }
        return nullptr;
    }
};

// A label says its own caption and nothing else: Qt would name an empty label
// after its group box. Blanks alone say nothing.
class LabelAccessible : public ScreenWidgetAccessible {
public:
    explicit LabelAccessible(QLabel* label)
        : ScreenWidgetAccessible(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name:
                return SpokenCaption(Label());
            case QAccessible::Description:
                return widget()->accessibleDescription();
            default:
                return QAccessibleWidget::text(kind);
        }
    }
    // What the label is spoken for: the field it captions, the window whose
    // description read it, the announcement that says its caption. A screen
    // reader reads the labels that label nothing of a dialog beside its
    // description, and of a part of it whenever the focus enters there.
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
        if (DescribesWindow(widget())) {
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

// A radio item says its caption and whether it is checked. The box of its
// group is heard as the part it sits in when the focus enters there, so it is
// no label of the item: a screen reader would say the group's caption again
// beside it, and once more at every arrow within the group.
class RadioAccessible : public ScreenWidgetAccessible {
public:
    explicit RadioAccessible(RadioWidget* radio)
        : ScreenWidgetAccessible(radio, QAccessible::RadioButton) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return Radio()->text();
        }
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Radio()->isChecked();
        state.pressed = Radio()->isDown();
        return state;
    }
    // The items of a group box sit in its list of options.
    QAccessibleInterface* parent() const override {
        if (QAccessibleInterface* list =
                OptionListOf(qobject_cast<QGroupBox*>(widget()->parentWidget()))) {
            return list;
        }
        return QAccessibleWidget::parent();
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        const QObject* box = widget()->parentWidget();
        found.removeIf([box](const QPair<QAccessibleInterface*, QAccessible::Relation>& relation) {
            return relation.second == QAccessible::Label && relation.first->object() == box;
        });
        return found;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) {
            names << toggleAction();
        }
        return names << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (!widget()->isEnabled()) {
            return;
        }
        if (action == toggleAction() || action == pressAction()) {
            Radio()->toggle();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    RadioWidget* Radio() const { return static_cast<RadioWidget*>(widget()); }
};

// A group box: named by its caption, the label of what it holds but its radio
// items (see above), which it holds as one list.
class GroupAccessible : public ScreenWidgetAccessible {
public:
    explicit GroupAccessible(QGroupBox* box) : ScreenWidgetAccessible(box, QAccessible::Grouping) {}
    int childCount() const override { return static_cast<int>(BoxChildren(Box()).size()); }
    QAccessibleInterface* child(int index) const override {
        const auto children = BoxChildren(Box());
        return index >= 0 && index < children.size() ? children[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(
            BoxChildren(Box()).indexOf(const_cast<QAccessibleInterface*>(child)));
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<QGroupBox*>(widget())->title();
        }
        return QAccessibleWidget::text(kind);
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) &&
            !static_cast<QGroupBox*>(widget())->title().isEmpty()) {
            for (QObject* child : widget()->children()) {
                if (child->isWidgetType() && dynamic_cast<RadioWidget*>(child) == nullptr) {
                    found.append(
                        {QAccessible::queryAccessibleInterface(child), QAccessible::Labelled});
                }
            }
        }
        return found;
    }

private:
    QGroupBox* Box() const { return static_cast<QGroupBox*>(widget()); }
};

// Which of the layer's own interfaces a widget takes, if any.
enum class Kind { Qt, Window, Label, Edit, Radio, Group, TabBar, Graphic, Notification, Pane };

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
    if (dynamic_cast<RadioWidget*>(widget) != nullptr) {
        return Kind::Radio;
    }
    if (qobject_cast<QGroupBox*>(widget) != nullptr) {
        return Kind::Group;
    }
    if (qobject_cast<QTabBar*>(widget) != nullptr) {
        return Kind::TabBar;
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
        case Kind::Radio:
            return new RadioAccessible(static_cast<RadioWidget*>(widget));
        case Kind::Group:
            return new GroupAccessible(static_cast<QGroupBox*>(widget));
        case Kind::TabBar:
            return new TabBarAccessible(static_cast<QTabBar*>(widget));
        case Kind::Graphic:
            return new ScreenWidgetAccessible(widget, QAccessible::Graphic);
        case Kind::Notification:
            return new ScreenWidgetAccessible(widget, QAccessible::Notification);
        case Kind::Pane:
            return new ScreenWidgetAccessible(widget, QAccessible::Pane);
        case Kind::Qt:
            return ScreenPixelsOfQtInterface(widget);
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
        case Kind::Radio:
            return dynamic_cast<RadioAccessible*>(made) != nullptr;
        case Kind::Group:
            return dynamic_cast<GroupAccessible*>(made) != nullptr;
        case Kind::TabBar:
            return dynamic_cast<TabBarAccessible*>(made) != nullptr;
        case Kind::Graphic:
            return made->role() == QAccessible::Graphic;
        case Kind::Notification:
            return made->role() == QAccessible::Notification;
        case Kind::Pane:
            return made->role() == QAccessible::Pane;
        case Kind::Qt:
            return IsScreenPixelsOfQtInterface(made);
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
    new WindowDescription(window, describedBy);
}

}  // namespace forms
