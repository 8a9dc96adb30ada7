/*
 * Builds a window from a table of control rows and then runs its visible life. Construction goes
 * through Build, which makes the controls in row order, hands each parent's look down to its
 * children, aligns, links labels to their targets, and ends with BuildTabOrder and Place. The
 * order matters: a parent must exist before its children, while alignment, focus targets and tab
 * order need the whole set. Afterwards controls_ owns the controls, tabChain_ holds the widgets
 * the focus can step through, and Show, Hide and Close act on the one window.
 */
#include "forms/form.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "appearance.h"
#include "form_window.h"
#include "forms/application.h"
#include "frame_metrics.h"
#include "look.h"
#include "qt_text.h"

namespace {

// A design that cannot be built is a programming error: the program stops at
// once, naming the window and the control, before anyone sees a wrong window.
[[noreturn]] void DesignError(std::string_view form, std::string_view control,
                              const std::string& problem) {
    // A string_view need not end in a null character, so each name is printed with its length.
    std::fprintf(stderr, "design error: %.*s: %.*s %s\n", static_cast<int>(form.size()),
                 form.data(), static_cast<int>(control.size()), control.data(), problem.c_str());
    std::abort();
}

// Makes the control for one row. `parent` is the Qt widget it sits in; `parentControl` is the
// control behind that widget, or null directly on the form. The switch has no default, so a
// compiler that checks enum switches can point out a kind added later.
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
            // The cast yields null both for another kind of parent and for the form itself; the
            // row then leaves the switch and ends as a design error.
            if (auto* pages = dynamic_cast<TPageControl*>(parentControl)) {
                return std::make_unique<TTabSheet>(form, row, pages);
            }
            break;
        case ControlKind::Image:
            return std::make_unique<TImage>(form, row, parent);
    }
    DesignError(form->Name(), row.Name, "cannot stand in its parent");
}

// Aligned children take their place inside the parent's margin: bottom ones
// first, from the bottom up, then the one that fills what is left.
void Align(const std::vector<std::pair<const ControlDesign*, TControl*>>& children,
           QSize parentSize, int margin) {
    // In a parent of 200 by 100 with margin 5, the free area starts as rows 5 to 94. A bottom
    // child 20 high gets rows 75 to 94 and leaves 5 to 74, so the filling child becomes 70 high.
    // QRect::bottom() is the last row inside, hence the + 1 below.
    QRect free(margin, margin, parentSize.width() - 2 * margin, parentSize.height() - 2 * margin);
    for (const auto& [row, control] : children) {
        if (row->Align == alBottom) {
            const int height = row->Bounds.Height;
            control->Widget()->setGeometry(free.left(), free.bottom() + 1 - height, free.width(),
                                           height);
            free.setBottom(free.bottom() - height);
        }
    }
    // A second pass, because a filling child may be declared before a bottom one and must still
    // get only the remainder.
    for (const auto& [row, control] : children) {
        if (row->Align == alClient) {
            control->Widget()->setGeometry(free);
        }
    }
}

}  // namespace

// The window receives *this before the form is finished; that works because its constructor only
// stores the reference. Build needs window_ in place, so it runs in the body.
TForm::TForm(const FormDesign& design)
    : name_(design.Name), window_(std::make_unique<forms::FormWindow>(*this)) {
    Build(design);
}

TForm::~TForm() {
    // The window goes first, and Qt deletes its child widgets with it; the control objects are
    // released after that.
    window_.reset();
    controls_.clear();
}

void TForm::Build(const FormDesign& design) {
    forms::FormWindow& window = *window_;
    window.setObjectName(forms::ToQString(design.Name));
    window.setWindowTitle(forms::ToQString(design.Caption));
    // From here on `client` is the area inside the frame. A design that gives the outer size has
    // the frame's share taken off.
    const QSize client = design.ClientSized ? QSize(design.Bounds.Width, design.Bounds.Height)
                                            : QSize(design.Bounds.Width, design.Bounds.Height) -
                                                  forms::FrameExtra(design.BorderStyle);
    if (design.BorderStyle == bsDialog) {
        // With CustomizeWindowHint the title bar has only what is listed here, so a dialog gets a
        // close box but no minimize or maximize button.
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
    const forms::Look root{forms::ToQFont(design.Font), design.Color, design.Font.Color};
    forms::Paint(&window, root.Background, root.Text);
    window.setFont(root.Font);

    // What later rows need from a finished one: the control, as parent or focus target, and its
    // final look, from which its children start.
    struct Built {
        TControl* control;
        forms::Look look;
    };
    // The keys are views into the design's own strings, and `aligned` points at its rows, so the
    // design must stay unchanged until Build returns.
    std::map<std::string_view, Built> byName;
    std::map<std::string_view, std::vector<std::pair<const ControlDesign*, TControl*>>> aligned;
    for (const ControlDesign& row : design.Controls) {
        if (byName.contains(row.Name)) {
            DesignError(name_, row.Name, "is declared twice");
        }
        // Searching only the rows already built forces parents to come before their children,
        // whose widgets need the parent's widget when they are made.
        const auto parentEntry = byName.find(row.Parent);
        const bool onForm = row.Parent.empty();
        if (!onForm && parentEntry == byName.end()) {
            DesignError(name_, row.Name,
                        "names the parent " + std::string(row.Parent) + ", not declared before it");
        }
        TControl* parentControl = onForm ? nullptr : parentEntry->second.control;
        QWidget* parent = onForm ? window.Surface() : parentControl->Widget();
        auto control = MakeControl(this, row, parent, parentControl);

        // The look is a copy of the parent's, so what a row overrides reaches its own descendants
        // but not its siblings.
        forms::Look look = onForm ? root : parentEntry->second.look;
        if (row.Font) {
            look.Font = forms::ToQFont(*row.Font);
            look.Text = row.Font->Color;
        }
        if (row.Color) {
            // An explicit colour wins. Without one, an edit takes the window colour instead of
            // inheriting the background around it.
            look.Background = *row.Color;
        } else if (row.Kind == ControlKind::Edit) {
            look.Background = clWindow;
        }
        control->ApplyLook(look);
        if (auto* bitBtn = dynamic_cast<TBitBtn*>(control.get());
            bitBtn && bitBtn->Kind() == bkCancel) {
            // This is the button that Escape presses in FormWindow. If a design has several of
            // this kind, the last row wins.
            cancelButton_ = bitBtn;
        }
        if (row.Align != alNone) {
            aligned[row.Parent].emplace_back(&row, control.get());
        }
        byName.insert_or_assign(row.Name, Built{control.get(), look});
        controls_.push_back(std::move(control));
    }
    // Alignment waits until all rows are built, since the space for a filling child depends on
    // every bottom child beside it. Children directly on the form use the client size and no
    // margin.
    for (const auto& [parentName, children] : aligned) {
        const auto parent = byName.find(parentName);
        if (parent == byName.end()) {
            Align(children, client, 0);
        } else {
            const ControlDesign* parentRow = nullptr;
            for (const ControlDesign& row : design.Controls) {
                parentRow = row.Name == parentName ? &row : parentRow;
            }
            Align(children, parent->second.control->Widget()->size(), parentRow->Margin);
        }
    }
    // Focus targets are resolved in a pass of their own, so a label may name a control declared
    // after it.
    for (const ControlDesign& row : design.Controls) {
        if (row.FocusControl.empty()) {
            continue;
        }
        auto* label = dynamic_cast<TLabel*>(byName.at(row.Name).control);
        if (label == nullptr) {
            DesignError(name_, row.Name, "has a focus control but is not a label");
        }
        const auto target = byName.find(row.FocusControl);
        if (target == byName.end()) {
            DesignError(name_, row.Name,
                        "has the focus control " + std::string(row.FocusControl) +
                            ", which the design does not declare");
        }
        label->SetFocusControl(target->second.control);
    }
    // The extent is measured from the children's geometry, so this has to follow creation and
    // alignment.
    window.SetDesignedClientSize(client);
    BuildTabOrder(design);
    Place(design);
}

// Collects the focusable widgets into tabChain_ and links them for Qt. FindControl goes by name,
// which is enough because Build has rejected duplicates. The static casts hold because MakeControl
// chose each control's type from the same Kind.
void TForm::BuildTabOrder(const FormDesign& design) {
    // Per parent by tab order (stable), depth first, as the design declares it.
    std::function<void(std::string_view)> visit = [&](std::string_view parent) {
        std::vector<const ControlDesign*> children;
        for (const ControlDesign& row : design.Controls) {
            if (row.Parent == parent) {
                children.push_back(&row);
            }
        }
        // Equal tab orders keep their order of declaration: rows with 1, 0, 1 come out as second,
        // first, third.
        std::stable_sort(children.begin(), children.end(),
                         [](const ControlDesign* a, const ControlDesign* b) {
                             return a->TabOrder < b->TabOrder;
                         });
        for (const ControlDesign* row : children) {
            TControl* control = FindControl(row->Name);
            switch (row->Kind) {
                case ControlKind::Button:
                case ControlKind::BitBtn:
                case ControlKind::Edit:
                case ControlKind::RadioButton:
                    tabChain_.push_back(control->Widget());
                    break;
                case ControlKind::RadioGroup: {
                    auto* group = static_cast<TRadioGroup*>(control);
                    // The group itself is no stop; its items enter the chain one by one.
                    for (int i = 0; i < group->ItemCount(); ++i) {
                        tabChain_.push_back(group->ItemWidget(i));
                    }
                    break;
                }
                case ControlKind::PageControl:
                    // The tab bar comes before what stands on the pages, so the focus passes the
                    // tabs first and then goes inside.
                    tabChain_.push_back(static_cast<QTabWidget*>(control->Widget())->tabBar());
                    visit(row->Name);
                    break;
                case ControlKind::Panel:
                case ControlKind::GroupBox:
                case ControlKind::TabSheet:
                    visit(row->Name);
                    break;
                case ControlKind::Label:
                case ControlKind::Image:
                    break;
            }
        }
    };
    visit("");
    // Qt links two widgets per call, so walking the neighbours from front to back makes the whole
    // chain.
    for (std::size_t i = 1; i < tabChain_.size(); ++i) {
        QWidget::setTabOrder(tabChain_[i - 1], tabChain_[i]);
    }
}

// Positions the window by its outer size, because move() sets the corner of the frame and not of
// the client area.
void TForm::Place(const FormDesign& design) {
    const QSize outer =
        window_->size() + (design.ClientSized ? forms::FrameExtra(design.BorderStyle) : QSize());
    const QSize designedOuter =
        design.ClientSized ? outer : QSize(design.Bounds.Width, design.Bounds.Height);
    QPoint at(design.Bounds.Left, design.Bounds.Top);
    if (design.Position != poDesigned) {
        QScreen* screen = QGuiApplication::primaryScreen();
        // Desktop centering spans all screens together; the other centered positions use the
        // primary screen alone.
        const QRect area =
            design.Position == poDesktopCenter ? screen->virtualGeometry() : screen->geometry();
        // On a 1920 by 1080 screen at the origin, center() is (959, 539), so a window of 400 by
        // 300 lands at (760, 390). The max keeps the top left corner on the area when the window
        // is larger than it.
        at = QPoint(std::max(area.left(), area.center().x() + 1 - designedOuter.width() / 2),
                    std::max(area.top(), area.center().y() + 1 - designedOuter.height() / 2));
    }
    window_->move(at);
}

// Walks the chain to the first widget that takes Tab, is enabled and is not hidden within the
// window, such as by an unselected page. If there is none, the focus stays as it is.
void TForm::FocusFirstTabStop() {
    for (QWidget* widget : tabChain_) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window_.get()) &&
            widget->isEnabled()) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

std::string TForm::Caption() const {
    return forms::ToStdString(window_->windowTitle());
}

bool TForm::Visible() const {
    return window_->isVisible();
}

void TForm::Show() {
    window_->show();
    window_->raise();
    window_->activateWindow();
    // Only the first showing sets the focus; later ones leave it where the user had it.
    if (!shownBefore_) {
        shownBefore_ = true;
        FocusFirstTabStop();
    }
}

void TForm::Hide() {
    window_->hide();
    // Told after hiding, so Visible() is already false when Application reacts.
    Application->WindowHidden();
}

// Closing the main form ends the program, while another form is merely hidden and can be shown
// again. The main form skips Hide, so WindowHidden is not called for it.
void TForm::Close() {
    if (Application->MainForm() == this) {
        window_->hide();
        Application->Terminate();
    } else {
        Hide();
    }
}

// Returns the control with exactly this name, or null. controls_ keeps the ownership.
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
