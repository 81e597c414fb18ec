#pragma once

#include <cstddef>
#include <cstdint>

#include "core/extended.h"

namespace extended_math {

struct NearestWhole {
  Extended value;
  std::int64_t integer;
};

// The whole number nearest x, for |x| < 2^53, as an extended value and as an
// integer. Adding and subtracting 1.5·2^63 rounds to a whole number (the
// sum's last bit is the units); the integer then comes through a double,
// exactly: the compiler's own conversion of an x87 value to an integer
// switches the rounding mode twice, which costs more than the rest of a short
// function.
inline NearestWhole RoundToWhole(Extended x) {
  constexpr Extended kRounder = 0x3p62L;
  const Extended whole = (x + kRounder) - kRounder;
  return {whole, static_cast<std::int64_t>(static_cast<double>(whole))};
}

// Whether a whole number from RoundToWhole is a place in a table of `size`
// entries. In the calculator's floating-point state (core/float_state.h) it
// always is; in any other (53 or 24 bits, another rounding direction) the sum
// above rounds to a multiple of a larger power of two, and the computation
// then fails (InvalidOperation, special_values.h) instead of reading beyond
// the table.
inline bool WithinTable(std::int64_t place, std::size_t size) {
  return place >= 0 && static_cast<std::uint64_t>(place) < size;
}

}  // namespace extended_math
