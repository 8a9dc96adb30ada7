#pragma once

#include <string_view>
#include <vector>

// The program's icon in all its sizes, for the title bars of the resizable windows.
inline std::vector<std::string_view> VoltquizIcon() {
    return {":/voltquiz/icons/16x16/voltquiz.pixels", ":/voltquiz/icons/32x32/voltquiz.pixels",
            ":/voltquiz/icons/48x48/voltquiz.pixels", ":/voltquiz/icons/64x64/voltquiz.pixels",
            ":/voltquiz/icons/72x72/voltquiz.pixels", ":/voltquiz/icons/96x96/voltquiz.pixels"};
}
