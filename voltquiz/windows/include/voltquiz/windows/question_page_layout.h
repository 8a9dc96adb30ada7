#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "forms/types.h"

// Where one question of the bank goes in the question window: the names of its
// controls and what differs from page to page. The texts come from the bank.
struct QuestionPageLayout {
    std::string_view TabSheet;
    std::string_view Label;
    int LabelWidth;
    int LabelHeight;
    std::string_view RadioGroup;
    int GroupTop;
    std::optional<TFont> GroupFont;  // none: the page control's
    std::string_view Button;
    std::string_view ButtonCaption;
    std::string_view ButtonSpokenName = {};  // what a screen reader says for a symbol caption
    TFont ButtonFont;
    std::string_view Image = {};  // the figure area, on pages with a figure
    int ImageWidth = 0;
    int ImageHeight = 0;
    // What a screen reader says for the figure: the circuit and every value
    // it shows, since the question cannot be answered without them.
    std::string_view FigureName = {};
    std::string_view FigureWords = {};
};

// Page 1 first; the option groups of pages 2 to 4 are not numbered by page.
const std::array<QuestionPageLayout, 10>& QuestionPageLayouts();
