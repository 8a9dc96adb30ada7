/*
 * Checks the layout of the questions and result windows by comparing widget rectangles while the
 * program runs. Each test drives the program to its window with the pupil helpers, measures there,
 * and closes that window so that the run can end.
 */
#include <gtest/gtest.h>

#include <QRect>
#include <QWidget>

#include "forms/testing.h"
#include "pupil.h"
#include "voltquiz/windows/form3.h"
#include "voltquiz/windows/pages_dlg.h"
#include "voltquiz_test.h"

namespace {

// The rectangle is relative to the control's parent, so two of them can be compared only when the
// controls share a parent.
QRect Bounds(TControl* control) {
    return control->Widget()->geometry();
}

}  // namespace

using Looks = VoltquizTest;

// Options stand one below another inside the group's frame, under its caption.
TEST_F(Looks, OptionsStandInsideTheirGroupBelowTheCaption) {
    ExpectProgramEndsBy([] {
        pupil::BeginTest("Вера");
        const auto groups = pupil::GroupsInPageOrder();
        for (std::size_t page = 0; page < groups.size(); ++page) {
            TRadioGroup* group = groups[page];
            SCOPED_TRACE(group->Name());
            // The area within the frame, in the group's own coordinates, which are also those of
            // its child widgets' geometry. The groups are measured without switching to their
            // tabs.
            const QRect inside = group->Widget()->contentsRect();
            // Lets the first option start as high as 0.
            int previousBottom = -1;
            for (int item = 0; item < group->ItemCount(); ++item) {
                const QRect option = group->ItemWidget(item)->geometry();
                EXPECT_TRUE(inside.contains(option))
                    << "option " << item << " crosses the frame: top " << option.top()
                    << ", frame inside from " << inside.top();
                // QRect's bottom() is the last row inside the rectangle, so options may touch: one
                // from 20 to 36 allows the next to start at 37.
                EXPECT_GT(option.top(), previousBottom) << "option " << item << " overlaps";
                previousBottom = option.bottom();
            }
        }
        pupil::PressCloseBox(PagesDlg);
    });
}

// Each value stands beside its caption; only the caption's trailing blank may reach under it.
TEST_F(Looks, ResultTextsStandBesideTheirCaptions) {
    ExpectProgramEndsBy([] {
        pupil::BeginTest("Вера");
        pupil::ClickTab(PagesDlg->PageControl1, 9);
        forms::testing::Click(PagesDlg->Button10->Widget());
        constexpr int kBlank = 10;
        EXPECT_LE(Bounds(Form3->Label1).right(), Bounds(Form3->Label2).left() + kBlank)
            << "\"Процент выполнения: \" runs into the percentage";
        // Unlike the percentage caption, this one gets no allowance.
        EXPECT_LE(Bounds(Form3->Label3).right(), Bounds(Form3->Label5).left())
            << "\"Ваша оценка:\" runs into the grade";
        pupil::PressCloseBox(Form3);
    });
}
