#pragma once
#include <QString>

namespace forms {

// A text as a one-line field draws it: every control character (line breaks
// and tabs among them) and the Unicode line and paragraph separators as a
// blank, so that what the field holds is what the pupil saw in it.
inline QString AsOneLine(QString text) {
    for (QChar& character : text) {
        if (character.unicode() < 0x20 || character == QChar::LineSeparator ||
            character == QChar::ParagraphSeparator) {
            character = QLatin1Char(' ');
        }
    }
    return text;
}

}  // namespace forms
