#pragma once
#include <QRadioButton>
#include <functional>

namespace forms {

// A radio button with the classic rules: one group per parent, only the
// checked one is a tab stop, arrows move through the group with wrap-around,
// and a click event only when the user turns it from unchecked to checked.
class RadioWidget : public QRadioButton {
public:
    RadioWidget(const QString& text, QWidget* parent);
    void SetOnUserCheck(std::function<void()> handler) { onUserCheck_ = std::move(handler); }
    // Gives the checked radio of the parent the tab stop.
    static void UpdateTabStops(QWidget* parent);

protected:
    void nextCheckState() override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    std::function<void()> onUserCheck_;
    bool userChecking_ = false;
};

}  // namespace forms
