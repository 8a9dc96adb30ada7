#pragma once
// Whether the desktop asks for high contrast, by what its settings say: each
// desktop says it in its own place, and any one of them asking is enough.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

// The settings as read; a setting not read stays empty.
struct ContrastSettings {
    std::optional<std::uint32_t> PortalContrast{};  // the portal's appearance: 1 asks for high
    std::optional<bool> GnomeHighContrast{};        // GNOME's accessibility switch
    std::string GtkTheme{};                         // GNOME's theme name, through the portal
    std::string KdeColorScheme{};                   // KDE's colour scheme, through the portal
    std::string XsettingsTheme{};                   // the X desktop's theme name (Net/ThemeName)
};

// High-contrast themes and colour schemes say so in their names, spelt in
// many ways: "HighContrast", "HighContrastInverse", "ContrastHigh",
// "Adwaita-high-contrast", "BreezeHighContrast".
bool IsHighContrastName(std::string_view name);

bool AsksForHighContrast(const ContrastSettings& settings);

}  // namespace forms
