#include "core/float_state.h"

#if !defined(__x86_64__)
#error "the calculator computes in the x87's extended format of x86-64"
#endif

// The state is read and set with the instructions themselves: the C
// library's <fenv.h> functions differ between systems in what they keep
// (glibc's fesetenv takes only some fields of the x87 environment, MinGW's
// default environment is not the x87's own), and none sets the precision.
// Loading a whole x87 environment costs as much as a short key press, so it
// is done only to give back exception flags the caller had raised itself.
// These functions are out of line: across a call the x87 register stack is
// empty, so that loading an environment can drop no value of the caller.

namespace {

constexpr std::uint16_t kX87Flags = 0x3F;

// The x87 environment as FNSTENV stores it in 64-bit mode: control word,
// status word and tag word, each in 32 bits, then the last instruction and
// operand.
struct X87Environment {
  std::uint32_t controlWord;
  std::uint32_t statusWord;
  std::uint32_t rest[5];
};

}  // namespace

namespace float_state_detail {

// The flags go first: a flag left raised under an unmasked exception would
// trap at the next x87 instruction.
void SetState() {
  static constexpr std::uint16_t kControlWord = CalculatorFloatState::kX87ControlWord;
  static constexpr std::uint32_t kMxcsr = CalculatorFloatState::kMxcsr;
  asm volatile("fnclex\n\tfldcw %0\n\tldmxcsr %1" : : "m"(kControlWord), "m"(kMxcsr));
}

}  // namespace float_state_detail

void CalculatorFloatState::Enter() noexcept {
  asm volatile("fnstcw %0\n\tfnstsw %1\n\tstmxcsr %2"
               : "=m"(controlWord_), "=m"(statusWord_), "=m"(mxcsr_));
  if (controlWord_ != kX87ControlWord || (mxcsr_ & ~kMxcsrFlags) != kMxcsr) {
    float_state_detail::SetState();
  }
  outermost_ = true;
  float_state_detail::tInside = true;
}

void CalculatorFloatState::Leave() noexcept {
  std::uint16_t statusWord = 0;
  std::uint32_t mxcsr = 0;
  asm volatile("fnstsw %0\n\tstmxcsr %1" : "=m"(statusWord), "=m"(mxcsr));
  // The x87's flags: the caller's, not the calculator's, before its control
  // word can unmask any.
  if ((statusWord & kX87Flags) != (statusWord_ & kX87Flags)) {
    if ((statusWord_ & kX87Flags) == 0) {
      asm volatile("fnclex");
    } else {
      X87Environment environment{};
      asm volatile("fnstenv %0" : "=m"(environment));
      environment.statusWord = (environment.statusWord & ~0xFFU) | (statusWord_ & 0xFFU);
      asm volatile("fldenv %0" : : "m"(environment));
    }
  }
  if (controlWord_ != kX87ControlWord) asm volatile("fldcw %0" : : "m"(controlWord_));
  if (mxcsr != mxcsr_) asm volatile("ldmxcsr %0" : : "m"(mxcsr_));
  float_state_detail::tInside = false;
}
