#include "core/float_state.h"

#if !defined(__x86_64__)
#error "the calculator computes in the x87's extended format of x86-64"
#endif

// The state is read and set with the instructions themselves: the C
// library's <fenv.h> functions differ between systems in what they keep
// (glibc's fesetenv takes only some fields of the x87 environment, MinGW's
// default environment is not the x87's own), and none sets the precision.
// Every function here is out of line: across a call the x87 register stack is
// empty, so loading an environment can drop no value of the caller.

namespace {

// Inside a CalculatorFloatState of this thread, outside every call that
// leaves the calculator.
thread_local bool tInside = false;

bool StateHolds() {
  std::uint16_t controlWord = 0;
  std::uint32_t mxcsr = 0;
  asm volatile("fnstcw %0\n\tstmxcsr %1" : "=m"(controlWord), "=m"(mxcsr));
  return controlWord == CalculatorFloatState::kX87ControlWord &&
         (mxcsr & ~CalculatorFloatState::kMxcsrFlags) == CalculatorFloatState::kMxcsr;
}

// The flags go first: a flag left raised under an unmasked exception would
// trap at the next x87 instruction.
void SetState() {
  static constexpr std::uint16_t kControlWord = CalculatorFloatState::kX87ControlWord;
  static constexpr std::uint32_t kMxcsr = CalculatorFloatState::kMxcsr;
  asm volatile("fnclex\n\tfldcw %0\n\tldmxcsr %1" : : "m"(kControlWord), "m"(kMxcsr));
}

}  // namespace

CalculatorFloatState::CalculatorFloatState() noexcept {
  if (tInside) {
    if (!StateHolds()) SetState();
    return;
  }
  asm volatile("fnstenv %0\n\tstmxcsr %1" : "=m"(caller_.x87), "=m"(caller_.mxcsr));
  SetState();
  outermost_ = true;
  tInside = true;
}

CalculatorFloatState::~CalculatorFloatState() {
  if (!outermost_) return;
  asm volatile("fldenv %0\n\tldmxcsr %1" : : "m"(caller_.x87), "m"(caller_.mxcsr));
  tInside = false;
}

LeavingCalculator::LeavingCalculator() noexcept : wasInside_(tInside) { tInside = false; }

LeavingCalculator::~LeavingCalculator() {
  if (!wasInside_) return;
  tInside = true;
  if (!StateHolds()) SetState();
}
