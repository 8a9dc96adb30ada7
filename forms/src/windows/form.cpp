#include "forms/form.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <deque>
#include <map>

#include "accessibility/accessibility.h"
#include "application/screen_check.h"
#include "controls/appearance.h"
#include "controls/look.h"
#include "forms/application.h"
#include "placement/frame_metrics.h"
#include "placement/placement.h"
#include "text/qt_text.h"
#include "windows/design_error.h"
#include "windows/form_window.h"

namespace {

using forms::DesignError;

std::unique_ptr<TControl> MakeControl(TForm* form, const ControlDesign& row, QWidget* parent,
                                      TControl* parentControl) {
    switch (row.Kind) {
        case ControlKind::Label:
            return std::make_unique<TLabel>(form, row, parent);
        case ControlKind::Button:
            return std::make_unique<TButton>(form, row, parent);
        case ControlKind::BitBtn:
            return std::make_unique<TBitBtn>(form, row, parent);
        case ControlKind::Edit:
            return std::make_unique<TEdit>(form, row, parent);
        case ControlKind::RadioButton:
            return std::make_unique<TRadioButton>(form, row, parent);
        case ControlKind::RadioGroup:
            return std::make_unique<TRadioGroup>(form, row, parent);
        case ControlKind::GroupBox:
            return std::make_unique<TGroupBox>(form, row, parent);
        case ControlKind::Panel:
            return std::make_unique<TPanel>(form, row, parent);
        case ControlKind::PageControl:
            return std::make_unique<TPageControl>(form, row, parent);
        case ControlKind::TabSheet:
            if (auto* pages = dynamic_cast<TPageControl*>(parentControl)) {
                return std::make_unique<TTabSheet>(form, row, pages);
            }
            break;
        case ControlKind::Image:
            return std::make_unique<TImage>(form, row, parent);
    }
    DesignError(form->Name(), row.Name, "cannot stand in its parent");
}

// A control as built, with what the later steps need of it; the form itself is
// the root, with no row and no control.
struct BuiltControl {
    const ControlDesign* Row = nullptr;
    TControl* Control = nullptr;
    forms::Look Look;
    std::vector<const BuiltControl*> Children;  // in creation order
};

}  // namespace

namespace forms {

struct BuiltControls {
    explicit BuiltControls(const Look& formLook) : Form{nullptr, nullptr, formLook, {}} {}
    BuiltControl Form;
    std::deque<BuiltControl> Controls;  // a deque keeps the children's pointers valid
    std::map<std::string_view, BuiltControl*> ByName;
};

}  // namespace forms

namespace {

// Title, frame, icon and the form's own look; returns the client size.
QSize SetUpWindow(forms::FormWindow& window, const FormDesign& design, const forms::Look& look) {
    window.setObjectName(forms::ToQString(design.Name));
    window.setWindowTitle(forms::ToQString(design.Caption));
    const QSize designed(design.Bounds.Width, design.Bounds.Height);
    const QSize client =
        design.ClientSized ? designed : designed - forms::FrameExtra(design.BorderStyle);
    if (design.BorderStyle == bsDialog) {
        window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        window.setFixedSize(client);
    } else if (!design.Icon.empty()) {
        QIcon icon;
        for (std::string_view file : design.Icon) {
            icon.addFile(forms::ToQString(file));
        }
        window.setWindowIcon(icon);
    }
    forms::Paint(&window, look.Background, look.Text);
    window.setFont(look.Font);
    return client;
}

// What a control inherits from its parent, with its own font and colour over it.
forms::Look LookOf(const ControlDesign& row, forms::Look inherited) {
    if (row.Font) {
        inherited.Font = forms::ToQFont(*row.Font);
        inherited.Text = row.Font->Color;
    }
    if (row.Color) {
        inherited.Background = *row.Color;
    } else if (row.Kind == ControlKind::Edit) {
        inherited.Background = clWindow;
    }
    return inherited;
}

// Aligned children take their place inside the parent's margin: bottom ones
// first, from the bottom up, then the one that fills what is left. Parents are
// placed before their children, whose room they make.
void AlignChildren(const BuiltControl& parent, QSize parentSize) {
    const int margin = parent.Row != nullptr ? parent.Row->Margin : 0;
    QRect free(margin, margin, parentSize.width() - 2 * margin, parentSize.height() - 2 * margin);
    for (const BuiltControl* child : parent.Children) {
        if (child->Row->Align == alBottom) {
            const int height = child->Row->Bounds.Height;
            child->Control->Widget()->setGeometry(free.left(), free.bottom() + 1 - height,
                                                  free.width(), height);
            free.setBottom(free.bottom() - height);
        }
    }
    for (const BuiltControl* child : parent.Children) {
        if (child->Row->Align == alClient) {
            child->Control->Widget()->setGeometry(free);
        }
    }
    for (const BuiltControl* child : parent.Children) {
        AlignChildren(*child, child->Control->Widget()->size());
    }
}

void ConnectFocusControls(const forms::BuiltControls& built, std::string_view formName) {
    for (const BuiltControl& node : built.Controls) {
        const ControlDesign& row = *node.Row;
        if (row.FocusControl.empty()) {
            continue;
        }
        auto* label = dynamic_cast<TLabel*>(node.Control);
        if (label == nullptr) {
            DesignError(formName, row.Name, "has a focus control but is not a label");
        }
        const auto target = built.ByName.find(row.FocusControl);
        if (target == built.ByName.end()) {
            DesignError(formName, row.Name,
                        "has the focus control " + std::string(row.FocusControl) +
                            ", which the design does not declare");
        }
        label->SetFocusControl(target->second->Control);
    }
}

// The stops of each parent by tab order (stable), depth first.
void AppendTabStops(const BuiltControl& parent, std::vector<QWidget*>& chain) {
    std::vector<const BuiltControl*> children = parent.Children;
    std::stable_sort(children.begin(), children.end(),
                     [](const BuiltControl* a, const BuiltControl* b) {
                         return a->Row->TabOrder < b->Row->TabOrder;
                     });
    for (const BuiltControl* child : children) {
        TControl* control = child->Control;
        switch (child->Row->Kind) {
            case ControlKind::Button:
            case ControlKind::BitBtn:
            case ControlKind::Edit:
            case ControlKind::RadioButton:
                chain.push_back(control->Widget());
                break;
            case ControlKind::RadioGroup: {
                auto* group = static_cast<TRadioGroup*>(control);
                for (int i = 0; i < group->ItemCount(); ++i) {
                    chain.push_back(group->ItemWidget(i));
                }
                break;
            }
            case ControlKind::PageControl:
                chain.push_back(static_cast<QTabWidget*>(control->Widget())->tabBar());
                AppendTabStops(*child, chain);
                break;
            case ControlKind::Panel:
            case ControlKind::GroupBox:
            case ControlKind::TabSheet:
                AppendTabStops(*child, chain);
                break;
            case ControlKind::Label:
            case ControlKind::Image:
                break;
        }
    }
}

// The form's tab stops in order, with Qt's focus chain following them.
std::vector<QWidget*> ChainTabStops(const BuiltControl& form) {
    std::vector<QWidget*> chain;
    AppendTabStops(form, chain);
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
    return chain;
}

}  // namespace

TForm::TForm(const FormDesign& design)
    : name_(design.Name),
      window_(std::make_unique<forms::FormWindow>(*this)),
      designedBounds_(design.Bounds),
      position_(design.Position),
      borderStyle_(design.BorderStyle) {
    Build(design);
    forms::ExposeWindow(*this, design);
}

TForm::~TForm() {
    window_.reset();
    controls_.clear();
}

void TForm::Build(const FormDesign& design) {
    forms::BuiltControls built({forms::ToQFont(design.Font), design.Color, design.Font.Color});
    const QSize client = SetUpWindow(*window_, design, built.Form.Look);
    CreateControls(design, built);
    AlignChildren(built.Form, client);
    ConnectFocusControls(built, name_);
    window_->SetDesignedClientSize(client);
    tabChain_ = ChainTabStops(built.Form);
    Place();
}

// Each row in its parent, which must be declared before it, with the look it inherits.
void TForm::CreateControls(const FormDesign& design, forms::BuiltControls& built) {
    for (const ControlDesign& row : design.Controls) {
        if (built.ByName.contains(row.Name)) {
            DesignError(name_, row.Name, "is declared twice");
        }
        BuiltControl* parent = &built.Form;
        if (!row.Parent.empty()) {
            const auto found = built.ByName.find(row.Parent);
            if (found == built.ByName.end()) {
                DesignError(
                    name_, row.Name,
                    "names the parent " + std::string(row.Parent) + ", not declared before it");
            }
            parent = found->second;
        }
        QWidget* parentWidget =
            parent->Control != nullptr ? parent->Control->Widget() : window_->Surface();
        auto control = MakeControl(this, row, parentWidget, parent->Control);
        BuiltControl& node = built.Controls.emplace_back(
            BuiltControl{&row, control.get(), LookOf(row, parent->Look), {}});
        control->ApplyLook(node.Look);
        if (auto* bitBtn = dynamic_cast<TBitBtn*>(control.get());
            bitBtn && bitBtn->Kind() == bkCancel) {
            cancelButton_ = bitBtn;
        }
        parent->Children.push_back(&node);
        built.ByName.emplace(row.Name, &node);
        controls_.push_back(std::move(control));
    }
}

void TForm::Place() {
    const QSize frame = forms::FrameExtra(borderStyle_);
    QPoint at(designedBounds_.Left, designedBounds_.Top);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (position_ != poDesigned) {
        const QRect area =
            position_ == poDesktopCenter ? screen->virtualGeometry() : screen->geometry();
        at = forms::CentredOn(area, window_->DesignedClientSize() + frame, at);
    } else if (QScreen* there = QGuiApplication::screenAt(at);
               there != nullptr && forms::UnusableScreen(forms::ValuesOf(*there)).empty()) {
        screen = there;
    }
    window_->Place(at, screen->availableGeometry(), borderStyle_ == bsSizeable, frame);
}

void TForm::ScreenChanged() {
    if (window_->isVisible()) {
        window_->KeepOnScreen(window_->screen()->availableGeometry());
    } else {
        Place();
    }
}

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

std::string TForm::Caption() const {
    return forms::ToStdString(window_->windowTitle());
}

bool TForm::Visible() const {
    return window_->isVisible();
}

void TForm::Show() {
    wanted_ = true;
    window_->show();
    window_->raise();
    window_->activateWindow();
    if (!shownBefore_) {
        shownBefore_ = true;
        FocusFirstTabStop();
    }
}

void TForm::Hide() {
    wanted_ = false;
    window_->hide();
    Application->WindowHidden();
}

void TForm::Close() {
    if (Application->MainForm() == this) {
        wanted_ = false;
        window_->hide();
        Application->Terminate();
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
    return window_.get();
}

void TForm::ControlResized() {
    window_->UpdateExtent();
}

void TForm::BindingFailed(std::string_view name) const {
    DesignError(name_, name, "is not a control of that kind in the design");
}
