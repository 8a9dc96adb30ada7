#pragma once
#include <QLineEdit>
#include <functional>

namespace forms {

// A one-line field whose typed characters pass a hook first, the way the
// classic key-press event sees them.
class EditWidget : public QLineEdit {
public:
    // Returns the character to insert; 0 drops the keystroke.
    using KeyHook = std::function<char32_t(char32_t)>;
    // Whether the window handles this key itself (Escape with a cancel button).
    using WindowKey = std::function<bool(const QKeyEvent&)>;

    explicit EditWidget(QWidget* parent);
    void SetKeyHook(KeyHook hook) { keyHook_ = std::move(hook); }
    void SetWindowKey(WindowKey windowKey) { windowKey_ = std::move(windowKey); }

    // The classic character code of a keystroke, or 0 when it produces none.
    static char32_t CharacterOf(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    KeyHook keyHook_;
    WindowKey windowKey_;
};

}  // namespace forms
