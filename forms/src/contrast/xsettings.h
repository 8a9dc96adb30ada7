#pragma once
// The X desktop's settings as its settings manager publishes them: a
// property of the manager's window in the XSETTINGS wire format.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace forms {

// The string setting of that name, or nothing when the property lacks it or
// is malformed.
std::optional<std::string> XsettingsString(std::span<const std::uint8_t> property,
                                           std::string_view name);

}  // namespace forms
