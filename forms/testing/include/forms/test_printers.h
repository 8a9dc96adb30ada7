#pragma once
// How a failing test prints Qt's values: as a reader would write them, not as
// the bytes of the object (text in its letters, a picture by its size).

#include <ostream>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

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
