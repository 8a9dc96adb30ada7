#pragma once
#include <QDialog>
#include <QMargins>
#include <QString>

namespace forms {

// The program's message box: caption, text wrapped between words at no more
// than half the screen's width (a long text scrolls), an optional stop icon
// and one "OK" button; centred on the screen.
class MessageBox : public QDialog {
public:
    enum class Icon { None, Stop };
    MessageBox(const QString& title, const QString& text, Icon icon);
    const QString& Text() const { return text_; }
    bool HasStopIcon() const { return icon_ == Icon::Stop; }
    // Whether the text is laid out as a left-to-right paragraph.
    bool ReadsLeftToRight() const;

    // Shows it modally, then gives the activation back to the window that had it.
    static void Run(const QString& title, const QString& text, Icon icon);

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Puts the outer frame, of the given margins, in the screen's centre.
    void Centre(const QMargins& frame);

    QString text_;
    Icon icon_;
    QMargins centredWithFrame_;
    bool framed_ = false;  // centred by the frame's real margins
};

}  // namespace forms
