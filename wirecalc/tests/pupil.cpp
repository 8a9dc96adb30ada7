/*
 * Drives the calculator window through the forms::testing mouse and key helpers and reads its
 * state back for the tests. Functions that reach for the global Form1 need the form to exist,
 * which the tests ensure by calling them inside RunProgram.
 */
#include "pupil.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <array>

#include "forms/testing.h"
#include "wirecalc/windows/form1.h"

namespace pupil {

TRadioButton* ModeSwitch(int number) {
    const std::array switches{Form1->RadioButton1, Form1->RadioButton2, Form1->RadioButton3,
                              Form1->RadioButton4};
    // Numbers start at 1. at() throws for 0 as well as for 5, because -1 cast to size_t becomes a
    // huge index.
    return switches.at(static_cast<std::size_t>(number - 1));
}

TEdit* Field(int number) {
    const std::array fields{Form1->Edit1, Form1->Edit2, Form1->Edit3};
    return fields.at(static_cast<std::size_t>(number - 1));
}

void ClickOn(const TControl* control) {
    forms::testing::Click(control->Widget());
}

void TypeInto(const TEdit* field, const QString& text) {
    ClickOn(field);
    forms::testing::Type(text);
}

std::string FocusedControlName() {
    QWidget* focus = forms::testing::FocusWidget();
    for (const auto& control : Form1->Controls()) {
        if (focus != nullptr && control->Widget() == focus) {
            return control->Name();
        }
    }
    return "";
}

std::string SelectedText(const TEdit* field) {
    // The cast is unchecked, so it relies on a TEdit being backed by a QLineEdit.
    return static_cast<QLineEdit*>(field->Widget())->selectedText().toStdString();
}

std::vector<std::string> OtherVisibleWindows() {
    std::vector<std::string> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // topLevelWidgets() also lists hidden windows, such as a form not yet shown.
        if (window->isVisible() && window != Form1->Widget()) {
            windows.push_back(window->windowTitle().toStdString());
        }
    }
    return windows;
}

void PutOnClipboard(const QString& text) {
    QApplication::clipboard()->setText(text);
}

}  // namespace pupil
