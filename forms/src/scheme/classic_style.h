#pragma once
// The classic style the designs were drawn in, with what the layer adds:
// bevels of page tabs and fields whole at fractional screen scales, and a
// focus mark that stands out in the high-contrast colours.

#include <QProxyStyle>

namespace forms {

class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle();
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

}  // namespace forms
