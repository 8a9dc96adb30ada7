/*
 * Drives a Qt program's windows by keyboard, input method and mouse as its user would, and reports
 * through GoogleTest what they show wrongly. The input helpers note their step in one shared
 * string before sending anything, then run the event queue through Settle, so the state can be
 * checked on return. AnswerBoxes and RunLoop hang timers on the event loop, because their caller
 * is blocked while a modal box or the whole program runs; a watchdog bounds the wait, and
 * RunLoop's report quotes the last noted step. The remaining helpers compare geometry and need a
 * living QApplication and a form already shown.
 */
#include "forms/testing.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <sstream>

#include "contrast/desktop_contrast.h"
#include "forms/application.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "messages/message_box.h"
#include "messages/wrapped_text_view.h"
#include "speech/screen_reader.h"

namespace forms::testing {
namespace {

// Falls back from Qt's focus window to the modal widget, then to the active window. The result is
// null when there is none of these, or when the widget found has no native window yet, so callers
// assert on it.
QWindow* KeyWindow() {
    if (QWindow* window = QGuiApplication::focusWindow()) {
        return window;
    }
    QWidget* active = QApplication::activeModalWidget();
    if (active == nullptr) {
        active = QApplication::activeWindow();
    }
    return active != nullptr ? active->windowHandle() : nullptr;
}

// The rows of a long text's view give back the text, each row within the width.
bool ShowsWholeText(const WrappedTextView& view, const QString& text) {
    const QFontMetrics metrics(view.font());
    const int width = view.viewport()->width();
    // Counts how much of the text the rows have given back. For "a\n\nb" the rows "a", "" and "b"
    // move it 0, 2, 3, 4, and 4 is the text's size.
    qsizetype position = 0;
    for (qsizetype row = 0; row < view.RowCount(); ++row) {
        const QStringView shown = view.RowText(row);
        if (QStringView(text).mid(position, shown.size()) != shown ||
            metrics.horizontalAdvance(shown.toString()) > width) {
            return false;
        }
        position += shown.size();
        // A row does not carry the line break that ends it, so the break is stepped over here.
        // Only one is skipped per row: an empty line must have a row of its own, or the next
        // comparison fails.
        if (position < text.size() && text[position] == QLatin1Char('\n')) {
            ++position;
        }
    }
    // Rows that all match but stop early leave the position short of the end, so a text cut off at
    // the bottom fails too.
    return position == text.size();
}

// The box's text laid out as its label wraps it: every line within the
// label's width, and the label tall enough for all of them.
bool ShowsWholeText(const MessageBox* box) {
    const QLabel* label = nullptr;
    for (const QLabel* candidate : box->findChildren<QLabel*>()) {
        if (candidate->pixmap().isNull()) {
            label = candidate;  // not the icon
        }
    }
    // The view has no meta-object of its own: find it by its C++ type.
    for (const QAbstractScrollArea* area : box->findChildren<QAbstractScrollArea*>()) {
        if (const auto* view = dynamic_cast<const WrappedTextView*>(area)) {
            return ShowsWholeText(*view, box->Text());
        }
    }
    // A plain text field can scroll, so its height does not matter; it must hold the same text and
    // wrap at its own width, inside a word if need be, so that nothing runs off sideways.
    if (const auto* field = box->findChild<QPlainTextEdit*>()) {
        return field->toPlainText() == box->Text() &&
               field->lineWrapMode() == QPlainTextEdit::WidgetWidth &&
               field->wordWrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere;
    }
    if (label == nullptr) {
        return false;
    }
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    // This mode breaks between words only, so a single word wider than the label yields a line
    // that is too wide, which the loop below reports.
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const int width = label->contentsRect().width();
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The half pixel here and in the height check absorbs fractional font metrics set against
        // whole-pixel rectangles.
        if (line.naturalTextWidth() > width + 0.5) {
            layout.endLayout();
            return false;
        }
        height += line.height();
    }
    layout.endLayout();
    return height <= label->contentsRect().height() + 0.5;
}

// One string for the whole process: NoteStep writes it through this reference and WhatStillShows
// reads it. It keeps its value from test to test until someone notes an empty step.
std::string& Step() {
    static std::string step;
    return step;
}

}  // namespace

// A widget as a report names it: its window, the control and what it shows.
std::string Described(const QWidget* widget) {
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = button->text();
    }
    // Climbs to the nearest ancestor with a name of its own, passing over Qt's internal "qt_"
    // parts. The button text was read before the climb, so it still belongs to the widget asked
    // about. A button Ok showing "Go" in the window Main gives: Main Ok "Go".
    while (widget != nullptr && (widget->objectName().isEmpty() ||
                                 widget->objectName().startsWith(QLatin1String("qt_")))) {
        widget = widget->parentWidget();
    }
    QString name = widget != nullptr ? widget->objectName() : QStringLiteral("a nameless widget");
    // A window is not prefixed with its own name.
    if (widget != nullptr && widget->window() != widget) {
        name = widget->window()->objectName() + QLatin1Char(' ') + name;
    }
    if (!text.isEmpty()) {
        name += QStringLiteral(" \"%1\"").arg(text);
    }
    return name.toStdString();
}

std::string Described(const TControl* control) {
    return control->Owner()->Name() + " " + control->Name();
}

void NoteStep(std::string step) {
    Step() = std::move(step);
}

// Gives, for example: still shown: Main "Title"; the pupil's last step: pressed Tab.
std::string WhatStillShows() {
    std::ostringstream out;
    bool any = false;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            out << (any ? ", " : "still shown: ") << window->objectName().toStdString() << " \""
                << window->windowTitle().toStdString() << "\"";
            any = true;
        }
    }
    if (!any) {
        out << "no window is shown";
    }
    out << "; the pupil's last step: " << (Step().empty() ? "none" : Step());
    return out.str();
}

void SetScreenReaderRunning(bool running) {
    ScreenReader::Override(running);
}

void SetHighContrastRequested(bool requested) {
    DesktopContrast::Override(requested);
    // Events posted by the change are handled before the caller looks at its windows.
    Settle();
}

// The action is expected to block in a modal loop; the timer ticks inside that loop, records each
// message box and answers it with Return. Boxes come back in the order they were answered.
std::vector<SeenBox> AnswerBoxes(const std::function<void()>& action, int watchdogMs,
                                 const std::function<void(QWidget* box)>& look) {
    std::vector<SeenBox> seen;
    // Started once for the whole action and not restarted for each box, so a series of boxes
    // shares one watchdog period.
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(10);
    // The handler refers to seen and clock, which are declared before the timer and so outlive it.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = dynamic_cast<MessageBox*>(modal)) {
            // Returning leaves the box open for the next tick, 10 ms later. Once the watchdog time
            // is reached, the box is looked at and answered even if it never became active, so the
            // action can go on.
            if (look && !box->isActiveWindow() && clock.elapsed() < watchdogMs) {
                return;  // a picture of it shows it active, as the pupil does
            }
            if (look) {
                look(box);
            }
            // Everything is read before the key is sent, since answering may close the box and end
            // its life.
            SeenBox record;
            record.Title = box->windowTitle().toStdString();
            record.Text = box->Text().toStdString();
            record.StopIcon = box->HasStopIcon();
            record.LeftToRight = box->ReadsLeftToRight();
            for (QPushButton* button : box->findChildren<QPushButton*>()) {
                record.Buttons.push_back(button->text().toStdString());
            }
            record.Frame = box->frameGeometry();
            record.MinimiseOrMaximise = (box->windowFlags() & (Qt::WindowMinimizeButtonHint |
                                                               Qt::WindowMaximizeButtonHint)) != 0;
            record.TextWhole = ShowsWholeText(box);
            seen.push_back(record);
            QTest::keyClick(box, Qt::Key_Return);
        } else if (modal != nullptr && clock.elapsed() > watchdogMs) {
            ADD_FAILURE() << "a modal window that is no message box stayed open";
            modal->close();
        }
        if (clock.elapsed() > watchdogMs) {
            ADD_FAILURE() << "watchdog: still busy after " << watchdogMs << " ms";
            // Without the restart the failure would be added again at every tick; now it comes at
            // most once per watchdog period while the action stays busy.
            clock.restart();
        }
    });
    poll.start();
    // The timer must already be running: nothing after this call is reached until the action
    // returns.
    action();
    poll.stop();
    return seen;
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWindow* window = KeyWindow();
    // A failed assertion leaves only this helper; the calling test runs on unless it checks for
    // fatal failures.
    ASSERT_NE(window, nullptr) << "no window to type into";
    // Noted before the key is sent, because the key may open a modal loop or hang, and the report
    // must then name it.
    NoteStep("pressed " + QKeySequence(key | modifiers).toString().toStdString());
    QTest::keyClick(window, key, modifiers);
    Settle();
}

// For keys whose text does not follow from the key code, such as a letter of another alphabet: the
// caller gives both.
void Press(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    QWindow* window = KeyWindow();
    ASSERT_NE(window, nullptr) << "no window to type into";
    NoteStep("pressed " + QKeySequence(key | modifiers).toString().toStdString());
    QTest::sendKeyEvent(QTest::Click, window, key, text, modifiers);
    Settle();
}

void Commit(const QString& text) {
    // The text goes straight to the focus object as an input method delivers it, with no key press
    // or release around it.
    QObject* focus = QGuiApplication::focusObject();
    ASSERT_NE(focus, nullptr) << "nothing to commit into";
    NoteStep("committed \"" + text.toStdString() + "\"");
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(focus, &commit);
    Settle();
}

void Type(const QString& text) {
    // Looked up once, so the whole text goes to this window even if a character moves the focus to
    // another.
    QWindow* window = KeyWindow();
    ASSERT_NE(window, nullptr) << "no window to type into";
    NoteStep("typed \"" + text.toStdString() + "\"");
    for (const QChar ch : text) {
        // Qt's key codes for ASCII letters are those of the capitals: "a" is sent as 0x41 with the
        // text "a". A letter such as "ж" has the capital U+0416, beyond 0x80, so it goes as
        // Key_unknown and only its text tells what was typed.
        const QChar upper = ch.toUpper();
        const auto key =
            upper.unicode() < 0x80 ? static_cast<Qt::Key>(upper.unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, window, key, QString(ch), Qt::NoModifier);
    }
    Settle();
}

void Click(QWidget* widget) {
    // A click on a control nobody can see would pass where a pupil is stuck.
    ASSERT_NE(widget, nullptr) << "no control to click";
    ASSERT_TRUE(widget->window()->isVisible())
        << widget->window()->objectName().toStdString() << " is not shown";
    // A child counts as visible only if its ancestors are too, so a control on a page not turned
    // to is caught here.
    ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString() << " is hidden";
    NoteStep("clicked " + Described(widget));
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    Settle();
}

void Settle() {
    // Handling one event may post others, as a resize asks for a new layout; the later rounds pick
    // those up. No time is waited out, so timers not yet due stay pending.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
    }
}

QWidget* FocusWidget() {
    return QApplication::focusWidget();
}

bool RunLoop(const std::function<void()>& driver, int watchdogMs) {
    bool watchdogFired = false;
    // Queued, not called: the driver runs once Run below has entered its event loop.
    QTimer::singleShot(0, qApp, driver);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    std::string stillShown;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        watchdogFired = true;
        // Taken while the windows still stand, since leaving the loop may close them.
        stillShown = WhatStillShows();
        // Ends nested loops of this thread as well, so an open modal box does not keep the program
        // running.
        QCoreApplication::exit(1);
    });
    watchdog.start(watchdogMs);
    Application->Run();
    if (watchdogFired) {
        ADD_FAILURE() << "the program still runs after " << watchdogMs << " ms: " << stillShown;
    }
    return !watchdogFired;
}

// The form must hold a scroll area and be shown: bars of a hidden window count as not visible.
ScrollBars ScrollBarsOf(TForm* form) {
    auto* area = form->Widget()->findChild<QScrollArea*>();
    return {area->horizontalScrollBar()->isVisible(), area->verticalScrollBar()->isVisible()};
}

void ExpectOnScreenWithScrollBarsOnlyWhereNeeded(TForm* form) {
    SCOPED_TRACE(form->Name());
    QWidget* window = form->Widget();
    Settle();
    // The controls' extent against the client area; a window larger than the
    // screen has been made to fit it and may then need its bars.
    const auto* area = window->findChild<QScrollArea*>();
    const QRect controls = area->widget()->childrenRect();
    const auto expectBarsOnlyWhereNeeded = [&](const char* when) {
        // QRect's right and bottom are the last pixel inside. Controls 300 wide from 0 reach 299
        // and fit a window of 300; at 301 they reach 300 and need a bar.
        const bool outside =
            controls.right() >= window->width() || controls.bottom() >= window->height();
        const ScrollBars bars = ScrollBarsOf(form);
        EXPECT_EQ(bars.Horizontal || bars.Vertical, outside)
            << when << ": controls reach " << controls.right() << "," << controls.bottom()
            << " in a client area of " << window->width() << " x " << window->height();
    };
    expectBarsOnlyWhereNeeded("as shown");
    // Equal minimum and maximum sizes mean a fixed window, which cannot be made smaller.
    if (window->minimumSize() != window->maximumSize()) {
        // Controls that just fitted no longer do: 299 against a width of 299 now counts as
        // outside, so a bar must appear.
        window->resize(window->size() - QSize(1, 1));
        Settle();
        expectBarsOnlyWhereNeeded("a pixel short");
    }
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    const bool fits = frame.width() <= screen.width() && frame.height() <= screen.height();
    // A frame larger than the screen cannot lie inside it; then only its top left corner must be
    // there.
    EXPECT_TRUE(fits ? screen.contains(frame) : screen.contains(frame.topLeft()))
        << "frame at " << frame.x() << "," << frame.y() << ", " << frame.width() << " x "
        << frame.height() << " on a screen of " << screen.width() << " x " << screen.height();
}

namespace {

// Where a rectangle of the widget stands on the screen, in its pixels: Qt
// keeps a screen's top left and counts the rest in the program's pixels.
QRect OnTheScreen(const QWidget* widget, const QRect& local) {
    const QPoint origin = widget->screen()->geometry().topLeft();
    const qreal scale = widget->devicePixelRatioF();
    // Only the distance from the screen's corner is scaled. On a screen starting at 1920,0 with
    // scale 1.5, the point 2020,100 lies 100,100 from the corner and becomes 2070,150.
    const QPointF at = QPointF(widget->mapToGlobal(local.topLeft()) - origin) * scale + origin;
    // Rounds outwards to whole pixels, so a fractional edge can move by up to one.
    return QRectF(at, QSizeF(local.size()) * scale).toAlignedRect();
}

std::string Described(const QRect& rect) {
    return std::to_string(rect.width()) + "×" + std::to_string(rect.height()) + " at " +
           std::to_string(rect.x()) + "," + std::to_string(rect.y());
}

void ExpectNear(const std::string& what, const QRect& told, const QRect& shown) {
    // Each edge is compared by itself, with one pixel allowed for rounding: 2070 against 2071
    // passes, against 2072 fails.
    const bool near = std::abs(told.left() - shown.left()) <= 1 &&
                      std::abs(told.top() - shown.top()) <= 1 &&
                      std::abs(told.right() - shown.right()) <= 1 &&
                      std::abs(told.bottom() - shown.bottom()) <= 1;
    EXPECT_TRUE(near) << what << " tells assistive tools " << Described(told) << " where it stands "
                      << Described(shown) << " on the screen";
}

}  // namespace

void ExpectAccessibleRectsOnTheScreen(TForm* form) {
    SCOPED_TRACE(form->Name());
    QWidget* window = form->Widget();
    Settle();
    ExpectNear("the window", QAccessible::queryAccessibleInterface(window)->rect(),
               OnTheScreen(window, window->rect()));
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->objectName().isEmpty() ||
            widget->objectName().startsWith(QLatin1String("qt_"))) {
            continue;  // the controls of the design bear its names
        }
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
        if (control == nullptr) {
            continue;
        }
        const std::string name = widget->objectName().toStdString();
        ExpectNear(name, control->rect(), OnTheScreen(widget, widget->rect()));
        // Tabs are painted by their bar and are no widgets, so the search above does not find
        // them; they are checked as children of the bar's interface, where child i must be tab i.
        if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            QTabBar* bar = tabs->tabBar();
            QAccessibleInterface* barInterface = QAccessible::queryAccessibleInterface(bar);
            for (int i = 0; i < bar->count() && i < barInterface->childCount(); ++i) {
                ExpectNear(name + "'s tab " + bar->tabText(i).toStdString(),
                           barInterface->child(i)->rect(), OnTheScreen(bar, bar->tabRect(i)));
            }
        }
    }
}

void ExpectDesignedWidths(const std::vector<DesignedLabel>& labels) {
    for (const DesignedLabel& row : labels) {
        SCOPED_TRACE(row.What);
        QWidget* label = row.Label->Widget();
        // Measures the design text in the label's present font, whatever caption the label shows
        // now.
        const int width =
            QFontMetrics(label->font()).horizontalAdvance(QString::fromUtf8(row.DesignText));
        // Whole-number division rounds the allowance down: a designed width of 120 allows 4 more,
        // up to 124. With a NarrowerPercent of 10 the lower bound is 108.
        EXPECT_LE(width, row.DesignedWidth + row.DesignedWidth * 4 / 100)
            << "\"" << row.DesignText << "\" is " << width << " px wide, designed "
            << row.DesignedWidth;
        EXPECT_GE(width, row.DesignedWidth - row.DesignedWidth * row.NarrowerPercent / 100)
            << "\"" << row.DesignText << "\" is " << width << " px wide, designed "
            << row.DesignedWidth;
        if (row.Neighbour != nullptr) {
            // Both positions are relative to a parent, so the label and its neighbour must share
            // one.
            const int neighbourLeft = row.Neighbour->Widget()->geometry().left();
            // Two pixels of the gap may be lost: a label at 10 with a text 100 wide and a gap of 8
            // needs its neighbour at 116 or further right.
            EXPECT_LE(label->geometry().left() + width + row.DesignedGap - 2, neighbourLeft)
                << "the design text comes closer than designed to what stands beside it";
            EXPECT_LE(label->geometry().right(), neighbourLeft)
                << "the shown text runs under what stands beside it";
        }
    }
}

}  // namespace forms::testing
