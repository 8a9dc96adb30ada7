/*
 * Turns a form's design into control objects and, later, into a platform window. The constructor
 * makes the objects alone; the window, the widgets and their looks come from Build, which Widget
 * runs when it finds no window yet. The objects in controls_ stand in the order of the design's
 * rows, so one index serves both lists, and a parent comes before its children. Placing, showing
 * and recolouring then work on the built window, while closing merely hides it.
 */
#include "forms/form.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <map>
#include <string>

#include "accessibility/accessibility.h"
#include "building/alignment.h"
#include "building/built_controls.h"
#include "building/control_making.h"
#include "building/design_error.h"
#include "building/focus_controls.h"
#include "building/tab_chain.h"
#include "controls/appearance.h"
#include "placement/frame_metrics.h"
#include "placement/placement.h"
#include "placement/screen_check.h"
#include "text/qt_text.h"
#include "windows/form_window.h"
#include "windows/program_calls.h"
#include "windows/window_setup.h"

using forms::BuiltControl;
using forms::DesignError;

namespace {

// The labels whose captions make the window's description.
std::vector<QLabel*> DescribingLabels(const TForm& form, const FormDesign& design) {
    std::vector<QLabel*> labels;
    for (std::string_view name : design.DescribedBy) {
        auto* label = dynamic_cast<TLabel*>(form.FindControl(name));
        // The push_back below uses label unchecked, so it counts on DesignError not returning.
        if (label == nullptr) {
            DesignError(form.Name(), name,
                        "is named among the window's describing labels but is no label");
        }
        labels.push_back(static_cast<QLabel*>(label->Widget()));
    }
    return labels;
}

}  // namespace

// The address of the design is kept, not a copy: Build and SchemeChanged read it again, so the
// design must outlive the form.
TForm::TForm(const FormDesign& design)
    : name_(design.Name),
      design_(&design),
      designedBounds_(design.Bounds),
      position_(design.Position),
      borderStyle_(design.BorderStyle) {
    CreateControls();
}

TForm::~TForm() {
    // Qt deletes child widgets with their window. With this order the control objects still exist
    // while their widgets are destroyed.
    window_.reset();
    controls_.clear();
}

// Each row after its parent, which must be declared before it.
void TForm::CreateControls() {
    for (const ControlDesign& row : design_->Controls) {
        // FindControl sees just the controls made so far, so a repeated name is reported at its
        // second row, and a parent declared further down counts as missing.
        if (FindControl(row.Name) != nullptr) {
            DesignError(name_, row.Name, "is declared twice");
        }
        TControl* parent = nullptr;
        if (!row.Parent.empty()) {
            parent = FindControl(row.Parent);
            if (parent == nullptr) {
                DesignError(
                    name_, row.Name,
                    "names the parent " + std::string(row.Parent) + ", not declared before it");
            }
        }
        auto control = forms::MakeControl(this, name_, row, parent);
        // When several rows are of kind bkCancel, the last one is kept.
        if (auto* bitBtn = dynamic_cast<TBitBtn*>(control.get());
            bitBtn && bitBtn->Kind() == bkCancel) {
            cancelButton_ = bitBtn;
        }
        controls_.push_back(std::move(control));
    }
    // A second pass, because a row may name a focus control that is declared after it.
    const auto find = [this](std::string_view name) { return FindControl(name); };
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        forms::FocusControlOf(name_, design_->Controls[i], controls_[i].get(), find);
    }
}

void TForm::Build() {
    const FormDesign& design = *design_;
    // Set before any control is built: a call of Widget during the building then returns this
    // window instead of starting another Build.
    window_ = std::make_unique<forms::FormWindow>(
        forms::FormWindow::FormCalls{[this] { Close(); }, [this] { return CancelButton(); }});
    forms::BuiltControls built({forms::ToQFont(design.Font), design.Color, design.Font.Color});
    const QSize client = forms::SetUpWindow(*window_, design, built.Form.Look);
    // Each control in its parent, with the look it inherits.
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const ControlDesign& row = design.Controls[i];
        TControl* control = controls_[i].get();
        // The parent's node is already in ByName, since CreateControls accepts a parent only when
        // it is declared above the row.
        BuiltControl* parent = row.Parent.empty() ? &built.Form : built.ByName.at(row.Parent);
        control->Build(parent->Control != nullptr ? parent->Control->Widget() : window_->Surface(),
                       row);
        // The parent's Children and ByName keep this node's address, so the elements of
        // built.Controls must stay in place while later rows are added.
        BuiltControl& node = built.Controls.emplace_back(
            BuiltControl{&row, control, forms::LookOf(row, parent->Look), {}});
        control->ApplyLook(node.Look);
        parent->Children.push_back(&node);
        built.ByName.emplace(row.Name, &node);
    }
    // Aligned before SetDesignedClientSize, which measures where the surface's children lie to
    // decide how far the window can scroll.
    forms::AlignChildren(built.Form, client);
    forms::ConnectFocusControls(built, name_);
    window_->SetDesignedClientSize(client);
    tabChain_ = forms::ChainTabStops(built.Form);
    // Needs the designed client size set above, from which the window works out its outer size.
    Place();
    forms::ExposeWindow(window_.get(), DescribingLabels(*this, design));
}

// Picks a rule for the position and the area to keep the window on. The rule is a function of the
// outer size because the frame may turn out different at the first showing, when the window calls
// it again; so the lambdas capture by value.
void TForm::Place() {
    const QPoint designed(designedBounds_.Left, designedBounds_.Top);
    forms::FormWindow::Position at = [designed](QSize) { return designed; };
    QScreen* screen = QGuiApplication::primaryScreen();
    // A window centred on the desktop of several screens stands across them.
    QRect keptOn = screen->availableGeometry();
    if (position_ == poDesktopCenter) {
        const QRect desktop = screen->virtualGeometry();
        at = [desktop, designed](QSize outer) {
            return forms::CentredOn(desktop, outer, designed);
        };
        // May span screens, unlike the primary screen's area that it replaces.
        keptOn = screen->availableVirtualGeometry();
    } else if (position_ == poScreenCenter) {
        const QRect whole = screen->geometry();
        at = [whole, designed](QSize outer) { return forms::CentredOn(whole, outer, designed); };
    } else if (QScreen* there = QGuiApplication::screenAt(designed);
               there != nullptr && forms::UnusableScreen(forms::ValuesOf(*there)).empty()) {
        // A designed position on a usable screen stays on that screen. Otherwise the primary
        // screen's area from above holds, and the window is moved onto it.
        keptOn = there->availableGeometry();
    }
    window_->Place(std::move(at), keptOn, borderStyle_ == bsSizeable,
                   forms::ClassicFrame(borderStyle_));
}

void TForm::ScreenChanged() {
    if (window_ == nullptr) {
        return;  // placed when it is made
    }
    if (window_->isVisible()) {
        window_->KeepOnScreen(window_->screen()->availableGeometry());
    } else {
        // A hidden window is placed anew by the design's rule, not from where it last stood.
        Place();
    }
}

void TForm::SchemeChanged() {
    if (window_ == nullptr) {
        return;  // made in the colours of its time
    }
    // The looks as the building gave them, worked out from the design again.
    const FormDesign& design = *design_;
    const forms::Look formLook{forms::ToQFont(design.Font), design.Color, design.Font.Color};
    forms::PaintWindow(*window_, formLook);
    // Parents come first and names are unique, so looks.at finds the parent's look already worked
    // out. A map keeps its entries in place, so the reference to it stays valid during the
    // emplace.
    std::map<std::string_view, forms::Look> looks;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const ControlDesign& row = design.Controls[i];
        const forms::Look& inherited = row.Parent.empty() ? formLook : looks.at(row.Parent);
        const auto made = looks.emplace(row.Name, forms::LookOf(row, inherited)).first;
        controls_[i]->ApplyLook(made->second);
    }
}

// Goes by the tab chain's order and never returns `within` itself. Visibility is asked relative to
// the window, so the answer is also right while the window is hidden. An unchecked radio with
// ClickFocus lacks the TabFocus bit and is passed over.
QWidget* TForm::FirstTabStop(const QWidget* within) const {
    for (QWidget* widget : tabChain_) {
        if (within->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) &&
            widget->isVisibleTo(window_.get()) && widget->isEnabled()) {
            return widget;
        }
    }
    return nullptr;
}

void TForm::FocusFirstTabStop() {
    if (QWidget* first = FirstTabStop(window_.get())) {
        first->setFocus(Qt::OtherFocusReason);
    }
}

// Reads the window's title, so asking for it builds a window that does not exist yet; Visible
// builds none.
std::string TForm::Caption() const {
    return forms::ToStdString(Widget()->windowTitle());
}

bool TForm::Visible() const {
    return window_ != nullptr && window_->isVisible();
}

void TForm::Show() {
    wanted_ = true;
    Widget()->show();
    window_->raise();
    window_->activateWindow();
    // Later showings leave the focus where the user had it.
    if (!shownBefore_) {
        shownBefore_ = true;
        FocusFirstTabStop();
    }
}

void TForm::Hide() {
    wanted_ = false;
    if (window_ != nullptr) {
        window_->hide();
    }
    // Told even when no window was ever made.
    forms::WindowHidden();
}

void TForm::Close() {
    // The main form does not go through Hide, so the program is told to end but not that a window
    // was hidden.
    if (forms::IsMainForm(*this)) {
        wanted_ = false;
        if (window_ != nullptr) {
            window_->hide();
        }
        forms::Terminate();
    } else {
        Hide();
    }
}

TControl* TForm::FindControl(std::string_view name) const {
    for (const auto& control : controls_) {
        if (control->Name() == name) {
            return control.get();
        }
    }
    return nullptr;
}

QWidget* TForm::Widget() const {
    if (window_ == nullptr) {
        // Made once, whoever asks first: no form object is ever const itself.
        const_cast<TForm*>(this)->Build();
    }
    return window_.get();
}

// Needs window_ to be set. Build sets it before the first control is built, so a control may
// report a new size even during the building.
void TForm::ControlResized() {
    window_->UpdateExtent();
}

void TForm::BindingFailed(std::string_view name) const {
    DesignError(name_, name, "is not a control of that kind in the design");
}
