#pragma once
#include <QAbstractScrollArea>
#include <QString>
#include <vector>

namespace forms {

// A read-only view of a text of any length, wrapped softly at the view's
// width (between words, or anywhere in a word too long for a line) and kept
// exactly as it is. Qt lays out a paragraph at once, which takes minutes for
// a million characters; this view lays it out in pieces, once.
class WrappedTextView : public QAbstractScrollArea {
public:
    explicit WrappedTextView(const QString& text, QWidget* parent = nullptr);

    qsizetype RowCount() const { return static_cast<qsizetype>(rowStarts_.size()); }
    // The characters shown in one row, without the line break that ends it.
    QStringView RowText(qsizetype row) const;
    Qt::LayoutDirection LayoutDirectionOfRows() const { return Qt::LeftToRight; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void Wrap(int width);
    void AddRowsOf(qsizetype start, qsizetype end, int width);
    int RowHeight() const;

    QString text_;
    std::vector<qsizetype> rowStarts_;
    int wrappedWidth_ = -1;
};

}  // namespace forms
