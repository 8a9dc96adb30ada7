/*
 * Lets tests drive the application as a user would. Keys and text go to the window KeyWindow finds
 * and clicks to a given widget, and Settle then runs the queued events so that their effects show
 * when the helper returns. A modal box blocks the code that opens it, so AnswerBoxes answers it
 * from a timer that runs inside the box's own event loop, and RunLoop bounds the main loop with a
 * watchdog. A failed ASSERT leaves only the helper it stands in; the calling test runs on.
 */
#include "forms/testing.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "forms/application.h"
#include "message_box.h"

namespace forms::testing {
namespace {

// Without a focus window, a modal window goes before the active one, since it blocks input to the
// others. Null when no window is active or the widget has no native window yet.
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

}  // namespace

// The timer fires only while `action` runs an event loop, so an action that never enters one
// returns with nothing seen, and the watchdog cannot interrupt it.
std::vector<SeenBox> AnswerBoxes(const std::function<void()>& action, int watchdogMs) {
    std::vector<SeenBox> seen;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = dynamic_cast<MessageBox*>(modal)) {
            SeenBox record{box->windowTitle().toStdString(),
                           box->Text().toStdString(),
                           box->HasStopIcon(),
                           {}};
            for (QPushButton* button : box->findChildren<QPushButton*>()) {
                record.Buttons.push_back(button->text().toStdString());
            }
            // Recorded before the key is sent, as Return may close the box. A box still open at
            // the next tick is recorded and answered again.
            seen.push_back(record);
            QTest::keyClick(box, Qt::Key_Return);
        } else if (modal != nullptr && clock.elapsed() > watchdogMs) {
            ADD_FAILURE() << "a modal window that is no message box stayed open";
            modal->close();
        }
        // Comes after the modal check, which reads the same clock. The restart spaces the reports
        // out: with 5000 ms, one at about 5 s and the next at about 10 s, not one every tick.
        if (clock.elapsed() > watchdogMs) {
            ADD_FAILURE() << "watchdog: still busy after " << watchdogMs << " ms";
            clock.restart();
        }
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWindow* window = KeyWindow();
    ASSERT_NE(window, nullptr) << "no window to type into";
    QTest::keyClick(window, key, modifiers);
    Settle();
}

void Type(const QString& text) {
    QWindow* window = KeyWindow();
    ASSERT_NE(window, nullptr) << "no window to type into";
    for (const QChar ch : text) {
        const QChar upper = ch.toUpper();
        // Qt's key codes for ASCII letters are those of the capitals: "a" goes out as Key_A with
        // the text "a", while "é" has no ASCII code and goes out as Key_unknown with its text.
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
    ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString() << " is hidden";
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    Settle();
}

void Settle() {
    // Handling one event may post another, hence several rounds; their number is fixed, so events
    // that keep posting others from round to round cannot hold a test here for ever.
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
    // Queued, so the driver starts only once Run is processing events.
    QTimer::singleShot(0, qApp, driver);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        watchdogFired = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(watchdogMs);
    Application->Run();
    if (watchdogFired) {
        ADD_FAILURE() << "the event loop was still running after " << watchdogMs << " ms";
    }
    return !watchdogFired;
}

}  // namespace forms::testing
