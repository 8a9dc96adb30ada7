#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TApplication;

// A fresh test program for each test, started as its main starts it: the pupil's
// actions are played from inside the running event loop, and every showing and
// hiding of a window is recorded so a test can tell whether the program was ever
// without a window.
class VoltquizTest : public ::testing::Test, public QObject {
protected:
    VoltquizTest();
    ~VoltquizTest() override;

    // Runs the event loop with `pupilActs` started from it; a program still running
    // afterwards fails the test, naming the windows still shown and the pupil's last step,
    // and is ended.
    void ExpectProgramEndsBy(const std::function<void()>& pupilActs);

    // How many windows were visible after each showing or hiding, in order.
    const std::vector<int>& VisibleCounts() const { return visibleCounts_; }
    // The result window's six label texts at the moment it was first shown.
    const std::vector<std::string>& ResultLabelsWhenShown() const { return resultLabelsWhenShown_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int argc_ = 1;
    std::array<char*, 2> argv_;
    std::unique_ptr<TApplication> application_;
    std::vector<QObject*> visibleWindows_;
    std::vector<int> visibleCounts_;
    std::vector<std::string> resultLabelsWhenShown_;
};

template <class Param>
class VoltquizTestWithParam : public VoltquizTest, public ::testing::WithParamInterface<Param> {};
