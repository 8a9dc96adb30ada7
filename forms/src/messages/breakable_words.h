#pragma once
#include <QFontMetrics>
#include <QString>

namespace forms {

// The text with a break opportunity (a zero-width space) between every two
// characters of each word wider than `width` in `metrics`, so that wrapping
// never pushes letters out of sight.
QString BreakableLongWords(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace forms
