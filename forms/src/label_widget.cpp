/*
 * Sizes and paints labels by fixed rules in place of QLabel's own. SetCaption stores the text and
 * calls Fit, or leaves that to showEvent while the label is hidden. Fit and paintEvent choose
 * their measuring by the same flags and must stay in step, or the text would no longer match the
 * widget's size.
 */
#include "label_widget.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

namespace forms {
namespace {
// Qt refuses wider widgets.
constexpr int kMaxWidth = 16'000'000;

// The text broken between words within the width, each baseline on a whole
// pixel one line spacing below the last, so that the lines fall alike on every
// Qt release (some place them at fractions of a pixel).
class WrappedLines {
public:
    WrappedLines(const QString& text, const QFont& font, int width) : layout_(text, font) {
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::WordWrap);
        layout_.setTextOption(option);
        const QFontMetrics metrics(font);
        layout_.beginLayout();
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(width);
            // With a line spacing of 15 and an ascent of 12, the baselines fall at 12, 27 and 42,
            // and three lines are 45 high. Qt positions a line by its top, so its own ascent is
            // taken off again.
            const int baseline = lines_ * metrics.lineSpacing() + metrics.ascent();
            line.setPosition(QPointF(0, baseline - line.ascent()));
            ++lines_;
        }
        layout_.endLayout();
        // The height never falls below one line.
        height_ = std::max(1, lines_) * metrics.lineSpacing();
    }
    int Height() const { return height_; }
    void Draw(QPainter& painter) const { layout_.draw(&painter, QPointF(0, 0)); }

private:
    QTextLayout layout_;
    int lines_ = 0;
    int height_ = 0;
};

}  // namespace

LabelWidget::LabelWidget(QWidget* parent, bool autoSize, bool wordWrap)
    : QLabel(parent), autoSize_(autoSize), wordWrap_(wordWrap) {
    setTextFormat(Qt::PlainText);
    setWordWrap(wordWrap);
}

void LabelWidget::SetCaption(const QString& caption) {
    setText(caption);
    if (isVisible()) {
        Fit();
    } else {
        // Until the label is shown it keeps its old size, and several captions set meanwhile cost
        // a single Fit.
        fitPending_ = true;
    }
    update();
}

void LabelWidget::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    if (fitPending_) {
        Fit();
    }
}

void LabelWidget::Fit() {
    fitPending_ = false;
    if (!autoSize_) {
        return;
    }
    const QFontMetrics metrics(font());
    if (wordWrap_) {
        // A wrapping label keeps its width and adapts only its height.
        resize(width(), WrappedLines(text(), font(), width()).Height());
    } else {
        QFont plain = font();  // the underline is drawn apart, see paintEvent
        plain.setUnderline(false);
        longCaption_.Set(text(), plain);
        const int advance =
            longCaption_.InUse() ? qCeil(longCaption_.Width()) : metrics.horizontalAdvance(text());
        // An empty caption still gets one pixel of width. A fractional advance was rounded up, so
        // the last glyph is not cut.
        resize(std::clamp(advance, 1, kMaxWidth), metrics.height());
    }
    // Reported after each automatic sizing, even when the size came out the same.
    if (onResized_) {
        onResized_();
    }
}

void LabelWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (autoFillBackground()) {
        painter.fillRect(rect(), palette().color(QPalette::Window));
    }
    painter.setPen(palette().color(QPalette::WindowText));
    // A label of fixed size also takes this path, whatever wordWrap_ says; its text breaks at the
    // width and keeps the font's own underline.
    if (wordWrap_ || !autoSize_) {
        WrappedLines(text(), font(), width()).Draw(painter);
        return;
    }
    // Qt leaves trailing blanks without underline; draw the line ourselves.
    QFont plain = font();
    plain.setUnderline(false);
    painter.setFont(plain);
    const QFontMetrics metrics(plain);
    int advance = 0;
    if (longCaption_.InUse()) {
        // Passes on just the exposed columns; QRect::right() is the last one inside, so + 1 makes
        // the end exclusive.
        longCaption_.Draw(painter, metrics.ascent(), event->rect().left(),
                          event->rect().right() + 1);
        advance = qCeil(longCaption_.Width());
    } else {
        painter.drawText(0, metrics.ascent(), text());
        advance = metrics.horizontalAdvance(text());
    }
    if (font().underline()) {
        const int thickness = std::max(1, metrics.lineWidth());
        // The line stands at least one pixel below the baseline: ascent 12 and underline position
        // 0 give row 13.
        const int y = metrics.ascent() + std::max(1, metrics.underlinePos());
        painter.fillRect(0, y, advance, thickness, palette().color(QPalette::WindowText));
    }
}

}  // namespace forms
