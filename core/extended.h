#pragma once

#include <limits>

// The calculator computes in the 80-bit extended format and stores doubles.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "the calculator needs long double with a 64-bit mantissa "
              "(the x87 extended format)");
