#pragma once
#include <QLabel>

#include "forms/types.h"

namespace forms {

// A label drawn the classic way: opaque, its blanks kept (trailing ones too,
// so a caption of blanks shows as an underline), sized by its own rules.
class LabelWidget : public QLabel {
public:
    LabelWidget(QWidget* parent, bool autoSize, bool wordWrap);
    // Sets the text and applies the size rule.
    void SetCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Fit();
    bool autoSize_;
    bool wordWrap_;
};

}  // namespace forms
