// What a screen reader gets from the test's windows: the start window's
// question, each page's question with its figure's values, spoken names for
// the tabs and the page button, and the whole result.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QWidget>

#include "forms/application.h"
#include "forms/testing.h"
#include "pupil.h"
#include "voltquiz/windows/form1.h"
#include "voltquiz/windows/form3.h"
#include "voltquiz/windows/pages_dlg.h"
#include "voltquiz_test.h"

namespace {

QString Said(QWidget* widget, QAccessible::Text kind) {
    return QAccessible::queryAccessibleInterface(widget)->text(kind);
}

// The accessible child of the tab bar that stands for one tab.
QAccessibleInterface* Tab(int index) {
    auto* tabs = static_cast<QTabWidget*>(PagesDlg->PageControl1->Widget());
    return QAccessible::queryAccessibleInterface(tabs->tabBar())->child(index);
}

}  // namespace

using Spoken = VoltquizTest;

TEST_F(Spoken, TheStartWindowAsksItsQuestionAsADialog) {
    ExpectProgramEndsBy([] {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Form1->Widget());
        EXPECT_EQ(window->role(), QAccessible::Dialog);
        EXPECT_EQ(window->text(QAccessible::Description), "Желаете пройти тестирование");
        pupil::PressCloseBox(Form1);
    });
}

TEST_F(Spoken, PagesTheirTabsAndButtonsSayWhatTheyAre) {
    ExpectProgramEndsBy([] {
        pupil::BeginTest("Вера");
        const auto buttons = pupil::PageButtons();
        auto* tabs = static_cast<QTabWidget*>(PagesDlg->PageControl1->Widget());
        for (int page = 0; page < 10; ++page) {
            SCOPED_TRACE(page + 1);
            const QString number = QString::number(page + 1);
            EXPECT_EQ(Tab(page)->text(QAccessible::Name), "Вопрос " + number);
            // The question is its label's to say: described by it as well, the tab
            // and its page would have it read twice.
            EXPECT_EQ(Tab(page)->text(QAccessible::Description), "");
            EXPECT_EQ(Said(tabs->widget(page), QAccessible::Description), "");
            EXPECT_EQ(Said(buttons[static_cast<std::size_t>(page)]->Widget(), QAccessible::Name),
                      page < 9 ? "Следующий вопрос" : "Результат");
        }
        // The captions on the screen stay as designed.
        EXPECT_EQ(tabs->tabText(0), "1");
        EXPECT_EQ(PagesDlg->Button1->Caption(), "=>");
        pupil::PressCloseBox(PagesDlg);
    });
}

TEST_F(Spoken, TheFiguresAndTheirQuestionsGiveEveryValueShown) {
    ExpectProgramEndsBy([] {
        pupil::BeginTest("Вера");
        struct Figure {
            TImage* Image;
            TLabel* Question;
            std::vector<QString> Values;
        };
        const std::vector<Figure> figures{
            {PagesDlg->Image1, PagesDlg->Label1, {"J = 5 А", "R = 22 Ом", "ольтметр"}},
            {PagesDlg->Image2, PagesDlg->Label3, {"R = 12 Ом", "U = 6 В", "ламп", "мперметр"}},
        };
        for (const Figure& figure : figures) {
            SCOPED_TRACE(figure.Image->Name());
            QWidget* image = figure.Image->Widget();
            EXPECT_EQ(QAccessible::queryAccessibleInterface(image)->role(), QAccessible::Graphic);
            EXPECT_FALSE(Said(image, QAccessible::Name).isEmpty());
            for (const QString& value : figure.Values) {
                EXPECT_TRUE(Said(image, QAccessible::Description).contains(value))
                    << value.toStdString();
                EXPECT_TRUE(Said(figure.Question->Widget(), QAccessible::Name).contains(value))
                    << value.toStdString();
            }
        }
        pupil::PressCloseBox(PagesDlg);
    });
}

TEST_F(Spoken, TheResultWindowTellsPercentGradeNameAndVerdict) {
    ExpectProgramEndsBy([] {
        pupil::BeginTest("Вера");
        pupil::ClickTab(PagesDlg->PageControl1, 9);
        forms::testing::Click(PagesDlg->Button10->Widget());
        // The name keeps its isolate, which speech passes over in silence.
        EXPECT_EQ(Said(Form3->Widget(), QAccessible::Description),
                  "Процент выполнения: 0% Ваша оценка: 2 \u2068Вера\u2069, иди учи закон Ома!");
        pupil::PressCloseBox(Form3);
    });
}

// A screen reader takes anything with a window's role for a window of its own
// and stops following the focus inside it.
TEST_F(Spoken, OnlyWindowsHaveAWindowRole) {
    ExpectProgramEndsBy([] {
        for (const auto& form : Application->Forms()) {
            // The name window asks through its field's caption alone.
            EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Widget())->role(),
                      form->Name() == "Form4" ? QAccessible::Window : QAccessible::Dialog)
                << form->Name();
            for (QWidget* widget : form->Widget()->findChildren<QWidget*>()) {
                const QAccessible::Role role =
                    QAccessible::queryAccessibleInterface(widget)->role();
                EXPECT_TRUE(role != QAccessible::Border && role != QAccessible::Window &&
                            role != QAccessible::Dialog)
                    << form->Name() << " " << widget->objectName().toStdString();
            }
        }
        pupil::PressCloseBox(Form1);
    });
}

TEST_F(Spoken, ThePageTabsShowNoTipsToTheEye) {
    ExpectProgramEndsBy([] {
        pupil::BeginTest("Вера");
        QTabBar* bar = static_cast<QTabWidget*>(PagesDlg->PageControl1->Widget())->tabBar();
        const QPoint inTab = bar->tabRect(0).center();
        QHelpEvent hover(QEvent::ToolTip, inTab, bar->mapToGlobal(inTab));
        QApplication::sendEvent(bar, &hover);
        EXPECT_FALSE(QToolTip::isVisible());
        pupil::PressCloseBox(PagesDlg);
    });
}
