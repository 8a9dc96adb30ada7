#pragma once
#include <QLabel>
#include <functional>

#include "forms/types.h"
#include "text/piecewise_caption.h"

namespace forms {

// A label drawn the classic way: opaque, its blanks kept (trailing ones too,
// so a caption of blanks shows as an underline), sized by its own rules.
class LabelWidget : public QLabel {
public:
    LabelWidget(QWidget* parent, bool autoSize, bool wordWrap);
    // Sets the text and applies the size rule, at once when visible and
    // otherwise when first shown: measuring text makes Qt match fonts, which
    // would slow the start-up for windows that are created hidden.
    void SetCaption(const QString& caption);
    void SetOnResized(std::function<void()> handler) { onResized_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Fit();
    bool autoSize_;
    bool wordWrap_;
    bool fitPending_ = false;
    std::function<void()> onResized_;
    PiecewiseCaption longCaption_;  // a one-line caption too long to draw whole
};

}  // namespace forms
