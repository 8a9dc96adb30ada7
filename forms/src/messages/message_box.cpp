#include "messages/message_box.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <optional>

#include "messages/message_text.h"
#include "placement/centring.h"
#include "placement/frame_estimate.h"
#include "placement/frame_hints.h"
#include "placement/frame_request.h"
#include "scheme/scheme.h"
#include "widgets/pixel_icon.h"

namespace forms {
namespace {

// The layer's own stop icon: the styles of different Qt releases draw theirs differently.
QIcon StopIcon() {
    return PixelIcon(
        {{QStringLiteral(":/forms/stop.pixels")}, {QStringLiteral(":/forms/stop@2x.pixels")}});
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

// Room beside the caption for the window menu and the buttons that window
// managers put in a title bar whatever the window asks (up to three).
constexpr int kTitleButtonsRoom = 104;

}  // namespace

MessageBox::MessageBox(const QString& title, const QString& text, Icon icon)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      text_(text),
      icon_(icon) {
    setObjectName(QStringLiteral("forms_message_box"));
    setPalette(SchemePalette());
    setWindowTitle(title);
    setModal(true);
    // The box centres itself on the primary screen, whichever screen holds
    // the origin or the mouse pointer: Qt's own placing is left out.
    setAttribute(Qt::WA_Moved);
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
    row->addWidget(MessageTextWidget(text, maxTextWidth, screen.height() / 3));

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
    // Made on the primary screen: moved there from another one once made, a
    // newer Qt lost the box's size on the way.
    adjustSize();
    CentreOnScreen(*this, screen, {});
}

bool MessageBox::ReadsLeftToRight() const {
    return TextReadsLeftToRight(*this);
}

void MessageBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    AskForFixedDialogFrame(this);
    // Not yet on the screen: centred by the frame the window manager says it
    // will give, or else by the frame of the program's other windows.
    if (const std::optional<QMargins> frame = RequestedScreenFrame(this)) {
        framed_ = true;
        CentreOnScreenByScreenFrame(*this, QGuiApplication::primaryScreen()->geometry(), *frame);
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
    CentreOnScreen(*this, QGuiApplication::primaryScreen()->geometry(), frame);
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
