#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>

#include "placement.h"

namespace {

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
