/*
 * Draws a picture from bytes held in memory or, without any, from a named resource. PictureSize
 * finds the picture's own size once, DrawnSize shrinks it to the widget if asked to, and
 * paintEvent decodes it into cache_ for the screen's pixel ratio. Data that cannot be read gives
 * an empty size, and nothing is drawn.
 */
#include "widgets/image_widget.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include "text/qt_text.h"

namespace forms {

ImageWidget::ImageWidget(QWidget* parent, TPictureSource source, bool proportional)
    : QWidget(parent), source_(source), proportional_(proportional) {}

QByteArray ImageWidget::Data() const {
    // The array refers to source_'s bytes without copying them, so it must not outlive them.
    if (!source_.Bytes.empty()) {
        return QByteArray::fromRawData(reinterpret_cast<const char*>(source_.Bytes.data()),
                                       static_cast<qsizetype>(source_.Bytes.size()));
    }
    QFile file(ToQString(source_.Resource));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool ImageWidget::IsSvg() const {
    // The resource's name decides, even when the data comes from Bytes.
    return source_.Resource.ends_with(".svg");
}

QSize ImageWidget::PictureSize() const {
    if (!pictureSize_) {
        const QByteArray bytes = Data();
        if (IsSvg()) {
            pictureSize_ = QSvgRenderer(bytes).defaultSize();
        } else {
            QBuffer buffer;
            buffer.setData(bytes);
            pictureSize_ = QImageReader(&buffer).size();
        }
        // A failure is kept as 0 by 0, so later calls do not read the data again.
        if (!pictureSize_->isValid()) {
            pictureSize_ = QSize(0, 0);
        }
    }
    return *pictureSize_;
}

QSize ImageWidget::DrawnSize() const {
    const QSize own = PictureSize();
    if (!proportional_ || own.isEmpty() || (own.width() <= width() && own.height() <= height())) {
        return own;
    }
    // The tighter side decides: 400x300 in a 100x100 widget gives 0.25 and 0.33, so it is drawn at
    // 100x75. The cast rounds down. A picture that fits is never enlarged.
    const double scale = std::min(static_cast<double>(width()) / own.width(),
                                  static_cast<double>(height()) / own.height());
    return QSize(static_cast<int>(own.width() * scale), static_cast<int>(own.height() * scale));
}

void ImageWidget::paintEvent(QPaintEvent* /*event*/) {
    const QSize drawn = DrawnSize();
    if (drawn.isEmpty()) {
        return;
    }
    const qreal ratio = devicePixelRatioF();
    if (cache_.isNull() || cache_.devicePixelRatio() != ratio) {
        // Only a screen with more than one device pixel per unit gains from the vector form, which
        // is rendered at full resolution.
        const bool drawing = ratio > 1.0 && !source_.Drawing.empty();
        const QByteArray bytes =
            drawing ? QByteArray::fromRawData(reinterpret_cast<const char*>(source_.Drawing.data()),
                                              static_cast<qsizetype>(source_.Drawing.size()))
                    : Data();
        if (drawing || IsSvg()) {
            cache_ = QImage(drawn * ratio, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels, and the SVG need not cover them all.
            cache_.fill(Qt::transparent);
            QPainter svgPainter(&cache_);
            QSvgRenderer(bytes).render(&svgPainter);
        } else {
            cache_ = QImage::fromData(bytes);
            if (cache_.size() != drawn) {
                cache_ =
                    cache_.scaled(drawn * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            }
        }
        // Drawn at 100x75 with a ratio of 2, a 200x150 cache marked 2 covers 100x75 units. A
        // bitmap kept at its own size is marked 1 and covers the same area.
        cache_.setDevicePixelRatio(cache_.size() == drawn ? 1.0 : ratio);
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), cache_);
}

}  // namespace forms
