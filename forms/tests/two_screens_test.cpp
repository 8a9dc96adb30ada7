// Run on two screens side by side (see CMakeLists.txt), the primary one on
// the right: a window centred on the desktop stands in the middle of both, one
// centred on the screen and every message box in the middle of the primary.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <sstream>
#include <string>

#include "forms/application.h"
#include "test_window.h"

namespace {

std::string Describe(const QRect& rect) {
    std::ostringstream text;
    text << rect.width() << "×" << rect.height() << " at " << rect.x() << "," << rect.y();
    return text.str();
}

void ExpectCentredOn(const char* what, const QRect& outer, const char* where, const QRect& area) {
    const QPoint off = outer.center() - area.center();
    EXPECT_TRUE(std::abs(off.x()) <= 2 && std::abs(off.y()) <= 2)
        << what << " stands " << Describe(outer) << ", not in the middle of " << where << " "
        << Describe(area);
}

TEST(TwoScreens, ScreenTestsSeeTwoScreensWithThePrimaryOnTheRight) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(1024, 0, 1280, 1024));
}

TEST(TwoScreens, CentredWindowsStandOnTheDesktopOrThePrimaryScreenAsDesigned) {
    TestApplication app;
    TTestForm* first = nullptr;
    TCentredForm<bsSizeable, poDesktopCenter>* onDesktop = nullptr;
    TCentredForm<bsDialog, poScreenCenter>* onScreen = nullptr;
    app.app.CreateForm(first);
    app.app.CreateForm(onDesktop);
    app.app.CreateForm(onScreen);
    // Its frame tells the others' first showings what frame they will get.
    first->Show();
    forms::testing::Settle();
    onDesktop->Show();
    onScreen->Show();
    forms::testing::Settle();
    const QScreen* primary = QGuiApplication::primaryScreen();
    ExpectCentredOn("a window centred on the desktop", onDesktop->Widget()->frameGeometry(),
                    "the desktop of both screens", primary->virtualGeometry());
    ExpectCentredOn("a window centred on the screen", onScreen->Widget()->frameGeometry(),
                    "the primary screen", primary->geometry());
    bool looked = false;
    forms::testing::AnswerBoxes([] { ShowMessage("Проба"); }, 10000,
                                [&](QWidget* box) {
                                    looked = true;
                                    ExpectCentredOn("a message box", box->frameGeometry(),
                                                    "the primary screen", primary->geometry());
                                });
    EXPECT_TRUE(looked) << "no message box was seen";
}

}  // namespace
