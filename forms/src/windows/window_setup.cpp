/*
 * Gives a new window its name, caption, frame, icons, colours and font from the design and works
 * out the client size the caller lays the controls out in.
 */
#include "windows/window_setup.h"

#include <QIcon>

#include "controls/appearance.h"
#include "placement/frame_metrics.h"
#include "text/qt_text.h"
#include "widgets/png_icon.h"
#include "windows/form_window.h"

namespace forms {

QSize SetUpWindow(FormWindow& window, const FormDesign& design, const Look& look) {
    window.setObjectName(ToQString(design.Name));
    window.setWindowTitle(ToQString(design.Caption));
    const QSize designed(design.Bounds.Width, design.Bounds.Height);
    // Bounds that are not client-sized include the frame: 400 x 300 less a frame of 6 x 25 leaves
    // 394 x 275.
    const QSize client = design.ClientSized ? designed : designed - FrameExtra(design.BorderStyle);
    // A dialog takes no icon from the design, even if one is named.
    if (design.BorderStyle == bsDialog) {
        window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        window.setFixedSize(client);
    } else if (!design.Icon.empty()) {
        QIcon icon;
        for (std::string_view file : design.Icon) {
            AddPng(icon, {ToQString(file)});
        }
        window.setWindowIcon(icon);
    }
    Paint(&window, look.Background, look.Text);
    window.setFont(look.Font);
    return client;
}

}  // namespace forms
