#pragma once

#include "core/extended.h"

// The calculator's own elementary functions in the 80-bit extended format.
//
// They are built only from the operations IEEE 754 fixes bit for bit (+, −,
// ×, ÷, √ and exact scaling by powers of two), never from the C library's
// functions or the x87's transcendental instructions, so one argument gives
// the same bits on every system and processor. Each one raises the
// floating-point flags the calculator's guard reads as the C library would:
// FE_OVERFLOW for a finite argument whose result overflows, FE_DIVBYZERO at a
// pole (a logarithm of zero), FE_INVALID outside the domain.
namespace extended_math {

Extended Exp(Extended x);
Extended Log(Extended x);
Extended Log2(Extended x);

Extended Sinh(Extended x);
Extended Cosh(Extended x);
Extended Tanh(Extended x);

Extended Sin(Extended x);
Extended Cos(Extended x);
Extended Tan(Extended x);

Extended Atan(Extended x);
Extended Asin(Extended x);
Extended Acos(Extended x);

}  // namespace extended_math
