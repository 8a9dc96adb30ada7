// A window of the layer takes none of a desktop's colours: made and shown
// under a dark desktop palette, with a selection in its field, it is the
// window made under the layer's own palette, pixel for pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "forms/colours_check.h"
#include "forms/reference_picture.h"
#include "forms/testing.h"
#include "test_window.h"

namespace {

// The test window with a name typed into its field and selected.
QImage SelectedNameUnder(const std::function<void()>& desktop) {
    TestApplication app;
    desktop();
    TTestForm* form = nullptr;
    app.app.CreateForm(form);
    form->Show();
    forms::testing::Settle();
    form->Edit1->SetText("Вера");
    form->Edit1->SetFocus();
    forms::testing::Press(Qt::Key_End);
    forms::testing::Press(Qt::Key_Home, Qt::ShiftModifier);
    forms::testing::Settle();
    QApplication::setCursorFlashTime(0);
    QImage picture = forms::testing::PictureOf(form->Widget());
    form->Close();
    return picture;
}

TEST(Colours, ADarkDesktopPaletteReachesNoControlNorSelection) {
    const QImage own = SelectedNameUnder([] {});
    const QImage dark =
        SelectedNameUnder([] { QApplication::setPalette(forms::testing::DarkDesktopPalette()); });
    ASSERT_EQ(own.size(), dark.size());
    int differ = 0;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            differ += own.pixel(x, y) != dark.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differ, 0) << differ << " pixels take the desktop's colours";
}

}  // namespace
