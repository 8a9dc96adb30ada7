#pragma once

#include "forms/application.h"

// The start-up shared by the program and its tests, so both build the same program.
ApplicationOptions VoltquizApplicationOptions();

// Creates the four windows, hidden, in start-up order; the first becomes the main window.
void CreateVoltquizForms();
