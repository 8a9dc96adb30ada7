/*
 * Compares what the windows really paint with the pictures they were given. OnScreen renders a
 * window and cuts out one control, and the tests compare those pixels with the decoded figure or
 * with the colour of the ground. The name window's drawing is expected to shrink into its area,
 * the circuit figures to keep their size and be cut. The icon test reads the forms' widgets
 * directly, without running the program.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QWidget>

#include "forms/testing.h"
#include "pupil.h"
#include "voltquiz/core/question_bank.h"
#include "voltquiz/windows/form1.h"
#include "voltquiz/windows/form3.h"
#include "voltquiz/windows/form4.h"
#include "voltquiz/windows/pages_dlg.h"
#include "voltquiz_test.h"

namespace {

constexpr QRgb kMoneyGreen = qRgb(192, 220, 192);

// What the window shows inside the control's area.
QImage OnScreen(TForm* form, TControl* control) {
    // The whole window is rendered rather than the control alone, so that whatever lies behind the
    // control is in the picture too. The cut uses widget coordinates and so relies on one image
    // pixel per widget unit.
    QWidget* window = form->Widget();
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return shot.copy(
        QRect(control->Widget()->mapTo(window, QPoint(0, 0)), control->Widget()->size()));
}

// The figure is drawn pixel for pixel from the top left and cut at the area's bottom; the
// strip right of it shows the page.
void ExpectFigureAtOwnSize(TImage* image, const Question& question, QSize area) {
    // A fatal failure leaves only this helper; the calling test goes on to its next step.
    ASSERT_TRUE(question.Figure);
    EXPECT_EQ(QSize(image->Width(), image->Height()), area);
    EXPECT_EQ(image->PictureWidth(), question.Figure->Width);
    EXPECT_EQ(image->PictureHeight(), question.Figure->Height);
    const auto& bytes = question.Figure->BitmapBytes;
    // Decoded afresh from the bank's bytes as the reference, and converted to the same format as
    // the screen shot so that the images can be compared.
    const QImage figure = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()))
                              .convertToFormat(QImage::Format_RGB32);
    const QImage shown = OnScreen(PagesDlg, image);
    const int drawnWidth = question.Figure->Width;
    // Only the part that fits is compared: page 1's figure is 109 rows high in an area of 107, so
    // its last two rows are left out.
    EXPECT_EQ(shown.copy(0, 0, drawnWidth, area.height()),
              figure.copy(0, 0, drawnWidth, area.height()));
    // The top right pixel of the area stands for the page's colour. With a 149 pixel figure in an
    // area of 153, the strip covers x 149 to 152.
    const QRgb page = shown.pixel(area.width() - 1, 0);
    for (int x = drawnWidth; x < area.width(); ++x) {
        for (int y = 0; y < area.height(); ++y) {
            ASSERT_EQ(shown.pixel(x, y), page) << "strip right of the figure at " << x << "," << y;
        }
    }
    EXPECT_NE(page, figure.pixel(0, 0)) << "the strip must show the page, not the figure's ground";
}

}  // namespace

using Pictures = VoltquizTest;

TEST_F(Pictures, DeskDrawingShrinksIntoItsAreaFromTheTopLeft) {
    ExpectProgramEndsBy([] {
        forms::testing::Click(Form1->Button1->Widget());
        EXPECT_EQ(Form4->Image1->PictureWidth(), 446);
        EXPECT_EQ(Form4->Image1->PictureHeight(), 480);
        const QImage shown = OnScreen(Form4, Form4->Image1);
        ASSERT_EQ(shown.size(), QSize(129, 130));
        // Starts as a null rectangle and grows to the bounding box of the pixels that differ from
        // the ground. If nothing is drawn it stays empty, and the size checks below fail.
        QRect drawn;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) != kMoneyGreen) {
                    drawn |= QRect(x, y, 1, 1);
                }
            }
        }
        // Shrunk to 120 x 130: the drawing's outlines reach near its edges, never past x 119.
        EXPECT_GE(drawn.left(), 0);
        // Height is the tighter limit: 130 / 480 is less than 129 / 446, and 446 * 130 / 480 gives
        // a width of about 120.8.
        EXPECT_LE(drawn.right(), 119);
        EXPECT_GE(drawn.width(), 100);
        EXPECT_GE(drawn.height(), 110);
        pupil::PressCloseBox(Form4);
    });
}

TEST_F(Pictures, CircuitFiguresShowAtTheirOwnSize) {
    ExpectProgramEndsBy([] {
        pupil::BeginTest("Аня");
        {
            SCOPED_TRACE("page 1");
            ExpectFigureAtOwnSize(PagesDlg->Image1, QuestionBank()[0], QSize(153, 107));
        }
        pupil::ClickTab(PagesDlg->PageControl1, 3);
        {
            SCOPED_TRACE("page 4");
            ExpectFigureAtOwnSize(PagesDlg->Image2, QuestionBank()[3], QSize(153, 105));
        }
        pupil::PressCloseBox(PagesDlg);
    });
}

// A resource path that is wrong or not compiled in would leave the icon silently empty.
TEST_F(Pictures, ProgramIconInAllSizesOnTheResizableWindows) {
    const QList<QSize> sizes{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {72, 72}, {96, 96}};
    for (TForm* form : std::initializer_list<TForm*>{Form1, Form3, Form4}) {
        // Comparing the lists also fixes the order of the sizes, not just which ones are present.
        EXPECT_EQ(form->Widget()->windowIcon().availableSizes(), sizes) << form->Name();
    }
}
