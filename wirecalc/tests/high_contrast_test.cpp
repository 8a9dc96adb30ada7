// The calculator in the high-contrast look that the desktop may ask for: the
// window and its boxes against their high-contrast references, every text
// measured from the picture, and the look taken and left while it runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <iostream>
#include <stdexcept>

#include "calculator_test.h"
#include "forms/application.h"
#include "forms/colours_check.h"
#include "forms/reference_picture.h"
#include "forms/testing.h"
#include "test_support/table_rows.h"
#include "window_scenes.h"

namespace {

using forms::testing::ShownText;
using scenes::Scene;

// What low vision needs of every text.
constexpr double kLeastContrast = 7.0;

const Scene& SceneNamed(const std::string& name) {
    const std::vector<Scene>& all = scenes::WindowScenes();
    for (const Scene& scene : all) {
        if (scene.Name == name) {
            return scene;
        }
    }
    throw std::out_of_range(name);
}

// A fresh calculator that plays a scene; `atWindow` sees the window it reaches.
class Scenes : public CalculatorTestWithParam<Scene> {
protected:
    void Play(const Scene& scene, const std::function<void(QWidget*)>& atWindow) {
        QApplication::setCursorFlashTime(0);  // a steady caret, so every picture shows it
        int looks = 0;
        RunProgram([&] {
            scene.Play([&](QWidget* window) {
                ++looks;
                forms::testing::Settle();
                atWindow(window);
            });
        });
        EXPECT_EQ(looks, 1) << "the scene did not reach its window";
    }
};

void ExpectAsReference(QWidget* window, const std::string& name) {
    forms::testing::ExpectLooksAsReference(window, forms::testing::PictureOf(window),
                                           OHMKIT_REFERENCES, name);
}

// Texts the design sets apart by colour, and a plain text of the same window.
forms::testing::ColouredTexts ColouredIn(const Scene& scene) {
    if (scene.Name != "start" && !scene.Name.ends_with("_selected") &&
        scene.Name.find('_') == std::string::npos) {
        return {{"Label4", "Button1"}, "BitBtn1"};  // the result line, "Вычислить"; "Выход"
    }
    return {};
}

// Started with the desktop asking for high contrast.
class StartedInHighContrast : public Scenes {
public:
    static void SetUpTestSuite() { forms::testing::SetHighContrastRequested(true); }
    static void TearDownTestSuite() { forms::testing::SetHighContrastRequested(false); }
};

TEST_P(StartedInHighContrast, LooksAsItsReference) {
    Play(GetParam(), [](QWidget* window) {
        ExpectAsReference(window, forms::testing::HighContrastName(GetParam().Name));
    });
}

TEST_P(StartedInHighContrast, EveryTextReadsAtSevenToOne) {
    Play(GetParam(), [](QWidget* window) {
        forms::testing::ExpectTextsRead(window, kLeastContrast, ColouredIn(GetParam()));
    });
}

INSTANTIATE_TEST_SUITE_P(EachWindow, StartedInHighContrast,
                         ::testing::ValuesIn(scenes::WindowScenes()), test_support::RowName());

using WhileRunning = Scenes;

// The desktop asks for high contrast and stops asking while the window is in
// view: the whole window, box or not, follows at once, without a restart.
TEST_P(WhileRunning, TakesAndLeavesTheHighContrastLook) {
    Play(GetParam(), [](QWidget* window) {
        forms::testing::ExpectFollowsDesktopContrast(window, OHMKIT_REFERENCES, GetParam().Name);
    });
}

INSTANTIATE_TEST_SUITE_P(EachWindow, WhileRunning, ::testing::ValuesIn(scenes::WindowScenes()),
                         test_support::RowName());

// The measure finds the faint texts of the designed look (red on grey).
using DesignedLook = Scenes;
TEST_F(DesignedLook, ResultLineMeasuresBelowFourAndAHalfToOne) {
    Play(SceneNamed("resistivity"), [](QWidget* window) {
        const auto texts = forms::testing::ShownTexts(window, forms::testing::PictureOf(window));
        for (const ShownText& text : texts) {
            std::cout << "  " << forms::testing::Described(text) << "\n";
        }
        for (const char* control : {"Label4", "Button1"}) {
            const ShownText* text = forms::testing::TextOf(texts, control);
            ASSERT_NE(text, nullptr) << control;
            EXPECT_LT(text->Ratio, 4.5) << forms::testing::Described(*text);
        }
    });
}

}  // namespace
