#pragma once
// Every window of the test and its box, each as a scene the pupil plays up to
// the moment it is pictured; the rendering and the high-contrast tests share them.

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

std::vector<Scene> WindowScenes();

}  // namespace scenes
