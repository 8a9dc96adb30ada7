#pragma once
#include <QList>
#include <QRadioButton>
#include <functional>

namespace forms {

// A radio button with the classic rules: one group per parent, only the
// checked one is a tab stop, arrows move through the group with wrap-around,
// and a click event only when the user turns it from unchecked to checked,
// by any path (mouse, keys, an assistive tool's toggle action).
class RadioWidget : public QRadioButton {
public:
    RadioWidget(const QString& text, QWidget* parent);
    void SetOnUserCheck(std::function<void()> handler) { onUserCheck_ = std::move(handler); }
    // Checks or unchecks without a click event.
    void SetCheckedByCode(bool checked);
    // Gives the checked radio of the parent the tab stop. While a screen
    // reader runs, a group with nothing checked is a stop at its first radio,
    // or its pupil could never reach the options.
    static void UpdateTabStops(QWidget* parent);
    // The parent's own children of this class, in the order they were made.
    // The class has no meta-object of its own, so findChildren would also
    // hand back any plain QRadioButton beside them.
    static QList<RadioWidget*> GroupOf(QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    std::function<void()> onUserCheck_;
    bool checkingByCode_ = false;
};

}  // namespace forms
