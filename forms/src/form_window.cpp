/*
 * Provides the top-level widget behind a form: a scroll area around a surface that carries the
 * controls. The surface keeps at least the designed size and grows with its children, so scroll
 * bars appear when the window is smaller. Closing and Escape are passed to the form, which decides
 * what happens.
 */
#include "form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "forms/application.h"
#include "forms/form.h"
#include "plain_escape.h"

namespace forms {

FormWindow::FormWindow(TForm& form)
    : QWidget(nullptr, Qt::Window),
      form_(form),
      scroll_(new QScrollArea(this)),
      surface_(new QWidget) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(true);
    // The scroll area takes ownership of the surface here. It also switches the surface's
    // background filling on, so the line that turns it off has to come later for the window's own
    // colour to show through.
    scroll_->setWidget(surface_);
    scroll_->viewport()->setAutoFillBackground(false);
    surface_->setAutoFillBackground(false);
    // Tab is the only way the focus can leave the visible part.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // `now` is null when the focus leaves the program.
        if (now != nullptr && surface_->isAncestorOf(now)) {
            scroll_->ensureWidgetVisible(now, 0, 0);
        }
    });
}

void FormWindow::SetDesignedClientSize(QSize size) {
    designed_ = size;
    resize(size);
    UpdateExtent();
}

void FormWindow::UpdateExtent() {
    const QRect children = surface_->childrenRect();
    // With a designed width of 300 and a child whose last column is 349, the minimum width becomes
    // 350.
    surface_->setMinimumSize(std::max(designed_.width(), children.right() + 1),
                             std::max(designed_.height(), children.bottom() + 1));
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The close box and the system menu act as the form's Close.
    event->ignore();
    form_.Close();
}

// A key arrives here only if the focused control did not accept it.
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
