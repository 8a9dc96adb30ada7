// The faces standing in for the designs' fonts keep the designed widths, so
// captions keep their gaps to what stands beside them.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QWidget>

#include "forms/testing.h"
#include "pupil.h"
#include "voltquiz/windows/form1.h"
#include "voltquiz/windows/form3.h"
#include "voltquiz/windows/form4.h"
#include "voltquiz/windows/pages_dlg.h"
#include "voltquiz_test.h"

using forms::testing::ExpectDesignedWidths;

using LabelWidths = VoltquizTest;

// Follows the road from the start window to the result, because captions are measured on each
// window as the clicks reach it. Closing the result window at the end is what lets the program
// finish.
TEST_F(LabelWidths, CaptionsKeepTheirDesignedWidthsAndGaps) {
    ExpectProgramEndsBy([] {
        ExpectDesignedWidths(
            {{"start question", Form1->Label1, "Желаете пройти тестирование", 223, nullptr, 0}});
        forms::testing::Click(Form1->Button1->Widget());
        // The last two values of a row name the neighbour and the gap to it, here 22 between the
        // prompt and Edit1. A caption without a neighbour passes nullptr and 0.
        ExpectDesignedWidths(
            {{"name prompt", Form4->Label2, "Введите свое имя", 130, Form4->Edit1, 22},
             {"name window title", Form4->Label3, "Приём данных", 140, nullptr, 0}});
        // No target is given, so the keys go to whatever has the focus; the name field must have
        // it once the window opens.
        forms::testing::Type("Вера");
        forms::testing::Click(Form4->Button1->Widget());
        // Tab indexes count from 0, so 9 is the tenth page, the one with the button that leads to
        // the result.
        pupil::ClickTab(PagesDlg->PageControl1, 9);
        forms::testing::Click(PagesDlg->Button10->Widget());
        forms::testing::Settle();
        ExpectDesignedWidths(
            {{"percentage caption", Form3->Label1, "Процент выполнения:", 300, Form3->Label2, 5},
             {"grade caption", Form3->Label3, "Ваша оценка:", 183, Form3->Label5, 9}});
        pupil::PressCloseBox(Form3);
    });
}

TEST_F(LabelWidths, TheGradeIsDrawnInABlackFace) {
    ExpectProgramEndsBy([] {
        pupil::BeginTest("Вера");
        pupil::ClickTab(PagesDlg->PageControl1, 9);
        forms::testing::Click(PagesDlg->Button10->Widget());
        // QFontInfo describes the face actually found, not the one asked for, so a fallback to a
        // lighter face fails here.
        const QFontInfo face(Form3->Label5->Widget()->font());
        EXPECT_TRUE(face.styleName().contains("Black") || face.styleName().contains("Heavy"))
            << face.family().toStdString() << " " << face.styleName().toStdString();
        pupil::PressCloseBox(Form3);
    });
}
