#include "windows/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "accessibility/accessibility.h"
#include "field/plain_escape.h"
#include "forms/controls.h"
#include "placement/centring.h"
#include "placement/frame_estimate.h"
#include "placement/frame_hints.h"
#include "placement/frame_request.h"
#include "placement/placement.h"

namespace forms {

FormWindow::FormWindow(FormCalls form) : QWidget(nullptr, Qt::Window), form_(std::move(form)) {
    ExposeAsWindow(this);
    scroll_ = new QScrollArea(this);
    surface_ = new QWidget;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(surface_);
    scroll_->viewport()->setAutoFillBackground(false);
    surface_->setAutoFillBackground(false);
    // Tab is the only way the focus can leave the visible part.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && surface_->isAncestorOf(now)) {
            scroll_->ensureWidgetVisible(now, 0, 0);
        }
    });
}

void FormWindow::SetDesignedClientSize(QSize size) {
    designed_ = size;
    resize(size);
    // A window manager that applies resize steps (two device pixels or more at
    // fractional scales) keeps only the base size plus whole steps.
    setBaseSize(size);
    UpdateExtent();
}

void FormWindow::UpdateExtent() {
    // Scroll bars only for controls outside the visible area, not for a
    // client area a pixel short of the design.
    const QRect children = surface_->childrenRect();
    surface_->setMinimumSize(std::max(0, children.right() + 1), std::max(0, children.bottom() + 1));
}

void FormWindow::Place(Position at, const QRect& area, bool resizable, const QMargins& frame) {
    at_ = std::move(at);
    area_ = area;
    resizable_ = resizable;
    const QSize border(frame.left() + frame.right(), frame.top() + frame.bottom());
    // A resizable window's scroll bars then reach the controls beyond the screen's edge.
    const Fitted fitted =
        FittedOnScreen(at_(designed_ + border), designed_, border, area, resizable);
    PutFrameAt(*this, fitted.At, fitted.Client, frame);
}

void FormWindow::KeepOnScreen(const QRect& area) {
    area_ = area;
    const QMargins margins = FrameOf(this);
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QPoint at = frameGeometry().topLeft();
    const Fitted fitted = FittedOnScreen(at, size(), frame, area, resizable_);
    if (fitted.Client != size()) {
        resize(fitted.Client);
    }
    if (fitted.At != at) {
        move(fitted.At);
    }
}

void FormWindow::PlatformWindowLost() {
    form_.Close();
    destroy();
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!resizable_) {
        AskForFixedDialogFrame(this);
    }
    if (!shownBefore_) {
        shownBefore_ = true;
        // Not yet on the screen: placed by the frame the window manager says
        // it will give, or else by the frame of the program's other windows
        // (which a dialog frame need not share).
        const QMargins frame = RequestedFrame(this).value_or(ExpectedFrame(this));
        if (!frame.isNull()) {
            Place(at_, area_, resizable_, frame);
        }
    }
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The close box and the system menu act as the form's Close.
    event->ignore();
    form_.Close();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    TBitBtn* cancel = form_.CancelButton();
    if (IsPlainEscape(*event) && cancel != nullptr) {
        event->accept();
        cancel->Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace forms
