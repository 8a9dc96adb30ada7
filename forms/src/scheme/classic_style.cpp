#include "scheme/classic_style.h"

#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>

#include "scheme/scheme.h"

namespace forms {
namespace {

// A selected tab reaches this far past its rectangle.
constexpr int kTabReach = 4;

bool FractionalScale(const QPainter& painter) {
    // The painter's own scale: a widget drawn into a picture of another scale
    // than its screen's is drawn at the picture's.
    const qreal scale = painter.deviceTransform().m11();
    return std::abs(scale - std::round(scale)) > 0.01;
}

// Bevels are one-pixel lines: at a scale of 1.5 half of them fall between two
// screen pixels and vanish or merge with their neighbour. Drawn at scale 1 and
// enlarged pixel by pixel, every line of them keeps a row of screen pixels.
template <class Draw>
void DrawWhole(QPainter& painter, const QRect& area, const Draw& draw) {
    QImage unscaled(area.size(), QImage::Format_ARGB32_Premultiplied);
    unscaled.fill(Qt::transparent);
    {
        QPainter inside(&unscaled);
        inside.translate(-area.topLeft());
        draw(&inside);
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(area, unscaled);
    painter.restore();
}

}  // namespace

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (element == CE_TabBarTabShape && FractionalScale(*painter)) {
        const QRect area = option->rect.adjusted(-kTabReach, -kTabReach, kTabReach, kTabReach);
        DrawWhole(*painter, area, [&](QPainter* unscaled) {
            QProxyStyle::drawControl(element, option, unscaled, widget);
        });
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    // The sunken field's bevel too: Qt releases round its lines differently.
    if ((element == PE_FrameTabWidget || element == PE_PanelLineEdit) &&
        FractionalScale(*painter)) {
        DrawWhole(*painter, option->rect, [&](QPainter* unscaled) {
            QProxyStyle::drawPrimitive(element, option, unscaled, widget);
        });
        return;
    }
    if (element == PE_FrameFocusRect && CurrentScheme() == Scheme::HighContrast) {
        // The classic dotted mark is a grey haze to a weak eye: a solid frame.
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(option->palette.color(QPalette::Shadow));
        const QRect r = option->rect;
        painter->drawRect(QRect(r.left(), r.top(), r.width(), 2));
        painter->drawRect(QRect(r.left(), r.bottom() - 1, r.width(), 2));
        painter->drawRect(QRect(r.left(), r.top(), 2, r.height()));
        painter->drawRect(QRect(r.right() - 1, r.top(), 2, r.height()));
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace forms
