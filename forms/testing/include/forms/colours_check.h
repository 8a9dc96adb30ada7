#pragma once
// The colours a window shows, read from its picture: each text's own colour
// against the ground it stands on, and a desktop palette that no window of
// the layer may take a colour from.

#include <QColor>
#include <QImage>
#include <QPalette>
#include <string>
#include <vector>

class QWidget;

namespace forms::testing {

struct ShownText {
    std::string What;  // the control and its text
    QColor Ink;        // the colour of its letters where their strokes are whole
    QColor Ground;     // the commonest colour where they stand
    double Ratio = 1;  // their contrast, 1 to 21; 1 where no letter shows
};

// Every text of the window's controls as its picture shows it: captions,
// field texts, tab captions, group captions, message texts.
std::vector<ShownText> ShownTexts(QWidget* window, const QImage& picture);

// "What: 8.4 : 1 (#a70000 on #ffffff)"
std::string Described(const ShownText& text);

// The text of the control of that name, or nullptr.
const ShownText* TextOf(const std::vector<ShownText>& texts, const std::string& control);

// Texts a design sets apart by their colour, and a plain text of the same window.
struct ColouredTexts {
    std::vector<std::string> Coloured;
    std::string Plain;
};

// Fails the test for every text of the window that reads at less than
// `least` : 1 against its ground, and for every coloured text drawn in the
// plain text's colour; prints each text's contrast.
void ExpectTextsRead(QWidget* window, double least, const ColouredTexts& coloured = {});

// The contrast of two colours by their relative luminance, 1 to 21.
double Contrast(const QColor& a, const QColor& b);

// The name of a window's reference picture in the high-contrast look.
std::string HighContrastName(const std::string& name);

// The shown window against its reference in `folder`, then, while the
// desktop asks for high contrast, against its high-contrast one, and again
// against its reference once the desktop stops asking.
void ExpectFollowsDesktopContrast(QWidget* window, const std::string& folder,
                                  const std::string& name);

// A desktop palette whose highlight is pale and whose selected text is dark,
// its grounds dark and its texts light: a window that takes any colour from
// it looks otherwise than designed.
QPalette DarkDesktopPalette();

}  // namespace forms::testing
