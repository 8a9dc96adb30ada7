#include "messages/message_box.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QVBoxLayout>
#include <optional>

#include "messages/wrapped_text_view.h"
#include "placement/frame_estimate.h"
#include "placement/frame_request.h"
#include "placement/placement.h"

namespace forms {
namespace {

// The layer's own stop icon: the styles of different Qt releases draw theirs differently.
QIcon StopIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/forms/stop.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/forms/stop@2x.png"), QSize(64, 64));
    return icon;
}

// Made once for each screen scale: the pixmap of a new icon for every box
// would go into Qt's pixmap cache anew, box after box, until it is full.
QPixmap StopPixmap() {
    const QString key = QStringLiteral("forms_stop_icon@%1").arg(qApp->devicePixelRatio());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = StopIcon().pixmap(32, 32);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}
// Past this length, or this height, a wrapped label takes too long to lay out
// or would not fit the screen; the text then goes into a scrolling view.
constexpr qsizetype kLongText = 4000;
// Up to this length Qt's own text field lays the text out quickly enough (and
// offers selection and reading aloud); past it a lighter view takes over.
constexpr qsizetype kPlainFieldText = 20'000;

// A leading mark makes a label's paragraph left to right whatever the text
// begins with: the report's fixed words are English.
constexpr QChar kLeftToRightMark(0x200E);

// Room beside the caption for the window menu and the buttons that window
// managers put in a title bar whatever the window asks (up to three).
constexpr int kTitleButtonsRoom = 104;

// Words too wide for a line get a break opportunity (a zero-width space)
// between every two characters, so wrapping never pushes letters out of sight.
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
    addWord(text.size());
    return result;
}

// The text as a label wrapped at `width`, or, when it is too long or would
// be taller than `height`, in a scrolling field of that size.
QWidget* TextWidget(const QString& text, int width, int height) {
    if (text.size() <= kLongText) {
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
            // A short text keeps its natural one-line width.
            label->setMinimumWidth(std::min(metrics.horizontalAdvance(text) + 2, width));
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
}  // namespace

MessageBox::MessageBox(const QString& title, const QString& text, Icon icon)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      text_(text),
      icon_(icon) {
    setObjectName(QStringLiteral("forms_message_box"));
    setWindowTitle(title);
    setModal(true);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int maxTextWidth = screen.width() / 2;

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    if (icon == Icon::Stop) {
        auto* iconLabel = new QLabel;
        iconLabel->setPixmap(StopPixmap());
        iconLabel->setAlignment(Qt::AlignTop);
        iconLabel->setAccessibleName(QStringLiteral("Ошибка"));
        // A screen reader reads the box's name, never its picture.
        setAccessibleName(title + QStringLiteral(": ") + iconLabel->accessibleName());
        row->addWidget(iconLabel);
    }
    row->addWidget(TextWidget(text, maxTextWidth, screen.height() / 3));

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
    // Wide enough that the title bar shows the whole caption.
    QFont captionFont = font();
    captionFont.setBold(true);
    const int captionRoom = QFontMetrics(captionFont).horizontalAdvance(title) + kTitleButtonsRoom;
    layout->addSpacerItem(new QSpacerItem(captionRoom, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    ok->setFocus();
}

bool MessageBox::ReadsLeftToRight() const {
    if (const auto* label = findChild<const QLabel*>(QStringLiteral("forms_message_text"))) {
        return !label->text().isRightToLeft();
    }
    if (const auto* field = findChild<const QPlainTextEdit*>()) {
        return field->document()->defaultTextOption().textDirection() == Qt::LeftToRight;
    }
    // The view has no meta-object of its own: find it by its C++ type.
    for (const QAbstractScrollArea* area : findChildren<const QAbstractScrollArea*>()) {
        if (const auto* view = dynamic_cast<const WrappedTextView*>(area)) {
            return view->LayoutDirectionOfRows() == Qt::LeftToRight;
        }
    }
    return false;
}

void MessageBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Not yet on the screen: centred by the frame the window manager says it
    // will give, or else by the frame of the program's other windows.
    if (const std::optional<QMargins> frame = RequestedFrame(this)) {
        framed_ = true;
        Centre(*frame);
    } else {
        Centre(ExpectedFrame(this));
    }
}

bool MessageBox::event(QEvent* event) {
    // Without the window manager's word, checked once the frame is there: a
    // paint before the window manager framed the box proves nothing.
    if (event->type() == QEvent::Paint && !framed_) {
        if (const QMargins frame = FrameOf(this); !frame.isNull()) {
            framed_ = true;
            if (frame != centredWithFrame_) {
                Centre(frame);
            }
        }
    }
    return QDialog::event(event);
}

void MessageBox::Centre(const QMargins& frame) {
    centredWithFrame_ = frame;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint outer = CentredOn(screen, size().grownBy(frame));
    if (FrameOf(this).isNull()) {
        // Not framed yet: Qt places the client area, and the frame comes around it.
        setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), size()));
    } else {
        move(outer);
    }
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
