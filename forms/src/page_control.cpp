/*
 * Shows pages as tabs of a QTabWidget and keeps their sheets in a list, so that the current widget
 * can be traced back to its sheet. A sheet adds itself to its page control on construction, and
 * showing it goes back through that control, which also moves the focus.
 */
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>

#include "forms/controls.h"
#include "forms/design.h"
#include "forms/form.h"
#include "qt_text.h"

namespace {
QTabWidget* TabsOf(const TControl& control) {
    // The cast holds because the constructor hands TControl a QTabWidget.
    return static_cast<QTabWidget*>(control.Widget());
}
}  // namespace

TPageControl::TPageControl(TForm* owner, const ControlDesign& design, QWidget* parent)
    : TControl(owner, design, new QTabWidget(parent)) {
    TabsOf(*this)->setTabPosition(QTabWidget::North);
    TabsOf(*this)->setUsesScrollButtons(false);
    TabsOf(*this)->tabBar()->setFocusPolicy(Qt::StrongFocus);
}

void TPageControl::AddPage(TTabSheet* page, std::string_view caption) {
    pages_.push_back(page);
    TabsOf(*this)->addTab(page->Widget(), forms::ToQString(caption));
}

TTabSheet* TPageControl::ActivePage() const {
    QWidget* current = TabsOf(*this)->currentWidget();
    for (TTabSheet* page : pages_) {
        if (page->Widget() == current) {
            return page;
        }
    }
    return nullptr;
}

void TPageControl::SetActivePage(TTabSheet* page) {
    QTabWidget* tabs = TabsOf(*this);
    QWidget* focus = QApplication::focusWidget();
    // Asked before the switch, which hides the old page and can itself move the focus.
    const bool focusInside = focus != nullptr && tabs->isAncestorOf(focus);
    tabs->setCurrentWidget(page->Widget());
    // Focus elsewhere in the window stays put; a page without a tab stop gives it to the tab bar.
    if (focusInside || focus == nullptr) {
        QWidget* first = Owner()->FirstTabStop(page->Widget());
        (first != nullptr ? first : tabs->tabBar())->setFocus(Qt::TabFocusReason);
    }
}

TTabSheet::TTabSheet(TForm* owner, const ControlDesign& design, TPageControl* pageControl)
    : TControl(owner, design, new QWidget), pageControl_(pageControl) {
    pageControl->AddPage(this, design.Text);
}

void TTabSheet::Show() {
    pageControl_->SetActivePage(this);
}
