#include "messages/message_text.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "messages/breakable_words.h"
#include "messages/wrapped_text_view.h"

namespace forms {
namespace {

// Past this length, or this height, a wrapped label takes too long to lay out
// or would not fit the screen; the text then goes into a scrolling view. Not
// the one-line long text (kLongText): a label wraps its text into lines, and
// measures it again for every size its layout asks.
constexpr qsizetype kLongestWrappedLabel = 4000;
// Up to this length Qt's own text field lays the text out quickly enough (and
// offers selection and reading aloud); past it a lighter view takes over.
constexpr qsizetype kPlainFieldText = 20'000;

// A leading mark makes a label's paragraph left to right whatever the text
// begins with: the report's fixed words are English.
constexpr QChar kLeftToRightMark(0x200E);

}  // namespace

QWidget* MessageTextWidget(const QString& text, int width, int height) {
    if (text.size() <= kLongestWrappedLabel) {
        auto* label = new QLabel;
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        const QFontMetrics metrics = label->fontMetrics();
        const QString wrappable = BreakableLongWords(text, metrics, width);
        if (metrics.boundingRect(QRect(0, 0, width, 1 << 24), Qt::TextWordWrap, wrappable)
                .height() <= height) {
            label->setObjectName(QStringLiteral("forms_message_text"));
            label->setText(kLeftToRightMark + wrappable);
            label->setMaximumWidth(width);
            // A short text keeps its natural width, that of its widest line.
            int natural = 0;
            for (const QString& line : text.split(QLatin1Char('\n'))) {
                natural = std::max(natural, metrics.horizontalAdvance(line));
            }
            label->setMinimumWidth(std::min(natural + 2, width));
            return label;
        }
        delete label;
    }
    if (text.size() <= kPlainFieldText) {
        auto* field = new QPlainTextEdit;
        field->setReadOnly(true);
        field->setFrameShape(QFrame::NoFrame);
        field->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        field->setFixedSize(width, height);
        QTextOption option = field->document()->defaultTextOption();
        option.setTextDirection(Qt::LeftToRight);
        field->document()->setDefaultTextOption(option);
        field->setPlainText(text);
        return field;
    }
    auto* view = new WrappedTextView(text);
    view->setFrameShape(QFrame::NoFrame);
    view->setFixedSize(width, height);
    return view;
}

bool TextReadsLeftToRight(const QWidget& box) {
    if (const auto* label = box.findChild<const QLabel*>(QStringLiteral("forms_message_text"))) {
        return !label->text().isRightToLeft();
    }
    if (const auto* field = box.findChild<const QPlainTextEdit*>()) {
        return field->document()->defaultTextOption().textDirection() == Qt::LeftToRight;
    }
    // The view has no meta-object of its own: find it by its C++ type.
    for (const QAbstractScrollArea* area : box.findChildren<const QAbstractScrollArea*>()) {
        if (const auto* view = dynamic_cast<const WrappedTextView*>(area)) {
            return view->LayoutDirectionOfRows() == Qt::LeftToRight;
        }
    }
    return false;
}

}  // namespace forms
