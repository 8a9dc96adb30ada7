#include "widgets/label_widget.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <vector>

namespace forms {
namespace {
// Qt refuses wider widgets.
constexpr int kMaxWidth = 16'000'000;

// The text broken between words within the width, each line drawn as a
// one-line caption is, one font height below the last. Qt releases disagree on
// a face's leading (Liberation Serif: 1 px on 6.4, none on 6.8), so the lines
// are not spaced by it: they fall alike on every release.
class WrappedLines {
public:
    WrappedLines(const QString& text, const QFont& font, int width) {
        QTextLayout layout(text, font);
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines_.push_back(text.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
        spacing_ = QFontMetrics(font).height();
    }
    int Height() const { return std::max<int>(1, static_cast<int>(lines_.size())) * spacing_; }
    void Draw(QPainter& painter, const QFont& font) const {
        painter.setFont(font);
        const int ascent = QFontMetrics(font).ascent();
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            painter.drawText(0, static_cast<int>(i) * spacing_ + ascent, lines_[i]);
        }
    }

private:
    std::vector<QString> lines_;
    int spacing_ = 0;
};

// Qt widens only the first blank of a run by the font's word spacing; a face
// whose blank is narrower than the designed face's gets it on every blank, so
// a caption of blanks (an empty underlined line) is as long as designed.
class SpacedBlanks {
public:
    SpacedBlanks(const QString& text, const QFont& font) : text_(text), font_(font) {
        font_.setWordSpacing(0);
        const QFontMetricsF metrics(font_);
        blank_ = metrics.horizontalAdvance(QLatin1Char(' ')) + font.wordSpacing();
        for (qsizetype at = 0; at < text.size();) {
            qsizetype end = at;
            const bool blanks = text.at(at) == QLatin1Char(' ');
            while (end < text.size() && (text.at(end) == QLatin1Char(' ')) == blanks) {
                ++end;
            }
            const QString piece = text.mid(at, end - at);
            pieces_.push_back({piece, width_, blanks});
            width_ += blanks ? blank_ * static_cast<qreal>(piece.size())
                             : metrics.horizontalAdvance(piece);
            at = end;
        }
    }
    // Only where Qt's own drawing would fall short.
    static bool Needed(const QString& text, const QFont& font) {
        return font.wordSpacing() > 0 && text.contains(QLatin1String("  "));
    }
    int Width() const { return qCeil(width_); }
    void Draw(QPainter& painter, int baseline) const {
        painter.setFont(font_);
        for (const Piece& piece : pieces_) {
            if (!piece.Blanks) {
                painter.drawText(QPointF(piece.Left, baseline), piece.Text);
            }
        }
    }

private:
    struct Piece {
        QString Text;
        qreal Left;
        bool Blanks;
    };
    QString text_;
    QFont font_;
    qreal blank_ = 0;
    qreal width_ = 0;
    std::vector<Piece> pieces_;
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
        resize(width(), WrappedLines(text(), font(), width()).Height());
    } else {
        QFont plain = font();  // the underline is drawn apart, see paintEvent
        plain.setUnderline(false);
        longCaption_.Set(text(), plain);
        const int advance = longCaption_.InUse() ? qCeil(longCaption_.Width())
                            : SpacedBlanks::Needed(text(), plain)
                                ? SpacedBlanks(text(), plain).Width()
                                : metrics.horizontalAdvance(text());
        resize(std::clamp(advance, 1, kMaxWidth), metrics.height());
    }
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
    if (wordWrap_ || !autoSize_) {
        WrappedLines(text(), font(), width()).Draw(painter, font());
        return;
    }
    // Qt leaves trailing blanks without underline; draw the line ourselves.
    QFont plain = font();
    plain.setUnderline(false);
    painter.setFont(plain);
    const QFontMetrics metrics(plain);
    int advance = 0;
    if (longCaption_.InUse()) {
        longCaption_.Draw(painter, metrics.ascent(), event->rect().left(),
                          event->rect().right() + 1);
        advance = qCeil(longCaption_.Width());
    } else if (SpacedBlanks::Needed(text(), plain)) {
        const SpacedBlanks spaced(text(), plain);
        spaced.Draw(painter, metrics.ascent());
        advance = spaced.Width();
    } else {
        painter.drawText(0, metrics.ascent(), text());
        advance = metrics.horizontalAdvance(text());
    }
    if (font().underline()) {
        const int thickness = std::max(1, metrics.lineWidth());
        const int y = metrics.ascent() + std::max(1, metrics.underlinePos());
        painter.fillRect(0, y, advance, thickness, palette().color(QPalette::WindowText));
    }
}

}  // namespace forms
