// The calculator as it first appears, before the pupil does anything.

#include <QApplication>
#include <QIcon>
#include <QWidget>
#include <array>
#include <string>

#include "calculator_test.h"
#include "pupil.h"
#include "wirecalc/windows/form1.h"
#include "wirecalc/windows/form2.h"

namespace {

// Reads the labels in the order of kDesignedCaptions, so the two arrays compare place by place.
// Label4 is missing here because its blanks are checked on their own.
std::array<std::string, 8> ShownCaptions() {
    return {Form1->Label1->Caption(), Form1->Label2->Caption(), Form1->Label3->Caption(),
            Form1->Label5->Caption(), Form1->Label6->Caption(), Form1->Label7->Caption(),
            Form1->Label8->Caption(), Form1->Label9->Caption()};
}

// Label1, Label2, Label3, Label5, Label6, Label7, Label8, Label9 as designed.
const std::array<std::string, 8> kDesignedCaptions{"Сопротивление проводника",
                                                   "Площадь поперечного сечения",
                                                   "Длинна проводника",
                                                   "p=RS/l    ",
                                                   "Oм * мм ",
                                                   "м",
                                                   "2",
                                                   ""};

using StartTest = CalculatorTest;

TEST_F(StartTest, OnlyTheCalculatorWindowShowsWhereDesigned) {
    RunProgram([] {
        // A fatal check, because Forms()[1] is indexed below. The help form already exists at the
        // start and is merely hidden.
        ASSERT_EQ(Application->Forms().size(), 2u);
        EXPECT_EQ(Application->MainForm(), Form1);
        EXPECT_EQ(Application->Forms()[1].get(), Form2);
        EXPECT_TRUE(Form1->Visible());
        EXPECT_FALSE(Form2->Visible());
        EXPECT_TRUE(pupil::OtherVisibleWindows().empty());
        EXPECT_EQ(Form1->Caption(), "Расчет сопротивления проводника...");
        // frameGeometry() includes the window's frame, so this is the outer corner and not that of
        // the client area.
        EXPECT_EQ(Form1->Widget()->frameGeometry().topLeft(), QPoint(357, 140));
    });
}

// Focus and check mark are tested apart, since a switch can be checked without holding the focus.
TEST_F(StartTest, FirstSwitchCheckedAndFocused) {
    RunProgram([] {
        EXPECT_EQ(pupil::FocusedControlName(), "RadioButton1");
        EXPECT_TRUE(Form1->RadioButton1->Checked());
        EXPECT_FALSE(Form1->RadioButton2->Checked());
        EXPECT_FALSE(Form1->RadioButton3->Checked());
        EXPECT_FALSE(Form1->RadioButton4->Checked());
    });
}

TEST_F(StartTest, DesignedCaptionsAndEmptyFields) {
    RunProgram([] {
        EXPECT_EQ(ShownCaptions(), kDesignedCaptions);
        // The result line starts as 60 blanks, not as an empty caption.
        EXPECT_EQ(Form1->Label4->Caption(), std::string(60, ' '));
        EXPECT_EQ(Form1->Edit1->Text(), "");
        EXPECT_EQ(Form1->Edit2->Text(), "");
        EXPECT_EQ(Form1->Edit3->Text(), "");
    });
}

// The captions written by RadioButton1Click differ from the designed ones in their blanks: the
// formula is "p=RS/l" there and "p=RS/l" with four trailing blanks here. A click that relabelled
// the window would therefore fail this comparison.
TEST_F(StartTest, ClickingTheCheckedSwitchKeepsTheDesignedCaptions) {
    RunProgram([] {
        pupil::ClickOn(Form1->RadioButton1);
        EXPECT_EQ(ShownCaptions(), kDesignedCaptions);
    });
}

TEST_F(StartTest, WindowCarriesTheProgramIconInEverySize) {
    RunProgram([] {
        const QList<QSize> sizes = Form1->Widget()->windowIcon().availableSizes();
        // Each side is looked up separately, so further sizes in the icon do no harm, and a
        // failure prints the side that is absent.
        for (int side : {16, 24, 32, 48, 64, 72, 96, 128}) {
            EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
        }
    });
}

TEST_F(StartTest, HelpWindowShowsBesideTheCalculatorWithoutBlockingIt) {
    RunProgram([] {
        // The handler is called directly and ignores its Sender, so the argument does not matter.
        Form1->SpeedButton1Click(Form1);
        EXPECT_TRUE(Form2->Visible());
        EXPECT_TRUE(Form1->Visible());
        // Qt reports no active modal widget when a window is opened with a plain Show(), which
        // leaves the calculator usable.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(Form2->RadioButton1->Checked());
    });
}

}  // namespace
