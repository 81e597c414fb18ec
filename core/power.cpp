/*
 * Computes powers, settling zero exponents and zero bases before choosing between repeated
 * squaring and logarithms.
 */
#include "core/power.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/extended_math/extended_math.h"
#include "core/extended_math/special_values.h"

namespace {

Extended RaiseToWhole(Extended base, std::uint32_t exponent) {
  Extended result = 1;
  while (exponent > 0) {
    // result * base^exponent stays constant: for x^10, 10 halves to 5 (base x^2, result x^2), then
    // 4 to 1 (base x^8, result x^10).
    while (exponent % 2 == 0) {
      exponent /= 2;
      base *= base;
    }
    --exponent;
    result *= base;
  }
  return result;
}

}  // namespace

Extended Power(Extended base, Extended exponent) {
  if (exponent == 0) return 1;
  if (base == 0 && exponent > 0) return 0;
  if (std::trunc(exponent) == exponent &&
      std::fabs(exponent) <= std::numeric_limits<std::int32_t>::max()) {
    // The bound above keeps this cast in range; the sign returns as a reciprocal.
    const Extended power = RaiseToWhole(base, static_cast<std::uint32_t>(std::fabs(exponent)));
    return exponent < 0 ? 1 / power : power;
  }
  if (base > 0) return extended_math::Exp(exponent * extended_math::Log(base));
  return extended_math::InvalidOperation();
}
