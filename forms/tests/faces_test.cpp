// The designs name Windows faces; each must reach the screen as the installed
// face it stands for. A misspelt substitute is no error to Qt: the label quietly
// gets the default face, so the check is against the face Qt actually resolved.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QWidget>
#include <string>
#include <vector>

#include "forms/form.h"
#include "test_window.h"

namespace {

struct FaceCase {
    std::string DesignFace;
    std::string InstalledFamily;
};

void PrintTo(const FaceCase& row, std::ostream* out) {
    *out << row.DesignFace;
}

class Faces : public ::testing::TestWithParam<FaceCase> {};

TEST_P(Faces, ResolveToTheirInstalledFamily) {
    TestApplication app;
    const FormDesign design{
        .Name = "FaceForm",
        .Caption = "Шрифт",
        .Bounds = {0, 0, 300, 100},
        .Controls = {{.Name = "Label1",
                      .Kind = ControlKind::Label,
                      .Bounds = {8, 8, 200, 30},
                      .Text = "Закон Ома",
                      .Font = TFont{GetParam().DesignFace, 16, fsNone, clWindowText}}}};
    TForm form(design);
    const QFontInfo resolved(form.FindControl("Label1")->Widget()->font());
    // Qt names the foundry too, "Z003 [urw]", where a family comes from more than one.
    const QString family = resolved.family().section(QStringLiteral(" ["), 0, 0);
    EXPECT_EQ(family.toStdString(), GetParam().InstalledFamily);
}

std::string CaseName(const ::testing::TestParamInfo<FaceCase>& info) {
    std::string name;
    for (char c : info.param.DesignFace) {
        if (c != ' ') {
            name += c;
        }
    }
    return name;
}

// Every face the two programs' designs use.
INSTANTIATE_TEST_SUITE_P(EachDesignFace, Faces,
                         ::testing::Values(FaceCase{"Times New Roman", "Liberation Serif"},
                                           FaceCase{"MS Sans Serif", "Liberation Sans"},
                                           FaceCase{"Comic Sans MS", "Andika"},
                                           FaceCase{"Monotype Corsiva", "Z003"},
                                           FaceCase{"Arial Black", "Inter"},
                                           FaceCase{"Verdana", "DejaVu Sans"}),
                         CaseName);

}  // namespace
