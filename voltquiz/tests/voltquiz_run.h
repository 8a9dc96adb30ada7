#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TApplication;
class TButton;
class TForm;
class TPageControl;
class TRadioGroup;

// One run of the program as main starts it, in this test process: the pupil's actions
// are played from inside the running event loop, and every showing and hiding of a
// window is recorded so a test can tell whether the program was ever without a window.
class VoltquizRun : public QObject {
public:
    VoltquizRun();
    ~VoltquizRun() override;

    // Runs the event loop with `pupil` started from it; true when the program ended by the
    // pupil's actions (a program still running afterwards is ended and counts as a failure).
    bool Run(const std::function<void()>& pupil);

    // How many windows were visible after each showing or hiding, in order.
    const std::vector<int>& VisibleCounts() const { return visibleCounts_; }
    // The result window's six label texts at the moment it was first shown.
    const std::vector<std::string>& ResultLabelsWhenShown() const { return resultLabelsWhenShown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int argc_ = 1;
    std::array<char*, 2> argv_;
    std::unique_ptr<TApplication> application_;
    std::vector<QObject*> visibleWindows_;
    std::vector<int> visibleCounts_;
    std::vector<std::string> resultLabelsWhenShown_;
};

// The names of the program's windows that are visible now.
std::vector<std::string> VisibleForms();

// The pupil's steps, each through real mouse and key events.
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
