/*
 * Gives a form's window its title, frame, icon, colours and font from the design, and works out
 * the client size for the caller. The colours have their own function, so that a change of scheme
 * can repaint a window without setting it up again.
 */
#include "windows/window_setup.h"

#include <QIcon>
#include <vector>

#include "controls/appearance.h"
#include "placement/frame_metrics.h"
#include "scheme/scheme.h"
#include "text/qt_text.h"
#include "widgets/pixel_icon.h"
#include "windows/form_window.h"

namespace forms {

QSize SetUpWindow(FormWindow& window, const FormDesign& design, const Look& look) {
    window.setObjectName(ToQString(design.Name));
    window.setWindowTitle(ToQString(design.Caption));
    const QSize designed(design.Bounds.Width, design.Bounds.Height);
    // Bounds that are not ClientSized include the frame: 400 by 300 with a frame extra of 8 by 27
    // leaves a client of 392 by 273.
    const QSize client = design.ClientSized ? designed : designed - FrameExtra(design.BorderStyle);
    // A dialog gets a fixed size and no icon, even when the design names one.
    if (design.BorderStyle == bsDialog) {
        window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint);
        window.setFixedSize(client);
    } else if (!design.Icon.empty()) {
        std::vector<PixelFile> files;
        for (std::string_view resource : design.Icon) {
            files.push_back({ToQString(resource)});
        }
        window.setWindowIcon(PixelIcon(files));
    }
    PaintWindow(window, look);
    window.setFont(look.Font);
    return client;
}

void PaintWindow(FormWindow& window, const Look& look) {
    // A whole palette of the layer's own: the controls take what they do not
    // set themselves from their window, never from the desktop's palette.
    window.setPalette(SchemePalette());
    Paint(&window, look.Background, look.Text);
}

}  // namespace forms
