#pragma once
// How a failing test prints Qt's values: as a reader would write them, not as
// the bytes of the object (text in its letters, a picture by its size).

#include <concepts>
#include <ostream>
#include <string>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include "forms/controls.h"
#include "forms/form.h"

namespace forms::testing {
// A widget as a pupil would point at it: its window, the control's name in
// the design and the text it shows ("Form4 Button1 \"Пройти тестирование\"").
std::string Described(const QWidget* widget);
std::string Described(const TControl* control);
}  // namespace forms::testing

// Widgets, the layer's controls and windows by name, never as the addresses they have.
template <class Widget>
    requires std::derived_from<Widget, QWidget>
void PrintTo(Widget* widget, std::ostream* out) {
    *out << (widget != nullptr ? forms::testing::Described(widget) : "no widget");
}

template <class Control>
    requires std::derived_from<Control, TControl>
void PrintTo(Control* control, std::ostream* out) {
    *out << (control != nullptr ? forms::testing::Described(control) : "no control");
}

template <class Form>
    requires std::derived_from<Form, TForm>
void PrintTo(Form* form, std::ostream* out) {
    *out << (form != nullptr ? "the window " + form->Name() : std::string("no window"));
}

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << point.x() << "," << point.y();
}

inline void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}

inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << "," << rect.y() << " " << rect.width() << " x " << rect.height();
}

inline void PrintTo(const QColor& colour, std::ostream* out) {
    *out << colour.name().toStdString();
}

inline void PrintTo(const QImage& picture, std::ostream* out) {
    if (picture.isNull()) {
        *out << "no picture";
        return;
    }
    *out << "a picture of " << picture.width() << " x " << picture.height() << " px";
}
