#include "scheme/scheme.h"

#include <array>
#include <cmath>

namespace forms {
namespace {

Scheme current = Scheme::Designed;

// What low vision needs of every text is 7 : 1; thin smoothed letters show
// lighter than their colour, so the colour itself has room to spare.
constexpr double kHighContrastText = 9;

QPalette Complete(const QColor& windowText, const QColor& button, const QColor& light,
                  const QColor& midlight, const QColor& dark, const QColor& mid, const QColor& base,
                  const QColor& window, const QColor& shadow, const QColor& highlight,
                  const QColor& disabledText) {
    QPalette palette;
    const std::array<std::pair<QPalette::ColorRole, QColor>, 21> roles{{
        {QPalette::WindowText, windowText},
        {QPalette::Button, button},
        {QPalette::Light, light},
        {QPalette::Midlight, midlight},
        {QPalette::Dark, dark},
        {QPalette::Mid, mid},
        {QPalette::Text, windowText},
        {QPalette::BrightText, base},
        {QPalette::ButtonText, windowText},
        {QPalette::Base, base},
        {QPalette::Window, window},
        {QPalette::Shadow, shadow},
        {QPalette::Highlight, highlight},
        {QPalette::HighlightedText, base},
        {QPalette::Link, QColor(0, 0, 255)},
        {QPalette::LinkVisited, QColor(255, 0, 255)},
        {QPalette::AlternateBase, midlight},
        {QPalette::NoRole, windowText},
        {QPalette::ToolTipBase, QColor(255, 255, 220)},
        {QPalette::ToolTipText, windowText},
        {QPalette::PlaceholderText, disabledText},
    }};
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto& [role, colour] : roles) {
            palette.setColor(group, role, colour);
        }
    }
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, disabledText);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, button);
    return palette;
}

// The classic grey desktop the designs were drawn on.
QPalette DesignedPalette() {
    const QColor face(212, 208, 200);
    const QColor dark(106, 104, 100);
    return Complete(Qt::black, face, Qt::white, QColor(233, 231, 227), dark, QColor(160, 160, 164),
                    Qt::white, face, Qt::black, QColor(0, 0, 128), dark);
}

// Black on white; every edge of the classic bevels black, so that fields,
// buttons, option boxes and tabs keep plain outlines on the white ground.
QPalette HighContrastPalette() {
    return Complete(Qt::black, Qt::white, Qt::black, Qt::white, Qt::black, Qt::black, Qt::white,
                    Qt::white, Qt::black, QColor(0, 0, 128), QColor(64, 64, 64));
}

QColor SystemColour(TColor::System system) {
    const QPalette palette = SchemePalette();
    switch (system) {
        case TColor::System::WindowText:
            return palette.color(QPalette::WindowText);
        case TColor::System::BtnFace:
            return palette.color(QPalette::Button);
        case TColor::System::MenuBar:
            return palette.color(QPalette::Window);
        case TColor::System::Window:
            return palette.color(QPalette::Base);
        case TColor::System::HighlightText:
            return palette.color(QPalette::HighlightedText);
        case TColor::System::None:
            break;
    }
    return palette.color(QPalette::Window);
}

QColor Designed(const TColor& colour) {
    return colour.IsSystem() ? SystemColour(colour.SystemColor())
                             : QColor(colour.Red(), colour.Green(), colour.Blue());
}

double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

}  // namespace

Scheme CurrentScheme() {
    return current;
}

void SetScheme(Scheme scheme) {
    current = scheme;
}

QPalette SchemePalette() {
    return current == Scheme::HighContrast ? HighContrastPalette() : DesignedPalette();
}

QColor BackgroundColour(const TColor& colour) {
    // One ground for every control: the texts' colours are chosen against it.
    return current == Scheme::HighContrast ? SchemePalette().color(QPalette::Window)
                                           : Designed(colour);
}

QColor TextColour(const TColor& colour) {
    QColor shown = Designed(colour);
    if (current != Scheme::HighContrast) {
        return shown;
    }
    // The design's hue, darkened until it reads on the white ground: the
    // texts the design sets apart by colour stay apart.
    const QColor ground = SchemePalette().color(QPalette::Window);
    while (ContrastRatio(shown, ground) < kHighContrastText) {
        shown = QColor::fromRgbF(shown.redF() * 0.9F, shown.greenF() * 0.9F, shown.blueF() * 0.9F);
    }
    return shown;
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

}  // namespace forms
