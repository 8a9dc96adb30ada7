/*
 * Copies a text word by word, leaving words that fit the width as they are and putting zero-width
 * spaces inside the wider ones.
 */
#include "messages/breakable_words.h"

#include <QTextBoundaryFinder>

namespace forms {

QString BreakableLongWords(const QString& text, const QFontMetrics& metrics, int width) {
    QString result;
    result.reserve(text.size());
    qsizetype wordStart = 0;
    const auto addWord = [&](qsizetype end) {
        const QStringView word = QStringView(text).mid(wordStart, end - wordStart);
        if (metrics.horizontalAdvance(word.toString()) <= width) {
            result += word;
            return;
        }
        // Grapheme boundaries keep a letter together with its combining marks and surrogate pairs
        // whole; a word of three clusters gets two separators, none before the first.
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word.toString());
        qsizetype from = 0;
        for (qsizetype next = characters.toNextBoundary(); next > 0;
             next = characters.toNextBoundary()) {
            if (from != 0) {
                result += QChar(0x200B);
            }
            result += word.mid(from, next - from);
            from = next;
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isSpace()) {
            addWord(i);
            result += text[i];
            wordStart = i + 1;
        }
    }
    // The last word has no space after it to make the loop copy it.
    addWord(text.size());
    return result;
}

}  // namespace forms
