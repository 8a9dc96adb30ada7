#pragma once
#include <QFont>
#include <QString>
#include <vector>

class QPainter;

namespace forms {

// A one-line caption too long to shape whole on every paint (a name of a
// million letters takes seconds): measured once per change, character by
// character, and drawn by the pieces of it that a paint exposes, each shaped
// on its own at the place the measure gives it.
class PiecewiseCaption {
public:
    // Measures the text in the font; an empty text makes the caption unused.
    void Set(const QString& text, const QFont& font);
    bool InUse() const { return !starts_.empty(); }
    qreal Width() const { return lefts_.empty() ? 0 : lefts_.back(); }
    // Draws the pieces that reach into [left, right) on the baseline.
    void Draw(QPainter& painter, qreal baseline, qreal left, qreal right) const;

private:
    QString text_;
    QFont font_;
    std::vector<qsizetype> starts_;  // each piece's first character, then the text's length
    std::vector<qreal> lefts_;       // where each piece begins, then the caption's width
};

}  // namespace forms
