// Run at several device pixel ratios (see CMakeLists.txt): what a pupil sees
// must not depend on the desktop's scale factor.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <utility>
#include <vector>

#include "forms/testing.h"
#include "pupil.h"
#include "voltquiz/core/question_bank.h"
#include "voltquiz/windows/form1.h"
#include "voltquiz/windows/form3.h"
#include "voltquiz/windows/form4.h"
#include "voltquiz/windows/pages_dlg.h"
#include "voltquiz_test.h"

using forms::testing::ExpectOnScreenWithScrollBarsOnlyWhereNeeded;

using Screens = VoltquizTest;

// The walk follows the program's own order, start window, name window, question window, result
// window, and checks each one right after the click that shows it. That click also hides the
// window before, so a check cannot be moved past the next click.
TEST_F(Screens, EveryWindowLiesOnTheScreenWithScrollBarsOnlyWhereNeeded) {
    ExpectProgramEndsBy([] {
        ExpectOnScreenWithScrollBarsOnlyWhereNeeded(Form1);
        forms::testing::Click(Form1->Button1->Widget());
        ExpectOnScreenWithScrollBarsOnlyWhereNeeded(Form4);
        // The name has to be typed before the click: with an empty field Form4 shows a message and
        // stays, and PagesDlg never appears.
        forms::testing::Type("Вера");
        forms::testing::Click(Form4->Button1->Widget());
        ExpectOnScreenWithScrollBarsOnlyWhereNeeded(PagesDlg);
        // Tab indices count from 0, so 9 is the tenth page, the one that holds Button10.
        pupil::ClickTab(PagesDlg->PageControl1, 9);
        forms::testing::Click(PagesDlg->Button10->Widget());
        ExpectOnScreenWithScrollBarsOnlyWhereNeeded(Form3);
        // By now the other windows are hidden, so closing this one leaves none visible and the
        // program ends, as ExpectProgramEndsBy demands.
        pupil::PressCloseBox(Form3);
    });
}

// What a magnifier that follows the focus, or a screen reader's review,
// takes from each control: its place and size on the screen.
TEST_F(Screens, EveryControlTellsAssistiveToolsWhereItIsOnTheScreen) {
    ExpectProgramEndsBy([] {
        forms::testing::ExpectAccessibleRectsOnTheScreen(Form1);
        forms::testing::Click(Form1->Button1->Widget());
        forms::testing::ExpectAccessibleRectsOnTheScreen(Form4);
        forms::testing::Type("Вера");
        forms::testing::Click(Form4->Button1->Widget());
        // Pages 0 and 3 carry the figures Image1 and Image2. Page 9 must stay last, because the
        // click after the loop needs Button10's page in front.
        for (int page : {0, 3, 9}) {
            pupil::ClickTab(PagesDlg->PageControl1, page);
            forms::testing::ExpectAccessibleRectsOnTheScreen(PagesDlg);
        }
        forms::testing::Click(PagesDlg->Button10->Widget());
        forms::testing::ExpectAccessibleRectsOnTheScreen(Form3);
        pupil::PressCloseBox(Form3);
    });
}

TEST_F(Screens, ALongNameGivesOnlyTheHorizontalScrollBar) {
    ExpectProgramEndsBy([] {
        // The name goes into Label4 of the result window, where 80 wide letters make a very long
        // line.
        pupil::BeginTest(std::string(80, 'W'));
        pupil::ClickTab(PagesDlg->PageControl1, 9);
        forms::testing::Click(PagesDlg->Button10->Widget());
        forms::testing::Settle();
        const forms::testing::ScrollBars bars = forms::testing::ScrollBarsOf(Form3);
        EXPECT_TRUE(bars.Horizontal);
        EXPECT_FALSE(bars.Vertical) << "the horizontal bar still leaves room for every control";
        pupil::PressCloseBox(Form3);
    });
}

namespace {

// Share of pixels in mid grey: a black-on-white drawing scaled up from a
// bitmap blurs its lines into them, one drawn at the screen's pixels has few.
double BlurredShare(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    qsizetype blurred = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            // The band takes in 64 and leaves out 192, so pure black (0) and pure white (255)
            // never count, while an edge pixel blended halfway, about 127, does.
            blurred += grey >= 64 && grey < 192 ? 1 : 0;
        }
    }
    // An empty picture gives 0.0 / 0.0, which is NaN. Every comparison with NaN is false, so
    // EXPECT_LT fails for a bitmap that could not be decoded.
    return static_cast<double>(blurred) / static_cast<double>(image.width() * image.height());
}

}  // namespace

TEST_F(Screens, CircuitFiguresAreSharperThanTheirBitmapsScaledUp) {
    ExpectProgramEndsBy([] {
        pupil::BeginTest("Вера");
        // The number is both the tab index and the index into the question bank, so each image is
        // compared with the bitmap of its own question.
        const std::vector<std::pair<int, TImage*>> figures{{0, PagesDlg->Image1},
                                                           {3, PagesDlg->Image2}};
        for (const auto& [page, image] : figures) {
            SCOPED_TRACE(page + 1);
            pupil::ClickTab(PagesDlg->PageControl1, page);
            QWidget* widget = image->Widget();
            // Skipping with continue rather than return still reaches the close box below, without
            // which the program would not end.
            if (widget->devicePixelRatioF() <= 1.0) {
                continue;  // drawn pixel for pixel: see the pictures' tests
            }
            // The grab is in device pixels: a widget of 100 by 50 at ratio 2 gives 200 by 100.
            // Scaling the bitmap to that same size makes the two shares comparable.
            const QImage shown = widget->grab().toImage();
            const auto& bytes = QuestionBank()[static_cast<std::size_t>(page)].Figure->BitmapBytes;
            const QImage scaledUp =
                QImage::fromData(bytes.data(), static_cast<int>(bytes.size()))
                    .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // The drawing must beat the bitmap by a clear margin: if the scaled bitmap has a share
            // of 0.20, the shown figure must stay below 0.15.
            EXPECT_LT(BlurredShare(shown), BlurredShare(scaledUp) * 3 / 4)
                << "shown " << BlurredShare(shown) << ", bitmap scaled up "
                << BlurredShare(scaledUp);
        }
        pupil::PressCloseBox(PagesDlg);
    });
}
