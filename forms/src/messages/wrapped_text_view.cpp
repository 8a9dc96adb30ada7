/*
 * Turns a long text into a list of row start offsets, and lays out again just the rows in view
 * when painting. A resize that changes the viewport's width rebuilds the list and the scroll bar's
 * range, which counts rows, not pixels. Painting and row lookup read that list, so they show
 * nothing until the first wrap has run. The offsets index the view's own text, which does not
 * change after construction.
 */
#include "messages/wrapped_text_view.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>

namespace forms {
namespace {

// Characters laid out at once: many lines' worth, few enough to be quick.
constexpr qsizetype kPiece = 2048;

// Rows read left to right whatever they begin with: a report's fixed words
// are English, and right-to-left text inside them is isolated.
QTextOption RowOption() {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    return option;
}

}  // namespace

WrappedTextView::WrappedTextView(const QString& text, QWidget* parent)
    : QAbstractScrollArea(parent), text_(text) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that came and went would change the viewport's width, and with it the wrapping.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::ClickFocus);
}

// Needs a row below RowCount(); the result points into text_. A line break lies between its row
// and the next start: "ab\ncd" has starts 0 and 3, and row 0 is trimmed from [0, 3) to [0, 2).
QStringView WrappedTextView::RowText(qsizetype row) const {
    const qsizetype start = rowStarts_[static_cast<std::size_t>(row)];
    qsizetype end =
        row + 1 < RowCount() ? rowStarts_[static_cast<std::size_t>(row + 1)] : text_.size();
    if (end > start && text_[end - 1] == QLatin1Char('\n')) {
        --end;
    }
    return QStringView(text_).mid(start, end - start);
}

void WrappedTextView::Wrap(int width) {
    wrappedWidth_ = width;
    rowStarts_.clear();
    qsizetype start = 0;
    while (true) {
        qsizetype end = text_.indexOf(QLatin1Char('\n'), start);
        end = end < 0 ? text_.size() : end;
        AddRowsOf(start, end, width);
        // A text that ends with a line break goes round once more and gets an empty last row:
        // "a\n" has starts 0 and 2.
        if (end >= text_.size()) {
            break;
        }
        start = end + 1;
    }
    const int rows = std::max(1, viewport()->height() / RowHeight());
    verticalScrollBar()->setPageStep(rows);
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setRange(0, std::max<int>(0, static_cast<int>(RowCount()) - rows));
}

// One paragraph, [start, end), piece by piece; a piece's last row may have
// been cut by the piece's end, so the next piece begins with it.
void WrappedTextView::AddRowsOf(qsizetype start, qsizetype end, int width) {
    // An empty paragraph still takes a row, which the loop below would not add.
    if (start == end) {
        rowStarts_.push_back(start);
        return;
    }
    while (start < end) {
        const qsizetype pieceEnd = std::min(end, start + kPiece);
        QTextLayout layout(text_.mid(start, pieceEnd - start), font());
        layout.setTextOption(RowOption());
        std::vector<qsizetype> starts;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            starts.push_back(start + line.textStart());
        }
        layout.endLayout();
        // If a piece 0 to 2048 has rows at 0, 900 and 1800, the last is dropped and the next piece
        // begins at 1800. A lone row is kept even when cut, since starting again from it would
        // never advance.
        const bool cut = pieceEnd < end && starts.size() > 1;
        const qsizetype lastStart = starts.back();
        if (cut) {
            starts.pop_back();
        }
        rowStarts_.insert(rowStarts_.end(), starts.begin(), starts.end());
        start = cut ? lastStart : pieceEnd;
    }
}

int WrappedTextView::RowHeight() const {
    // At least 1, because callers divide by it.
    return std::max(1, fontMetrics().lineSpacing());
}

void WrappedTextView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (viewport()->width() != wrappedWidth_) {
        Wrap(viewport()->width());
    }
}

void WrappedTextView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::WindowText));
    const int rowHeight = RowHeight();
    const qsizetype first = verticalScrollBar()->value();
    // The division rounds down, so the extra rows cover a partly visible one at the bottom: 105
    // pixels at 20 a row give 7 rows.
    const qsizetype last = std::min(RowCount(), first + viewport()->height() / rowHeight + 2);
    for (qsizetype row = first; row < last; ++row) {
        QTextLayout layout(RowText(row).toString(), font());
        layout.setTextOption(RowOption());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // Far wider than a row, so that the text is not wrapped a second time.
        line.setLineWidth(1 << 24);
        layout.endLayout();
        layout.draw(&painter, QPointF(0, static_cast<qreal>((row - first) * rowHeight)));
    }
}

void WrappedTextView::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        QApplication::clipboard()->setText(text_);
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void WrappedTextView::scrollContentsBy(int /*dx*/, int /*dy*/) {
    viewport()->update();
}

}  // namespace forms
