#pragma once
#include <QAccessibleWidget>
#include <QPoint>
#include <QRect>

class QWidget;

namespace forms {

// A rectangle of a widget, in its own coordinates, in the screen's pixels, as
// assistive tools (a magnifier, a screen reader's review) take positions and
// sizes: Qt keeps a screen's top left and counts the rest in the program's
// pixels, smaller by the scale, and its own interfaces report those.
QRect ScreenRect(const QWidget* widget, const QRect& local);
// The same of a rectangle in the program's global coordinates, on the screen
// of the widget.
QRect ScreenRectOfGlobal(const QWidget* widget, const QRect& global);

// A point in the screen's pixels, in the widget's own coordinates.
QPoint FromScreen(const QWidget* widget, QPoint screen);

// A widget's interface whose position and size, and the child found at a
// point, are in the screen's pixels.
class ScreenWidgetAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    QRect rect() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
};

// The interface Qt itself gives a widget (a button, the page control's tabs),
// with its position and size, and those of the parts it reports, in the
// screen's pixels; everything else as Qt says. Made in place of Qt's by the
// layer's interface factory.
QAccessibleInterface* ScreenPixelsOfQtInterface(QWidget* widget);
// Whether the interface is one made so.
bool IsScreenPixelsOfQtInterface(QAccessibleInterface* made);

}  // namespace forms
