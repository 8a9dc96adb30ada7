#pragma once
// Helpers for window tests (they include Qt): answering modal boxes the way a
// person would and typing through the real key path of the active window.
// The library also brings main(): it starts the platform once for the whole
// test program, so each test can make a TApplication of its own.

#include <functional>
#include <string>
#include <vector>

#include <QRect>
#include <QString>
#include <Qt>

#include "forms/test_printers.h"

class QWidget;
class TControl;
class TForm;
class TLabel;

namespace forms::testing {

struct SeenBox {
    std::string Title;
    std::string Text;
    bool StopIcon = false;
    std::vector<std::string> Buttons;
    QRect Frame;                      // outer rectangle on the screen
    bool MinimiseOrMaximise = false;  // offers either box in its title bar
    bool TextWhole = false;           // every character of the message is in view
    bool LeftToRight = false;         // the text's paragraph direction
};

// Runs the action; every modal box that opens meanwhile is read and closed by
// pressing its OK button (Enter on it), once it is active and after `look`
// has seen it. Fails the test after `watchdogMs`.
std::vector<SeenBox> AnswerBoxes(const std::function<void()>& action, int watchdogMs = 10000,
                                 const std::function<void(QWidget* box)>& look = {});

// One keystroke through the active window's real key path (shortcuts, then
// the focus widget), as the keyboard would send it.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The same with the text a real keyboard layout gives the keystroke.
void Press(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers);
// Text committed by an input method (a dead key, a compose sequence), sent to
// the focus widget as the platform's input context sends it.
void Commit(const QString& text);
// Types the text character by character into the focus widget.
void Type(const QString& text);
// A left click in the middle of the widget.
void Click(QWidget* widget);

struct ScrollBars {
    bool Horizontal = false;
    bool Vertical = false;
};
// Which scroll bars the window's client area shows now.
ScrollBars ScrollBarsOf(TForm* form);
// Fails the test when the shown window shows a scroll bar though all its
// controls are in view, or none though one is not, as shown and a pixel short
// of that (what a window manager's resize step leaves); or when its frame is
// not on the screen (or, larger than the screen, not at its top left).
void ExpectOnScreenWithScrollBarsOnlyWhereNeeded(TForm* form);

// Fails the test when a control of the shown window (or a page tab of its
// page control) tells assistive tools another position or size than it has on
// the screen, in the screen's pixels, by more than a pixel.
void ExpectAccessibleRectsOnTheScreen(TForm* form);

// A one-line label as the design measured it: its design text's width and
// the gap to the control that stands to its right (if any).
struct DesignedLabel {
    const char* What;
    TLabel* Label;
    const char* DesignText;
    int DesignedWidth;
    TControl* Neighbour = nullptr;
    int DesignedGap = 0;
    int NarrowerPercent = 4;  // how much narrower than designed the face may be
};
// Fails the test when a design text in the label's face is more than 4 % wider
// than designed or narrower than allowed, comes nearer its neighbour than
// designed (by more than 2 px), or when the shown text reaches under the
// neighbour.
void ExpectDesignedWidths(const std::vector<DesignedLabel>& labels);

// Processes pending events, including zero-delay timers.
void Settle();

// Makes the layer act as while a screen reader runs (or not), whatever the
// accessibility buses say.
void SetScreenReaderRunning(bool running);
// Makes the layer act as while the desktop asks for high contrast (or not),
// whatever the desktop says; a program running takes the change at once.
void SetHighContrastRequested(bool requested);

// The widget that has the keyboard focus, or nullptr.
QWidget* FocusWidget();

// Records the pupil's last step in words (the helpers here record clicks,
// keys and typing themselves), for a report of a program that did not end.
void NoteStep(std::string step);
// For a report of a program that did not end: the windows still shown and the
// pupil's last step, in a line.
std::string WhatStillShows();

// Runs the application's event loop with `driver` called from inside it;
// fails the test (saying what still shows) and ends the loop if it is still
// running after `watchdogMs`. Returns whether the loop ended by itself.
bool RunLoop(const std::function<void()>& driver, int watchdogMs = 10000);

}  // namespace forms::testing
