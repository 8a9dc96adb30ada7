/*
 * Checks how a window is placed and sized on its screen, first as arithmetic on plain rectangles,
 * then on real forms. The arithmetic tests run tables whose expected corners and sizes follow by
 * hand from the area, the window and its frame. Areas that no real screen should have are kept as
 * constants and must leave a window as it was. The last test shows a form, hands its window a new
 * area and compares the frame before and after.
 */
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <climits>
#include <string>
#include <vector>

#include "placement/placement.h"
#include "test_window.h"
#include "windows/form_window.h"

namespace {

// The outer rectangle includes the frame, and only its corner may change. In "past the right edge"
// the window also passes the bottom, as 140 + 376 is 516 of 512, so both coordinates move: 640 -
// 388 = 252 and 512 - 376 = 136.
struct PlacementCase {
    const char* what;
    QRect area;
    QRect outer;
    QPoint expected;
};

}  // namespace

TEST(Placement, AWindowMovesInByAsLittleAsNeededAndOnlyWhenItSticksOut) {
    const QRect screen1280(0, 0, 1280, 1024);
    const QRect scaled2(0, 0, 640, 512);  // 1280 x 1024 at 200 %
    const QRect belowPanel(0, 32, 1280, 992);
    // An area that does not start at 0 shows that results are desktop coordinates: 1280 + 1920 -
    // 300 gives 2900.
    const QRect rightScreen(1280, 0, 1920, 1080);
    const std::vector<PlacementCase> cases{
        {"fits: stays", screen1280, QRect(350, 300, 366, 246), QPoint(350, 300)},
        {"touches both far edges: stays", screen1280, QRect(914, 778, 366, 246), QPoint(914, 778)},
        {"past the right edge", scaled2, QRect(357, 140, 388, 376), QPoint(252, 136)},
        {"past the right and bottom edges", scaled2, QRect(350, 300, 366, 246), QPoint(274, 266)},
        {"above and left of the origin", screen1280, QRect(-20, -5, 300, 200), QPoint(0, 0)},
        {"under a top panel", belowPanel, QRect(100, 10, 300, 200), QPoint(100, 32)},
        {"larger than the area keeps its top left on it", scaled2, QRect(100, 100, 700, 600),
         QPoint(0, 0)},
        {"on a second screen, past its right edge", rightScreen, QRect(3000, 100, 300, 200),
         QPoint(2900, 100)},
        {"on a second screen, fits", rightScreen, QRect(1300, 100, 300, 200), QPoint(1300, 100)},
    };
    for (const PlacementCase& c : cases) {
        EXPECT_EQ(forms::KeptOnScreen(c.outer, c.area), c.expected) << c.what;
    }
}

TEST(Placement, CentringNeverGoesAboveOrLeftOfTheArea) {
    EXPECT_EQ(forms::CentredOn(QRect(0, 0, 1280, 1024), QSize(324, 133)), QPoint(478, 446));
    EXPECT_EQ(forms::CentredOn(QRect(0, 0, 400, 300), QSize(600, 500)), QPoint(0, 0));
    EXPECT_EQ(forms::CentredOn(QRect(1280, 0, 1920, 1080), QSize(200, 100)), QPoint(2140, 490));
}

// What a platform reports of a screen at a nonsense scale (logical pixels of a
// 1280 x 1024 screen at 0, at -1, at 1000) or of a screen just gone. At 0 Qt
// holds corners whose width overflows int.
const QRect kAtScaleZero(QPoint(0, 0), QPoint(INT_MAX, INT_MAX));
const QRect kAtScaleMinusOne(0, 0, -1280, -1024);
const QRect kAtScale1000(0, 0, 1, 1);
const QRect kGone;

TEST(Placement, UnsoundAreasMoveNothingAndNeverOverflow) {
    for (const QRect& area : {kAtScaleZero, kAtScaleMinusOne, kGone}) {
        // The message prints corners, because asking the first area for its width would overflow.
        EXPECT_FALSE(forms::IsSoundArea(area)) << area.right() << "," << area.bottom();
        EXPECT_EQ(forms::KeptOnScreen(QRect(350, 300, 366, 246), area), QPoint(350, 300));
        // The last argument is the position to fall back on when the area is of no use.
        EXPECT_EQ(forms::CentredOn(area, QSize(324, 133), QPoint(7, 9)), QPoint(7, 9));
        const forms::Fitted fitted =
            forms::FittedOnScreen(QPoint(350, 300), QSize(358, 219), QSize(8, 27), area, true);
        EXPECT_EQ(fitted.Client, QSize(358, 219));
        EXPECT_EQ(fitted.At, QPoint(350, 300));
    }
    EXPECT_TRUE(forms::IsSoundArea(kAtScale1000));
    // This area is only 10 pixels wide; it is refused for lying at the far end of int.
    EXPECT_FALSE(forms::IsSoundArea(QRect(QPoint(INT_MAX - 10, 0), QPoint(INT_MAX - 1, 99))));
}

// Here the client size excludes the frame, while the position is that of the outer corner. A
// client of 358 x 219 with a frame of 8 x 27 takes 366 x 246, so on 640 x 480 it moves to 274,
// 234. A client shrunk to that screen gets 632 x 453, and never less than one pixel each way.
struct FitCase {
    const char* what;
    QRect area;
    QPoint at;
    QSize client;
    QSize frame;
    bool resizable;
    QSize expectedClient;
    QPoint expectedAt;
};

TEST(Placement, AWindowIsFittedToItsScreenAsLittleAsNeeded) {
    const QRect screen1280(0, 0, 1280, 1024);
    const QRect screen640(0, 0, 640, 480);
    const QSize frame(8, 27);
    const std::vector<FitCase> cases{
        {"fits: unchanged",
         screen1280,
         {350, 300},
         {358, 219},
         frame,
         true,
         {358, 219},
         {350, 300}},
        {"after the screen shrank: moved in",
         screen640,
         {350, 300},
         {358, 219},
         frame,
         true,
         {358, 219},
         {274, 234}},
        {"larger than the screen, resizable: shrunk to it",
         screen640,
         {202, 179},
         {700, 600},
         frame,
         true,
         {632, 453},
         {0, 0}},
        {"larger than the screen, fixed: keeps its size at the top left",
         screen640,
         {202, 179},
         {700, 600},
         frame,
         false,
         {700, 600},
         {0, 0}},
        {"a screen smaller than the frame leaves a client of a pixel",
         kAtScale1000,
         {5, 5},
         {358, 219},
         frame,
         true,
         {1, 1},
         {0, 0}},
        {"a frame the platform got wrong counts as none",
         screen640,
         {600, 400},
         {100, 50},
         {-30, -30},
         true,
         {100, 50},
         {540, 400}},
        {"a position far off the screen",
         screen640,
         {INT_MAX, INT_MIN},
         {100, 50},
         frame,
         true,
         {100, 50},
         {532, 0}},
    };
    for (const FitCase& c : cases) {
        const forms::Fitted fitted =
            forms::FittedOnScreen(c.at, c.client, c.frame, c.area, c.resizable);
        EXPECT_EQ(fitted.Client, c.expectedClient) << c.what;
        EXPECT_EQ(fitted.At, c.expectedAt) << c.what;
    }
}

struct ScreenChangeCase {
    const char* what;
    QRect area;
    bool smallerThanTheWindow;
};

// The smaller area starts away from the origin, so a fixed window has to land on the area's own
// corner and not at 0, 0. For the screen that is gone the flag is not used, since the test stops
// after comparing the frames.
const std::vector<ScreenChangeCase> kScreenChanges{
    {"room enough: stays", QRect(0, 0, 640, 480), false},
    {"a screen smaller than the window", QRect(50, 40, 300, 200), true},
    {"a screen gone", QRect(), false},
};

// Each case builds its own application and form, so a window shrunk by one case cannot affect the
// next.
template <class Form>
void ExpectToFollowTheScreen(bool resizable) {
    for (const ScreenChangeCase& c : kScreenChanges) {
        const std::string what = std::string(c.what) + (resizable ? ", resizable" : ", fixed");
        TestApplication app;
        Form* form = nullptr;
        app.app.CreateForm(form);
        form->Show();
        // The frame's real size is known only once the window is shown, so events are run before
        // it is measured.
        forms::testing::Settle();
        QWidget* window = form->Widget();
        const QRect before = window->frameGeometry();
        dynamic_cast<forms::FormWindow&>(*window).KeepOnScreen(c.area);
        forms::testing::Settle();
        const QRect after = window->frameGeometry();
        if (!c.area.isValid()) {
            EXPECT_EQ(after, before) << what;
            continue;
        }
        const bool shrinks = c.smallerThanTheWindow && resizable;
        EXPECT_EQ(after.size() != before.size(), shrinks) << what;
        if (c.smallerThanTheWindow && !resizable) {
            EXPECT_EQ(after.topLeft(), c.area.topLeft()) << what;
        } else {
            EXPECT_TRUE(c.area.contains(after)) << what;
        }
        const forms::testing::ScrollBars bars = forms::testing::ScrollBarsOf(form);
        // Both bars are expected exactly when the window shrank; in the other cases it is enough
        // that one of them is absent.
        EXPECT_EQ(bars.Horizontal && bars.Vertical, shrinks) << what;
    }
}

// A shown window after its screen changed: on the new area by its real frame,
// a resizable one shrunk with its scroll bars, a fixed one keeping its size.
TEST(Placement, AShownWindowFollowsItsScreenWhenItShrinks) {
    // The argument does not make a form resizable; it only picks the expectations, so it has to
    // match how the form itself is set up.
    ExpectToFollowTheScreen<TTestForm>(true);
    ExpectToFollowTheScreen<TPagesForm>(false);
}
