#pragma once

#include "forms/application.h"
#include "wirecalc/windows/failure_message.h"

// The calculator's application settings; closing the main window ends it.
inline constexpr ApplicationOptions kWirecalcOptions{
    .EndWhenNoWindowVisible = false,
    .DesktopFileName = "org.ohmkit.wirecalc",
    .ReadFailure = ReadFailure,
};

// Initializes the application and creates Form1, then Form2, as start-up does.
void CreateWirecalcForms();
