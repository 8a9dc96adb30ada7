#include "message_box.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

namespace forms {
namespace {
// Past this length a wrapped label takes too long to lay out; the text then
// goes into a read-only scrolling field.
constexpr qsizetype kLongText = 4000;

constexpr QChar kLeftToRightMark(0x200E);
constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);

bool IsIsolateInitiator(QChar character) {
    return character.unicode() >= 0x2066 && character.unicode() <= 0x2068;
}

// Qt lays out one paragraph at once, which takes minutes for a million
// characters; short lines are laid out only when they come into view. Each
// line is a paragraph of its own, so isolates that span lines are closed at
// the end of each line and opened again on the next.
QString InShortLines(const QString& text, qsizetype lineLength) {
    QString lines;
    lines.reserve(text.size() + text.size() / lineLength + 1);
    qsizetype depth = 0;
    for (qsizetype i = 0; i < text.size(); i += lineLength) {
        if (i != 0) {
            lines += QLatin1Char('\n');
        }
        lines += QString(depth, kFirstStrongIsolate);
        const QStringView line = QStringView(text).mid(i, lineLength);
        for (const QChar character : line) {
            if (IsIsolateInitiator(character)) {
                ++depth;
            } else if (character == kPopDirectionalIsolate && depth > 0) {
                --depth;
            }
        }
        lines += line;
        lines += QString(depth, kPopDirectionalIsolate);
    }
    return lines;
}
}  // namespace

MessageBox::MessageBox(const QString& title, const QString& text, Icon icon)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), text_(text), icon_(icon) {
    setObjectName(QStringLiteral("forms_message_box"));
    setWindowTitle(title);
    setModal(true);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int maxTextWidth = screen.width() / 2;

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    if (icon == Icon::Stop) {
        auto* iconLabel = new QLabel;
        iconLabel->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
        iconLabel->setAlignment(Qt::AlignTop);
        iconLabel->setAccessibleName(QStringLiteral("Ошибка"));
        // A screen reader reads the box's name, never its picture.
        setAccessibleName(title + QStringLiteral(": ") + iconLabel->accessibleName());
        row->addWidget(iconLabel);
    }
    if (text.size() <= kLongText) {
        // A leading mark makes the paragraph left to right whatever the text
        // begins with: the report's fixed words are English.
        auto* label = new QLabel(kLeftToRightMark + text);
        label->setObjectName(QStringLiteral("forms_message_text"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setMaximumWidth(maxTextWidth);
        // A short text keeps its natural one-line width.
        label->setMinimumWidth(
            std::min(label->fontMetrics().horizontalAdvance(text) + 2, maxTextWidth));
        row->addWidget(label);
    } else {
        auto* field = new QPlainTextEdit;
        field->setReadOnly(true);
        field->setFrameShape(QFrame::NoFrame);
        field->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        field->setFixedSize(maxTextWidth, screen.height() / 3);
        const int widest = std::max(1, field->fontMetrics().horizontalAdvance(QLatin1Char('W')));
        QTextOption option = field->document()->defaultTextOption();
        option.setTextDirection(Qt::LeftToRight);
        field->document()->setDefaultTextOption(option);
        field->setPlainText(InShortLines(text, std::max(10, maxTextWidth / widest)));
        row->addWidget(field);
    }

    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(row);
    layout->addLayout(buttons);
    ok->setFocus();
}

bool MessageBox::ReadsLeftToRight() const {
    if (const auto* label = findChild<const QLabel*>(QStringLiteral("forms_message_text"))) {
        return !label->text().isRightToLeft();
    }
    const auto* field = findChild<const QPlainTextEdit*>();
    return field != nullptr &&
           field->document()->defaultTextOption().textDirection() == Qt::LeftToRight;
}

void MessageBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred once its size has settled.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = frameGeometry();
    move(
        std::max(screen.left(), screen.center().x() - frame.width() / 2) + (pos().x() - frame.x()),
        std::max(screen.top(), screen.center().y() - frame.height() / 2) + (pos().y() - frame.y()));
}

void MessageBox::Run(const QString& title, const QString& text, Icon icon) {
    QPointer<QWidget> active = QApplication::activeWindow();
    MessageBox box(title, text, icon);
    box.exec();
    if (active != nullptr && active->isVisible()) {
        active->activateWindow();
    }
}

}  // namespace forms
