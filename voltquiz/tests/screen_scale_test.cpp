// Run at several device pixel ratios (see CMakeLists.txt): what a pupil sees
// must not depend on the desktop's scale factor.
#include <gtest/gtest.h>

#include "forms/testing.h"
#include "voltquiz/windows/form1.h"
#include "voltquiz/windows/form3.h"
#include "voltquiz/windows/form4.h"
#include "voltquiz/windows/pagesdlg.h"
#include "voltquizrun.h"

using forms::testing::ExpectFitsOnScreenWithoutScrollBars;

TEST(Screens, EveryWindowFitsWithoutScrollBarsAndLiesOnTheScreen) {
    VoltquizRun run;
    EXPECT_TRUE(run.Run([] {
        ExpectFitsOnScreenWithoutScrollBars(Form1);
        forms::testing::Click(Form1->Button1->Widget());
        ExpectFitsOnScreenWithoutScrollBars(Form4);
        forms::testing::Type("Вера");
        forms::testing::Click(Form4->Button1->Widget());
        ExpectFitsOnScreenWithoutScrollBars(PagesDlg);
        ClickTab(PagesDlg->PageControl1, 9);
        forms::testing::Click(PagesDlg->Button10->Widget());
        ExpectFitsOnScreenWithoutScrollBars(Form3);
        PressCloseBox(Form3);
    }));
}

TEST(Screens, ALongNameGivesOnlyTheHorizontalScrollBar) {
    VoltquizRun run;
    EXPECT_TRUE(run.Run([] {
        BeginTest(std::string(80, 'W'));
        ClickTab(PagesDlg->PageControl1, 9);
        forms::testing::Click(PagesDlg->Button10->Widget());
        forms::testing::Settle();
        const forms::testing::ScrollBars bars = forms::testing::ScrollBarsOf(Form3);
        EXPECT_TRUE(bars.Horizontal);
        EXPECT_FALSE(bars.Vertical) << "the horizontal bar still leaves room for every control";
        PressCloseBox(Form3);
    }));
}
