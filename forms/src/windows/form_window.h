#pragma once
#include <QScrollArea>
#include <QWidget>
#include <functional>

class TBitBtn;

namespace forms {

// The platform window of a form: its client area is a fixed-size surface in
// a frameless scroll area, so scroll bars appear exactly when the window is
// smaller than its contents, and controls keep their places when it grows.
class FormWindow : public QWidget {
public:
    // What the window asks of its form: to close, as its close box does, and
    // the button that Escape presses, if any.
    struct FormCalls {
        std::function<void()> Close;
        std::function<TBitBtn*()> CancelButton;
    };
    explicit FormWindow(FormCalls form);
    QWidget* Surface() const { return surface_; }
    // The size of the client area as designed: the window's size and base size.
    void SetDesignedClientSize(QSize size);
    QSize DesignedClientSize() const { return designed_; }
    // Grows the surface to hold every control (after a label has grown).
    void UpdateExtent();
    // Where a frame's top left goes, given the window's outer size.
    using Position = std::function<QPoint(QSize outer)>;
    // Puts the frame's top left where `at` says, moved in by as little as
    // needed (and a resizable window larger than `area` made to fit) so that
    // the frame lies on `area`. `frame` is the classic frame; at the
    // first showing the window is placed again by the window manager's own,
    // as another window has it or as the window manager says it will be.
    void Place(Position at, const QRect& area, bool resizable, const QMargins& frame);
    // A shown window on a screen that changed: moved onto `area` by as little
    // as needed, by its real frame, and a resizable one shrunk to it if larger.
    void KeepOnScreen(const QRect& area);
    // Another program destroyed the platform window: closed as by its close
    // box, and made anew when shown again.
    void PlatformWindowLost();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    FormCalls form_;
    QScrollArea* scroll_ = nullptr;
    QWidget* surface_ = nullptr;
    QSize designed_;
    Position at_;
    QRect area_;
    bool resizable_ = true;
    bool shownBefore_ = false;
};

}  // namespace forms
