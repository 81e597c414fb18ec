#pragma once

#include "core/extended.h"

// x to the power y by the calculator's power rules, in extended precision:
// y = 0 gives 1, a zero base with y > 0 gives 0, a whole exponent up to
// 2147483647 in magnitude goes by repeated squaring, otherwise a positive base
// goes through exp(y ln x). Any other case is an invalid operation: the result
// is NaN and FE_INVALID is raised, so that a guard sees the failure.
Extended Power(Extended base, Extended exponent);
