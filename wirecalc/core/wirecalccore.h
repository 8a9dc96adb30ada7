#pragma once

// The calculator's core, free of any window code. calcmode.h holds the four modes
// with their captions, factors, divisor and messages, and startcaptions.h the texts
// the window is designed with. strtofloat.h reads a field text as a double and
// floattostrf.h shows a value, both with the decimal comma; their failures are the
// exception classes of exception.h, econverterror.h and eoverflow.h, which the
// window lets reach the platform's failure report. calculation.h turns a mode and
// three field texts into a result line or a zero-divisor message, and checks the
// fields before the "Вычислить" command. numerickeyfilter.h is the keystroke rule
// of the three number fields.

#include "wirecalc/core/calcmode.h"
#include "wirecalc/core/calculation.h"
#include "wirecalc/core/econverterror.h"
#include "wirecalc/core/eoverflow.h"
#include "wirecalc/core/exception.h"
#include "wirecalc/core/floattostrf.h"
#include "wirecalc/core/numerickeyfilter.h"
#include "wirecalc/core/startcaptions.h"
#include "wirecalc/core/strtofloat.h"
