#pragma once
// What a pupil does to the calculator window, through real mouse and key
// events, and what the tests read back from it.

#include <QString>
#include <string>
#include <vector>

#include "forms/controls.h"

namespace pupil {

// Form1's mode switch RadioButton1..4 and number field Edit1..3.
TRadioButton* ModeSwitch(int number);
TEdit* Field(int number);

// A left click in the middle of the control.
void ClickOn(const TControl* control);
// Clicks into the field and types the text key by key.
void TypeInto(const TEdit* field, const QString& text);
// The name of the control that holds the focus, "" when no control of Form1 does.
std::string FocusedControlName();
// The field's selected text.
std::string SelectedText(const TEdit* field);
// Top-level windows still visible besides the calculator window.
std::vector<std::string> OtherVisibleWindows();
// Places the text on the clipboard.
void PutOnClipboard(const QString& text);

}  // namespace pupil
