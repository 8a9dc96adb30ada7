/*
 * Gives access to Form1's design without pulling in the window class.
 */
#pragma once

#include "forms/design.h"

const FormDesign& Form1Design();
