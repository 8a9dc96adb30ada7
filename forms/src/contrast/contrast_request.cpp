/*
 * Judges from the settings read whether high contrast is asked for.
 */
#include "contrast/contrast_request.h"

#include <cctype>

namespace forms {

// "Adwaita-high-contrast" is reduced to "adwaitahighcontrast", which contains the first word
// sought.
bool IsHighContrastName(std::string_view name) {
    std::string letters;
    for (const char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return letters.find("highcontrast") != std::string::npos ||
           letters.find("contrasthigh") != std::string::npos;
}

bool AsksForHighContrast(const ContrastSettings& settings) {
    // An unread optional equals neither 1 nor true, so it does not ask.
    return settings.PortalContrast == 1U || settings.GnomeHighContrast == true ||
           IsHighContrastName(settings.GtkTheme) || IsHighContrastName(settings.KdeColorScheme) ||
           IsHighContrastName(settings.XsettingsTheme);
}

}  // namespace forms
