#pragma once
// The calculator as the pupil sees it, at the start, in each mode with a
// result, with a selected number and with its two kinds of box, each as a
// scene played up to the moment it is pictured; the rendering and the
// high-contrast tests share them.

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "test_support/table_rows.h"

namespace scenes {

using test_support::PrintTo;

// Pictures the window or box as it is now.
using Look = std::function<void(QWidget*)>;

struct Scene {
    std::string Name;
    std::function<void(const Look&)> Play;
};

const std::vector<Scene>& WindowScenes();

}  // namespace scenes
