#include "core/float_guard.h"

#include <cfenv>

namespace float_guard_detail {

namespace {
constexpr int kFailureFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
}

std::optional<double> RunGuarded(Thunk thunk, void* computation) {
  // volatile keeps the call and the store in their place between the two
  // library calls that clear and test the flags.
  Thunk volatile call = thunk;
  std::feclearexcept(FE_ALL_EXCEPT);
  volatile double stored = static_cast<double>(call(computation));
  const bool failed = std::fetestexcept(kFailureFlags) != 0;
  std::feclearexcept(FE_ALL_EXCEPT);
  if (failed) return std::nullopt;
  return stored;
}

}  // namespace float_guard_detail
