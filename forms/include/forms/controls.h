#pragma once
// The controls a design can declare. Each wraps one platform widget that the
// layer creates from the control's design row, with the rest of its window
// when the window is first needed; programs see only this API.

#include <string>
#include <string_view>
#include <vector>

#include "forms/types.h"

class QWidget;
class TForm;
struct ControlDesign;
namespace forms {
struct Look;
}

class TControl : public TObject {
public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string& Name() const { return name_; }
    TForm* Owner() const { return owner_; }
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    bool Visible() const;
    void Show();
    void Hide();
    bool Focused() const;
    void SetFocus();
    // What a screen reader says about the control beside its name.
    void SetAccessibleDescription(std::string_view description);

    // The platform widget, for the layer itself and for tests that drive it;
    // asking for it makes the window's widgets if they are not made yet.
    QWidget* Widget() const;

protected:
    TControl(TForm* owner, const ControlDesign& design);
    // The bare platform widget inside `parent`; the layer names and places it,
    // then SetUp finishes it from the design.
    virtual QWidget* Make(QWidget* parent, const ControlDesign& design) = 0;
    virtual void SetUp(const ControlDesign& /*design*/) {}
    // Takes the font and colours inherited from the parent, once built.
    virtual void ApplyLook(const forms::Look& look);

private:
    friend class TForm;
    // Called by the form for its rows in order, so a parent is made first.
    void Build(QWidget* parent, const ControlDesign& design);
    TForm* owner_;
    std::string name_;
    QWidget* widget_ = nullptr;
};

class TLabel : public TControl {
public:
    TLabel(TForm* owner, const ControlDesign& design);
    std::string Caption() const;
    void SetCaption(std::string_view caption);
    // A caption that a screen reader says in more words than the screen
    // shows, where the screen shows the rest beside it (a unit in its box).
    void SetCaption(std::string_view caption, std::string_view spoken);
    // Set when a label names the field it captions.
    void SetFocusControl(TControl* control);

protected:
    QWidget* Make(QWidget* parent, const ControlDesign& design) override;
    void SetUp(const ControlDesign& design) override;
    void ApplyLook(const forms::Look& look) override;

private:
    void UpdateFocusControlName();
    TControl* focusControl_ = nullptr;
    bool announced_ = false;
    bool spokenCaption_ = false;  // the spoken name is that of SetCaption's `spoken`
};

class TButton : public TControl {
public:
    TButton(TForm* owner, const ControlDesign& design);
    std::string Caption() const;
    void Click();
    TNotifyEvent OnClick;

protected:
    virtual void Clicked();
    QWidget* Make(QWidget* parent, const ControlDesign& design) override;
    void SetUp(const ControlDesign& design) override;
    void ApplyLook(const forms::Look& look) override;
};

class TBitBtn : public TButton {
public:
    TBitBtn(TForm* owner, const ControlDesign& design);
    TBitBtnKind Kind() const { return kind_; }
    TModalResult ModalResult() const;

protected:
    void Clicked() override;
    void SetUp(const ControlDesign& design) override;

private:
    TBitBtnKind kind_;
};

class TEdit : public TControl {
public:
    TEdit(TForm* owner, const ControlDesign& design);
    std::string Text() const;
    void SetText(std::string_view text);
    // Whether the text holds `character`, found without copying the text out.
    bool TextHolds(char32_t character) const;
    TKeyPressEvent OnKeyPress;

protected:
    QWidget* Make(QWidget* parent, const ControlDesign& design) override;
    void SetUp(const ControlDesign& design) override;
    void ApplyLook(const forms::Look& look) override;
};

class TRadioButton : public TControl {
public:
    TRadioButton(TForm* owner, const ControlDesign& design);
    std::string Caption() const;
    bool Checked() const;
    void SetChecked(bool checked);
    // Raised only when the switch turns from unchecked to checked by the user.
    TNotifyEvent OnClick;

protected:
    QWidget* Make(QWidget* parent, const ControlDesign& design) override;
    void SetUp(const ControlDesign& design) override;
};

class TRadioGroup : public TControl {
public:
    TRadioGroup(TForm* owner, const ControlDesign& design);
    int ItemIndex() const;  // -1 while nothing is chosen
    void SetItemIndex(int index);
    int ItemCount() const;
    QWidget* ItemWidget(int index) const;

protected:
    QWidget* Make(QWidget* parent, const ControlDesign& design) override;
    void SetUp(const ControlDesign& design) override;
    void ApplyLook(const forms::Look& look) override;

private:
    void ArrangeItems();
};

class TGroupBox : public TControl {
public:
    TGroupBox(TForm* owner, const ControlDesign& design);

protected:
    QWidget* Make(QWidget* parent, const ControlDesign& design) override;
};

class TPanel : public TControl {
public:
    TPanel(TForm* owner, const ControlDesign& design);

protected:
    QWidget* Make(QWidget* parent, const ControlDesign& design) override;
    void SetUp(const ControlDesign& design) override;
};

class TTabSheet;

class TPageControl : public TControl {
public:
    TPageControl(TForm* owner, const ControlDesign& design);
    TTabSheet* ActivePage() const;
    void SetActivePage(TTabSheet* page);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    TTabSheet* Page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }

protected:
    QWidget* Make(QWidget* parent, const ControlDesign& design) override;
    void SetUp(const ControlDesign& design) override;

private:
    friend class TTabSheet;
    void AddTab(TTabSheet* page, const ControlDesign& design);
    std::vector<TTabSheet*> pages_;
};

class TTabSheet : public TControl {
public:
    TTabSheet(TForm* owner, const ControlDesign& design, TPageControl* pageControl);
    TPageControl* PageControl() const { return pageControl_; }
    // Makes this sheet the active page of its page control.
    void Show();

protected:
    QWidget* Make(QWidget* parent, const ControlDesign& design) override;
    void SetUp(const ControlDesign& design) override;

private:
    TPageControl* pageControl_;
};

class TImage : public TControl {
public:
    TImage(TForm* owner, const ControlDesign& design);
    // The picture's own size in pixels (0 x 0 when it cannot be decoded).
    int PictureWidth() const;
    int PictureHeight() const;

protected:
    QWidget* Make(QWidget* parent, const ControlDesign& design) override;
};
