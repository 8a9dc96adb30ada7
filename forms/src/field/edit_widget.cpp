#include "field/edit_widget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimerEvent>
#include <climits>
#include <cmath>

#include "editing/text_boundaries.h"
#include "field/edit_menu.h"
#include "scheme/scheme.h"
#include "speech/announcement.h"
#include "text/long_text.h"

namespace forms {

EditWidget::EditWidget(QWidget* parent) : QLineEdit(parent) {
    // QLineEdit otherwise cuts its text at 32767 characters.
    setMaxLength(INT_MAX);
    ShowSelection(false);
    // editing_ hears of a new text twice: its length before undo_ puts it in, and its size again
    // once textChanged reports it.
    undo_.SetBeforeText([this](qsizetype length) { editing_.Prepare(length); });
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { editing_.Follow(text.size()); });
}

void EditWidget::SetText(const QString& text) {
    // Prepare comes before setText, as it does for texts set by undo_, because setText emits
    // textChanged and so runs Follow before it returns.
    undo_.Forget();
    editing_.Prepare(text.size());
    setText(text);
}

bool EditWidget::event(QEvent* event) {
    // Brackets the whole handling of an event. An event sent to the field from within a handler
    // nests, so two starts can come before the first end.
    undo_.EventStarted();
    const bool handled = QLineEdit::event(event);
    undo_.EventEnded();
    return handled;
}

void EditWidget::focusInEvent(QFocusEvent* event) {
    ShowSelection(true);
    // A screen reader hears the selection with the focus: told of it first
    // as well, it would read the text twice.
    Unheard([&] {
        QLineEdit::focusInEvent(event);
        // Qt selects all on Tab, Backtab and shortcut focus; focus set by code too.
        if (event->reason() == Qt::OtherFocusReason) {
            selectAll();
        }
    });
}

void EditWidget::focusOutEvent(QFocusEvent* event) {
    // The field's own context menu leaves its selection in view.
    if (event->reason() != Qt::PopupFocusReason) {
        ShowSelection(false);
    }
    // Qt drops the selection of a field that is left; told of it, a screen
    // reader says the text was unselected as the pupil moves on.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        Unheard([&] { deselect(); });
    }
    QLineEdit::focusOutEvent(event);
}

// A selection kept without the focus (the window went inactive) is drawn in
// the field's plain colours, so that it is hidden but comes back unchanged.
void EditWidget::ShowSelection(bool shown) {
    selectionShown_ = shown;
    const QPalette standard = SchemePalette();
    QPalette colours = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(
            group, QPalette::Highlight,
            shown ? standard.color(group, QPalette::Highlight) : QColor(Qt::transparent));
        colours.setColor(group, QPalette::HighlightedText,
                         shown ? standard.color(group, QPalette::HighlightedText)
                               : colours.color(group, QPalette::Text));
    }
    setPalette(colours);
}

void EditWidget::changeEvent(QEvent* event) {
    // New text colours while hidden: the hidden selection takes them too.
    if (event->type() == QEvent::PaletteChange && !selectionShown_ &&
        palette().color(QPalette::HighlightedText) != palette().color(QPalette::Text)) {
        // This changes the palette again and comes back here once more, but by then the two
        // colours are equal and the condition fails, which ends the recursion.
        ShowSelection(false);
    }
    QLineEdit::changeEvent(event);
}

void EditWidget::contextMenuEvent(QContextMenuEvent* event) {
    // The key rule is asked each time the menu opens, and an unset function means there is none.
    QMenu* menu = CreateEditMenu(*this, undo_, hasKeyRule_ && hasKeyRule_(),
                                 [this] { PasteAsOneLine(QClipboard::Clipboard); });
    // popup() returns at once and the commands run later, so the menu lives on the heap and is
    // deleted when it closes, or with the field, its parent.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

bool EditWidget::ShowsLongText() const {
    return text().size() >= kLongText;
}

// Placed as the plain field places its line: the layer's fields keep Qt's
// defaults (normal echo, vertically centred, no text margins).
QRect EditWidget::LineRect() const {
    constexpr int kHorizontalMargin = 2;
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const int height = fontMetrics().height();
    return {contents.x() + kHorizontalMargin, contents.y() + (contents.height() - height + 1) / 2,
            contents.width() - 2 * kHorizontalMargin, height};
}

void EditWidget::LayOutLongView() const {
    // Has to run before measurements are read for a text, cursor or width that has changed;
    // longView_ does not watch the field.
    longView_.Show(text(), cursorPosition(), composing_, LineRect().width(), font());
}

qsizetype EditWidget::PositionAt(QPointF point) const {
    // Goes by the view as last laid out and does not lay it out itself. Only the horizontal place
    // counts, so a drag above or below the line still selects.
    return longView_.PositionAt(point.x() - LineRect().x());
}

QRect EditWidget::CharacterRect(qsizetype offset) const {
    const QString shown = text();
    // An offset without a character, the text's end included, gives an empty rectangle, and so
    // does a long text's character scrolled out of view.
    if (offset < 0 || offset >= shown.size()) {
        return {};
    }
    const QRect line = LineRect();
    qreal left = 0;
    qreal right = 0;
    if (ShowsLongText()) {
        left = longView_.XAt(offset);
        right = longView_.XAt(NextCharacter(shown, offset));
        if (!std::isfinite(left) || !std::isfinite(right)) {
            return {};
        }
    } else {
        // Qt's field keeps its scrolling to itself; its cursor shows it.
        const QFontMetricsF metrics(font());
        // The cursor's place on screen less its place in the unscrolled text. With the cursor at
        // 60, the line at 4 and 200 pixels of text before the cursor this is -144, so a character
        // 190 pixels into the text is drawn 46 from the line's left.
        const qreal scrolled = cursorRect().center().x() - line.x() -
                               metrics.horizontalAdvance(shown.left(cursorPosition()));
        left = metrics.horizontalAdvance(shown.left(offset)) + scrolled;
        right = metrics.horizontalAdvance(shown.left(NextCharacter(shown, offset))) + scrolled;
    }
    return QRectF(line.x() + left, line.y(), right - left, line.height()).toAlignedRect();
}

qsizetype EditWidget::OffsetAt(QPoint point) {
    return ShowsLongText() ? PositionAt(point) : cursorPositionAt(point);
}

bool EditWidget::IsTripleClick(const QMouseEvent& event) const {
    // The distance is the sum of both axes: 3 across and 4 down count as 7.
    return tripleClickTimer_.isActive() && (event.position() - tripleClickAt_).manhattanLength() <
                                               QApplication::startDragDistance();
}

void EditWidget::timerEvent(QTimerEvent* event) {
    if (event->timerId() == tripleClickTimer_.timerId()) {
        // The timer would repeat, so its first tick ends the wait for a third click.
        tripleClickTimer_.stop();
        return;
    }
    QLineEdit::timerEvent(event);
}

void EditWidget::paintEvent(QPaintEvent* event) {
    if (!ShowsLongText()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    // Keeps the text and the cursor off the frame just drawn.
    painter.setClipRect(style()->subElementRect(QStyle::SE_LineEditContents, &panel, this));
    const QRect line = LineRect();
    // Comes before the origin is worked out, which needs this line's ascent: with a fallback font
    // of ascent 18 against the field's 14, the line starts 4 pixels higher.
    LayOutLongView();
    // The baseline stays where the font's own ascent puts it.
    const QPointF origin = line.topLeft() - QPoint(0, longView_.Ascent() - fontMetrics().ascent());
    painter.setPen(palette().text().color());
    longView_.Draw(painter, origin, selectionStart(), selectionEnd(), palette());
    // Steady rather than blinking: the field's own blink phase is not public.
    if (hasFocus()) {
        longView_.DrawCursor(painter, origin,
                             style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel));
    }
}

void EditWidget::mousePressEvent(QMouseEvent* event) {
    // -1 means that no drag of a long text is under way; mouseMoveEvent then leaves moves to the
    // base class.
    dragAnchor_ = -1;
    if (!ShowsLongText() || event->button() != Qt::LeftButton) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    if (IsTripleClick(*event)) {
        // The drag anchor stays -1, so moving with the button still held does not shrink the
        // selection to a drag.
        selectAll();
        return;
    }
    const qsizetype position = PositionAt(event->position());
    const qsizetype anchor =
        (event->modifiers() & Qt::ShiftModifier) ? editing_.Anchor() : position;
    // A plain press gives an empty selection, which just places the caret. With Shift the old
    // anchor stays: anchor 5 and a press at 12 select 5 to 12, and a drag goes on from 5.
    dragAnchor_ = anchor;
    editing_.SelectBetween(anchor, position);
}

void EditWidget::mouseMoveEvent(QMouseEvent* event) {
    // The length is tested again because the text may have become short since the press.
    if (dragAnchor_ >= 0 && (event->buttons() & Qt::LeftButton) && ShowsLongText()) {
        editing_.SelectBetween(dragAnchor_, PositionAt(event->position()));
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void EditWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    dragAnchor_ = -1;
    if (!ShowsLongText() || event->button() != Qt::LeftButton) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    const auto [start, end] = WordAt(text(), PositionAt(event->position()));
    editing_.SelectBetween(start, end);
    // Qt sends a double click in place of the second press, and the third arrives as an ordinary
    // press; the timer and the place let mousePressEvent recognise it.
    tripleClickTimer_.start(QApplication::doubleClickInterval(), this);
    tripleClickAt_ = event->position();
}

}  // namespace forms
