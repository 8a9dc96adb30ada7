#pragma once
// What a pupil does to the test's windows, through real mouse and key events,
// and what the tests read back from them.

#include <string>
#include <vector>

class TButton;
class TForm;
class TPageControl;
class TRadioGroup;

namespace pupil {

// The names of the program's windows that are visible now.
std::vector<std::string> VisibleForms();

void ClickTab(TPageControl* pages, int index);
void PressCloseBox(TForm* form);
// "Да", the name typed into the field, "Пройти тестирование".
void BeginTest(const std::string& name);

// The option groups and page buttons in page order (the groups' numbers do not follow it).
std::vector<TRadioGroup*> GroupsInPageOrder();
std::vector<TButton*> PageButtons();
// The six texts of the result window, Label1 to Label6.
std::vector<std::string> ResultLabels();

// The program never stood without a window until its last one went.
void ExpectAWindowUntilTheEnd(const std::vector<int>& visibleCounts);

}  // namespace pupil
