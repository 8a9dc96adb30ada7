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

#include "wirecalc/core/calc_mode.h"
#include "wirecalc/core/calculation.h"
#include "wirecalc/core/e_convert_error.h"
#include "wirecalc/core/e_overflow.h"
#include "wirecalc/core/exception.h"
#include "wirecalc/core/float_to_strf.h"
#include "wirecalc/core/numeric_key_filter.h"
#include "wirecalc/core/start_captions.h"
#include "wirecalc/core/str_to_float.h"
