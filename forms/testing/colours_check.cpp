/*
 * Measures how readable a window's texts are from the pixels of its picture. Where a widget's
 * letters stand, ShownTexts takes the commonest colour as the ground and the pixels that contrast
 * most with it as the ink. ExpectTextsRead holds the resulting ratios against a least value and
 * checks that texts meant to differ in colour still do. ExpectFollowsDesktopContrast compares
 * whole pictures with references instead, before, during and after a request for high contrast.
 */
#include "forms/colours_check.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <sstream>

#include "forms/reference_picture.h"
#include "forms/testing.h"

namespace forms::testing {
namespace {

// Pixels this far from the ground are letters (or their smoothed edges); a
// faint text's letters too.
constexpr double kInk = 1.5;

// Relative luminance as WCAG defines it, from 0 for black to 1 for white. The channels are made
// linear first, so a grey with channels of 0.5 gives about 0.214, not 0.5.
double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// On a tie the lowest colour value wins, as the map is walked in ascending order and only a higher
// count replaces the best. An empty map gives 0.
QRgb Commonest(const std::map<QRgb, int>& counts) {
    QRgb best = 0;
    int most = -1;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            most = count;
            best = colour;
        }
    }
    return best;
}

// Where a control's letters stand, in its own coordinates: past bevels,
// focus marks and glyphs, which are no text.
std::vector<QRect> TextAreas(const QWidget& widget) {
    const QRect all = widget.rect();
    if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
        std::vector<QRect> areas;
        for (int i = 0; i < tabs->count(); ++i) {
            // A tab of 60 by 20 pixels leaves 52 by 13 for its letters.
            areas.push_back(tabs->tabRect(i).adjusted(4, 4, -4, -3));
        }
        return areas;
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        const QFontMetrics metrics(box->font());
        // Just the strip at the top that holds the title, so the controls inside the box are not
        // measured as its text.
        return {QRect(0, 0, metrics.horizontalAdvance(box->title()) + 12, metrics.height())};
    }
    if (qobject_cast<const QLineEdit*>(&widget) != nullptr) {
        return {all.adjusted(3, 3, -3, -3)};
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        return {radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio)};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        // Inside the focus mark; beside the glyph, which stands left of the caption.
        QRect area = all.adjusted(7, 7, -7, -7);
        if (!button->icon().isNull()) {
            const int caption = QFontMetrics(button->font()).horizontalAdvance(button->text());
            const int glyph = button->iconSize().width() + 4;
            // Glyph and caption are centred together. In a button 100 wide, a caption of 40 and an
            // icon of 16 plus the gap of 4 leave 20 on the left, so the area starts at 40.
            area.setLeft((all.width() - caption - glyph) / 2 + glyph);
        }
        return {area};
    }
    return {all};
}

// A widget of another kind gives an empty string, which makes ShownTexts pass it over.
QString TextOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        return box->title();
    }
    if (const auto* field = qobject_cast<const QLineEdit*>(&widget)) {
        return field->text();
    }
    if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i) {
            captions << tabs->tabText(i);
        }
        return captions.join(QLatin1Char(' '));
    }
    return {};
}

// A widget without a name goes by its nearest named ancestor. The result reads like Label1
// "Hello", and the lookup by control name relies on the space after the name.
std::string NameOf(const QWidget& widget) {
    QString name = widget.objectName();
    for (const QWidget* up = widget.parentWidget(); name.isEmpty() && up != nullptr;
         up = up->parentWidget()) {
        name = up->objectName();
    }
    QString text = TextOf(widget).trimmed();
    if (text.size() > 30) {
        text = text.left(30) + QStringLiteral("…");
    }
    return (name + QStringLiteral(" \"") + text + QLatin1Char('"')).toStdString();
}

}  // namespace

// The order of the colours does not matter. Black and white give 1.05 / 0.05 = 21, two equal
// colours give 1.
double Contrast(const QColor& a, const QColor& b) {
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

std::vector<ShownText> ShownTexts(QWidget* window, const QImage& picture) {
    std::vector<ShownText> texts;
    const qreal scale = picture.devicePixelRatio();
    std::vector<QWidget*> widgets{window};
    for (QWidget* child : window->findChildren<QWidget*>()) {
        widgets.push_back(child);
    }
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(window) || TextOf(*widget).isEmpty() ||
            qobject_cast<QTabBar*>(widget->parentWidget()) != nullptr) {
            continue;
        }
        // Only what no other control covers.
        const QRegion seen = widget->visibleRegion();
        std::map<QRgb, int> grounds;
        std::vector<QRgb> pixels;
        for (const QRect& area : TextAreas(*widget)) {
            for (const QRect& part : seen.intersected(area)) {
                // Widgets count in logical pixels, the picture in device pixels: at a scale of 1.5
                // a part at (10, 20) of 40 by 12 becomes (15, 30) of 60 by 18.
                const QRect inPicture(
                    (QPointF(widget->mapTo(window, part.topLeft())) * scale).toPoint(),
                    (QSizeF(part.size()) * scale).toSize());
                // Rounding at fractional scales can reach past the picture's edge, where there is
                // no pixel to read.
                const QRect clipped = inPicture.intersected(picture.rect());
                for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
                    for (int x = clipped.left(); x <= clipped.right(); ++x) {
                        // Made opaque, so that pixels differing in alpha alone count as one
                        // colour.
                        const QRgb pixel = picture.pixel(x, y) | 0xFF000000U;
                        ++grounds[pixel];
                        pixels.push_back(pixel);
                    }
                }
            }
        }
        // A text that is wholly covered gets no entry, rather than one with a poor ratio.
        if (pixels.empty()) {
            continue;
        }
        // Rests on the letters covering less of the area than what lies behind them.
        const QColor ground = QColor::fromRgb(Commonest(grounds));
        std::vector<std::pair<double, QRgb>> inks;
        for (const QRgb pixel : pixels) {
            const double contrast = Contrast(QColor::fromRgb(pixel), ground);
            if (contrast >= kInk) {
                inks.emplace_back(contrast, pixel);
            }
        }
        // Holds when no pixel reaches kInk: a text as good as invisible stays in the list with a
        // ratio of 1, and so fails any higher demand.
        ShownText text{NameOf(*widget), ground, ground, 1};
        if (!inks.empty()) {
            // Smoothing lightens the edges of letters: their colour is that of
            // the strongest fifth of their pixels, where strokes cover whole pixels.
            const auto strong = inks.begin() + static_cast<std::ptrdiff_t>(inks.size() * 4 / 5);
            // Puts at `strong` the pair that sorting would put there. With 10 ink pixels that is
            // index 8, the second strongest, so the ratio reported is the weakest of the top fifth
            // and not a single extreme pixel.
            std::nth_element(inks.begin(), strong, inks.end());
            text.Ink = QColor::fromRgb(strong->second);
            text.Ratio = strong->first;
        }
        texts.push_back(text);
    }
    return texts;
}

std::string Described(const ShownText& text) {
    std::ostringstream out;
    out.precision(2);
    // Two decimals, rounded: a ratio of 4.499 reads 4.50 here and still falls short of 4.5.
    out << text.What << ": " << std::fixed << text.Ratio << " : 1 ("
        << text.Ink.name().toStdString() << " on " << text.Ground.name().toStdString() << ")";
    return out.str();
}

// Returns the first match, as a pointer into the caller's vector, which must outlive it. The added
// space keeps Label1 from matching Label10.
const ShownText* TextOf(const std::vector<ShownText>& texts, const std::string& control) {
    for (const ShownText& text : texts) {
        if (text.What.starts_with(control + " ")) {
            return &text;
        }
    }
    return nullptr;
}

void ExpectTextsRead(QWidget* window, double least, const ColouredTexts& coloured) {
    const std::vector<ShownText> texts = ShownTexts(window, PictureOf(window));
    // Without this an empty list would pass, as the loop below would check nothing.
    EXPECT_FALSE(texts.empty()) << "no text found to measure";
    for (const ShownText& text : texts) {
        std::cout << "  " << Described(text) << "\n";
        EXPECT_GE(text.Ratio, least) << Described(text);
    }
    for (const std::string& control : coloured.Coloured) {
        const ShownText* text = TextOf(texts, control);
        const ShownText* plain = TextOf(texts, coloured.Plain);
        // Leaves the function on failure, since the next check follows both pointers; the
        // remaining controls are then not compared.
        ASSERT_TRUE(text != nullptr && plain != nullptr) << control << " or " << coloured.Plain;
        EXPECT_NE(text->Ink, plain->Ink)
            << Described(*text) << " is no longer set apart by its colour from "
            << Described(*plain);
    }
}

std::string HighContrastName(const std::string& name) {
    return name + "_high_contrast";
}

void ExpectFollowsDesktopContrast(QWidget* window, const std::string& folder,
                                  const std::string& name) {
    ExpectLooksAsReference(window, PictureOf(window), folder, name);
    SetHighContrastRequested(true);
    ExpectLooksAsReference(window, PictureOf(window), folder, HighContrastName(name));
    // Back to the first reference: this shows that nothing of the high contrast look stays behind,
    // and leaves the request off for later tests.
    SetHighContrastRequested(false);
    ExpectLooksAsReference(window, PictureOf(window), folder, name);
}

QPalette DarkDesktopPalette() {
    // Qt takes the button colour first, then the window's, and derives the other roles from them.
    // The loop then sets five roles alike in all three groups, so inactive and disabled widgets
    // get the same colours for these.
    QPalette palette(QColor(230, 230, 230), QColor(40, 40, 48));
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, QColor(20, 20, 24));
        palette.setColor(group, QPalette::Text, QColor(240, 240, 240));
        palette.setColor(group, QPalette::ButtonText, QColor(240, 240, 240));
        palette.setColor(group, QPalette::Highlight, QColor(255, 230, 120));
        palette.setColor(group, QPalette::HighlightedText, QColor(30, 30, 30));
    }
    return palette;
}

}  // namespace forms::testing
