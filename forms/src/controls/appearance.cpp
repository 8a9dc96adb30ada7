#include "controls/appearance.h"

#include <QFontMetricsF>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <array>
#include <string_view>

#include "scheme/scheme.h"
#include "text/qt_text.h"

namespace forms {
namespace {

struct FaceMapping {
    std::string_view designFace;
    const char* installedFace;
    QFont::Weight regularWeight;  // heavy faces are heavy even when not bold
    QFont::Weight boldWeight;
    QFont::StyleHint hint;
    int sizePercent;  // of the designed height, for faces wider than the designed one
    // The designed face's bold blank in thousandths of its height, where it
    // is wider than the installed face's (0: the installed face's own).
    int boldBlankPerMille;
};

// fonts-liberation2, fonts-sil-andika, fonts-urw-base35, fonts-inter,
// fonts-dejavu-core, all with Cyrillic. Andika is a hand-drawn school face,
// a little wider than the designs' casual face: at 96 % its captions take the
// designed widths. Inter has a true black cut whose digits are as wide as the
// designs' heavy face.
constexpr std::array kFaces{
    FaceMapping{"Times New Roman", "Liberation Serif", QFont::Normal, QFont::Bold, QFont::Serif,
                100, 0},
    FaceMapping{"MS Sans Serif", "Liberation Sans", QFont::Normal, QFont::Bold, QFont::SansSerif,
                100, 364},
    FaceMapping{"Comic Sans MS", "Andika", QFont::Normal, QFont::Bold, QFont::Cursive, 96, 0},
    FaceMapping{"Monotype Corsiva", "Z003", QFont::Normal, QFont::Bold, QFont::Cursive, 100, 0},
    FaceMapping{"Arial Black", "Inter", QFont::Black, QFont::Black, QFont::SansSerif, 100, 0},
    FaceMapping{"Verdana", "DejaVu Sans", QFont::Normal, QFont::Bold, QFont::SansSerif, 100, 0},
};

}  // namespace

QFont ToQFont(const TFont& font) {
    QFont result;
    const FaceMapping* mapping = nullptr;
    for (const auto& face : kFaces) {
        if (face.designFace == font.Name) {
            mapping = &face;
        }
    }
    if (mapping != nullptr) {
        result.setFamily(QString::fromLatin1(mapping->installedFace));
        result.setStyleHint(mapping->hint);
    } else {
        result.setFamily(ToQString(font.Name));
    }
    const int percent = mapping != nullptr ? mapping->sizePercent : 100;
    result.setPixelSize(std::max(1, (font.Height * percent + 50) / 100));
    const bool bold = (font.Style & fsBold) != 0;
    if (mapping != nullptr) {
        result.setWeight(bold ? mapping->boldWeight : mapping->regularWeight);
    } else {
        result.setBold(bold);
    }
    // Set in every font: one left unset would take its parent's.
    result.setWordSpacing(0);
    if (bold && mapping != nullptr && mapping->boldBlankPerMille > 0) {
        // The designed face's bold blank is a pixel wider than its plain one
        // (4 px at 11): a line of blanks is as long as designed.
        const qreal designed = result.pixelSize() * mapping->boldBlankPerMille / 1000.0;
        const qreal extra = designed - QFontMetricsF(result).horizontalAdvance(QLatin1Char(' '));
        if (extra > 0) {
            result.setWordSpacing(extra);
        }
    }
    result.setItalic((font.Style & fsItalic) != 0);
    result.setUnderline((font.Style & fsUnderline) != 0);
    return result;
}

void Paint(QWidget* widget, const TColor& background, const TColor& text) {
    QPalette palette = widget->palette();
    const QColor back = BackgroundColour(background);
    const QColor fore = TextColour(text);
    palette.setColor(QPalette::Window, back);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(role, fore);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace forms
