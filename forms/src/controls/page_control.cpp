#include <QApplication>
#include <QEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include "accessibility/accessibility.h"
#include "forms/controls.h"
#include "forms/design.h"
#include "forms/form.h"
#include "text/qt_text.h"

namespace {
QTabWidget* TabsOf(const TControl& control) {
    return static_cast<QTabWidget*>(control.Widget());
}

// A tab's tool tip is where Qt keeps the tab's spoken description; the tab
// bar never shows it, as it showed no tips before.
class NoToolTips : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        return event->type() == QEvent::ToolTip;
    }
};
}  // namespace

TPageControl::TPageControl(TForm* owner, const ControlDesign& design) : TControl(owner, design) {}

QWidget* TPageControl::Make(QWidget* parent, const ControlDesign& /*design*/) {
    return new QTabWidget(parent);
}

void TPageControl::SetUp(const ControlDesign& /*design*/) {
    TabsOf(*this)->setTabPosition(QTabWidget::North);
    TabsOf(*this)->setUsesScrollButtons(false);
    TabsOf(*this)->tabBar()->setFocusPolicy(Qt::StrongFocus);
    TabsOf(*this)->tabBar()->installEventFilter(new NoToolTips(TabsOf(*this)->tabBar()));
    // The pages' stack is a layer of no name; a screen reader would say its
    // role alone each time the focus enters a page. As a pane of no name it
    // is passed over.
    forms::ExposeAsPane(
        TabsOf(*this)->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void TPageControl::AddTab(TTabSheet* page, const ControlDesign& design) {
    QTabWidget* tabs = TabsOf(*this);
    const int index = tabs->addTab(page->Widget(), forms::ToQString(design.Text));
    // The page says what its tab says, so the pupil hears it also when the
    // focus enters the page.
    const QString name = forms::ToQString(design.AccessibleName);
    const QString description = forms::ToQString(design.AccessibleDescription);
    tabs->tabBar()->setAccessibleTabName(index, name);
    tabs->tabBar()->setTabToolTip(index, description);
    forms::ExposeAsPane(page->Widget());
    page->Widget()->setAccessibleName(name.isEmpty() ? tabs->tabText(index) : name);
    page->Widget()->setAccessibleDescription(description);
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
    const bool focusInside = focus != nullptr && tabs->isAncestorOf(focus);
    tabs->setCurrentWidget(page->Widget());
    if (focusInside || focus == nullptr) {
        QWidget* first = Owner()->FirstTabStop(page->Widget());
        (first != nullptr ? first : tabs->tabBar())->setFocus(Qt::TabFocusReason);
    }
}

TTabSheet::TTabSheet(TForm* owner, const ControlDesign& design, TPageControl* pageControl)
    : TControl(owner, design), pageControl_(pageControl) {
    pageControl->pages_.push_back(this);
}

// The tab widget takes the page in when its tab is added.
QWidget* TTabSheet::Make(QWidget* /*parent*/, const ControlDesign& /*design*/) {
    return new QWidget;
}

void TTabSheet::SetUp(const ControlDesign& design) {
    pageControl_->AddTab(this, design);
}

void TTabSheet::Show() {
    pageControl_->SetActivePage(this);
}
