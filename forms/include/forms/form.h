#pragma once
// TForm: a window built from its design. A program's window class derives
// from it, declares its typed control members as Bound, binds its handlers
// with Handler, and is created through Application->CreateForm. The controls
// exist from the start; the platform widgets are made when first needed (at
// the first showing, or when anything asks for a widget), as a window that
// is never shown costs nothing on the screen. The design must outlive the form.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/controls.h"
#include "forms/design.h"

namespace forms {
class FormWindow;
struct BuiltControls;
}  // namespace forms

class TForm : public TObject {
public:
    explicit TForm(const FormDesign& design);
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    const std::string& Name() const { return name_; }
    std::string Caption() const;
    bool Visible() const;
    // Whether the program has shown it and not hidden it since, whatever the
    // platform made of the showing.
    bool Wanted() const { return wanted_; }
    // Visible, in front and active.
    void Show();
    // Invisible; the controls keep their state.
    void Hide();
    // The main window ends the program; any other window is hidden.
    void Close();
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }

    TControl* FindControl(std::string_view name) const;
    TBitBtn* CancelButton() const { return cancelButton_; }
    const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }

    // The platform window, for the layer itself and for tests; asking for it
    // makes the window's widgets if they are not made yet.
    QWidget* Widget() const;
    // The first widget inside `within` that Tab reaches now, in tab order, or nullptr.
    QWidget* FirstTabStop(const QWidget* within) const;
    // Called by a control whose size changed, so scroll bars can follow.
    void ControlResized();
    // Called by the layer when a screen's geometry changed: a shown window is
    // kept on its screen, a hidden one placed anew for its next showing.
    void ScreenChanged();
    // Called by the layer when its colours changed: the window and its
    // controls are painted anew in them.
    void SchemeChanged();

    // A name or kind that does not match the design is a programming error:
    // the program stops naming the window and the control.
    [[noreturn]] void BindingFailed(std::string_view name) const;

protected:
    template <class Form>
    TNotifyEvent Handler(void (Form::*method)(TObject*)) {
        Form* self = static_cast<Form*>(this);
        return [self, method](TObject* sender) { (self->*method)(sender); };
    }

    template <class Form>
    TKeyPressEvent Handler(void (Form::*method)(TObject*, char32_t&)) {
        Form* self = static_cast<Form*>(this);
        return [self, method](TObject* sender, char32_t& key) { (self->*method)(sender, key); };
    }

private:
    // The control objects, with every fault of the design's rows found now.
    void CreateControls();
    // Sets up the window, makes the controls' widgets, aligns the children,
    // connects the labels' focus controls and chains the tab stops.
    void Build();
    // Where the design puts the window on the screen as it is now.
    void Place();
    void FocusFirstTabStop();

    std::string name_;
    const FormDesign* design_;
    std::unique_ptr<forms::FormWindow> window_;
    std::vector<std::unique_ptr<TControl>> controls_;
    TBitBtn* cancelButton_ = nullptr;
    TModalResult modalResult_ = mrNone;
    std::vector<QWidget*> tabChain_;
    bool shownBefore_ = false;
    // What placing the window needs of the design, kept for a change of screen.
    TRect designedBounds_;
    TPosition position_;
    TBorderStyle borderStyle_;
    bool wanted_ = false;
};

// A window class's member for one control of its design, found by name when
// the member is made, after the window has built its controls. It has no
// unbound state: a member declared without its name does not compile, and a
// name or kind the design lacks stops the program with a design error.
template <class Control>
class Bound {
public:
    Bound(const TForm* form, std::string_view name)
        : control_(dynamic_cast<Control*>(form->FindControl(name))) {
        if (control_ == nullptr) {
            form->BindingFailed(name);
        }
    }
    Control* operator->() const { return control_; }
    Control& operator*() const { return *control_; }
    operator Control*() const { return control_; }
    Control* get() const { return control_; }

private:
    Control* control_;
};
