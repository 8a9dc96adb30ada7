// Every window of the test as the pupil sees it, compared with its reference
// picture at the screen's scale (tools/setup.sh references makes them anew).
#include <gtest/gtest.h>

#include <QApplication>

#include "forms/application.h"
#include "forms/colours_check.h"
#include "forms/reference_picture.h"
#include "forms/testing.h"
#include "test_support/table_rows.h"
#include "voltquiz_test.h"
#include "window_scenes.h"

namespace {

using scenes::Scene;

using Rendered = VoltquizTestWithParam<Scene>;

// Plays the scene and compares the window it reaches with its reference;
// `first` runs in the program before the pupil acts.
void ExpectSceneAsReference(const Scene& scene, const std::function<void()>& first = {}) {
    QApplication::setCursorFlashTime(0);  // a steady caret, so every picture shows it
    int looks = 0;
    forms::testing::RunLoop([&] {
        if (first) {
            first();
        }
        scene.Play([&](QWidget* window) {
            ++looks;
            forms::testing::Settle();
            forms::testing::ExpectLooksAsReference(window, forms::testing::PictureOf(window),
                                                   OHMKIT_REFERENCES, scene.Name);
        });
        Application->Terminate();
    });
    EXPECT_EQ(looks, 1) << "the scene did not reach its window";
}

TEST_P(Rendered, LooksAsItsReference) {
    ExpectSceneAsReference(GetParam());
}

// A desktop theme's palette arriving while the program runs changes nothing:
// every control, box and selection keeps the layer's colours.
TEST_P(Rendered, KeepsItsLookUnderADarkDesktopPalette) {
    ExpectSceneAsReference(GetParam(),
                           [] { QApplication::setPalette(forms::testing::DarkDesktopPalette()); });
}

INSTANTIATE_TEST_SUITE_P(EachWindow, Rendered, ::testing::ValuesIn(scenes::WindowScenes()),
                         test_support::RowName());

}  // namespace
