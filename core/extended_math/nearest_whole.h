#pragma once

#include <cstdint>
#include <cstring>

#include "core/extended.h"

namespace extended_math {

struct NearestWhole {
  Extended value;
  std::int64_t integer;
};

// The whole number nearest x, for |x| < 2^62, as an extended value and as an
// integer. Adding 1.5·2^63 leaves a sum whose last bit is the units, so the
// integer is read from the sum's bits: the compiler's conversion of an x87
// value to an integer switches the rounding mode twice, which costs more than
// the rest of a short function.
inline NearestWhole RoundToWhole(Extended x) {
  constexpr Extended kRounder = 0x3p62L;
  const Extended shifted = x + kRounder;
  std::uint64_t mantissa = 0;
  std::memcpy(&mantissa, &shifted, sizeof mantissa);
  return {shifted - kRounder, static_cast<std::int64_t>(mantissa - 0xc000000000000000U)};
}

}  // namespace extended_math
