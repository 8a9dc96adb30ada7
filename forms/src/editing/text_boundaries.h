#pragma once
// Where the caret of a one-line field stops in its text, and which
// characters typing may put into it: the rules Qt's field follows on its
// laid-out line, found on the text itself, so that they cost no layout and no
// more than the stretch they walk over. Nothing here paints or knows a widget.

#include <QStringView>
#include <utility>

namespace forms {

// The next and previous grapheme boundaries (what one Right, Left or Delete
// moves over), the text's ends included.
qsizetype NextCharacter(QStringView text, qsizetype position);
qsizetype PreviousCharacter(QStringView text, qsizetype position);

// Where a word move forward or back from `position` ends, as Qt's field moves:
// over a run of separators or of other non-blank characters, and the blanks
// after it (forward) or before it (back).
qsizetype NextWord(QStringView text, qsizetype position);
qsizetype PreviousWord(QStringView text, qsizetype position);

// Start and end of what a double click at `position` selects: the word
// there, without the blanks after it.
std::pair<qsizetype, qsizetype> WordAt(QStringView text, qsizetype position);

// Whether the text's first strong character outside isolates is
// right-to-left: such a field swaps what the arrows move to.
bool IsRightToLeft(QStringView text);

// Whether a typed or committed character goes into a field: printable ones,
// and the format and private-use characters that Qt's field takes as well
// (joiners inside emoji and Persian words, direction marks).
bool IsTypable(char32_t character);

}  // namespace forms
