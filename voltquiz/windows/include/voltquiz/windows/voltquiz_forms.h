#pragma once

#include "forms/application.h"

// The test's application settings; the program ends when its last window goes.
inline constexpr ApplicationOptions kVoltquizOptions{
    .EndWhenNoWindowVisible = true,
    .DesktopFileName = "org.ohmkit.voltquiz",
};

// Initializes the application and creates the four windows, hidden, in start-up
// order, as start-up does; the first becomes the main window.
void CreateVoltquizForms();
