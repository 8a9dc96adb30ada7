// The programs take no command-line arguments, and Qt's own options must not
// act either. Qt reads them when the platform starts, so this test program
// has a main of its own and lets the application object start the platform.

#include <gtest/gtest.h>
#include <QApplication>
#include <QProxyStyle>
#include <QStyle>
#include <QWidget>
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/form.h"
#include "forms/testing.h"
#include "test_support/crash_report.h"

namespace {

const FormDesign& PlainDesign() {
    static const FormDesign design{
        .Name = "PlainForm",
        .Caption = "Окно",
        .Bounds = {120, 80, 300, 200},
        .Controls = {{.Name = "Edit1",
                      .Kind = ControlKind::Edit,
                      .Bounds = {8, 8, 120, 22},
                      .Text = "1,5",
                      .TabOrder = 0}},
    };
    return design;
}

class TPlainForm : public TForm {
public:
    TPlainForm() : TForm(PlainDesign()) {}
};

TEST(CommandLine, QtOptionsChangeNothing) {
    std::vector<std::string> words{"wirecalc",         "-reverse",  "-qwindowtitle", "Чужое",
                                   "-qwindowgeometry", "50x40+7+9", "-style",        "fusion",
                                   "-platform",        "minimal",   "-stylesheet",   "nosuch.qss"};
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    int argc = static_cast<int>(words.size());

    TApplication application(argc, argv.data());
    Application->Initialize();
    TPlainForm* form = nullptr;
    application.CreateForm(form);
    form->Show();
    forms::testing::Settle();

    EXPECT_EQ(QGuiApplication::platformName().toStdString(), "offscreen")
        << "the environment's platform";
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(form->Widget()->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(form->Widget()->windowTitle().toStdString(), "Окно");
    // The platform's frame is its own; the designed place and a size far from 50x40 hold.
    EXPECT_EQ(form->Widget()->frameGeometry().topLeft(), QPoint(120, 80));
    EXPECT_GT(form->Widget()->height(), 150);
    const auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr) << "not the layer's classic style";
    EXPECT_EQ(style->baseStyle()->name().toStdString(), "windows");
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    form->Close();
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    test_support::InstallCrashReport();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return RUN_ALL_TESTS();
}
