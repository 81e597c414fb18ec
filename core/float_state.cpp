#include "core/float_state.h"

#if !defined(__x86_64__)
#error "the calculator computes in the x87's extended format of x86-64"
#endif

// The state is read and set with the instructions themselves: the C
// library's <fenv.h> functions differ between systems in what they keep
// (glibc's fesetenv takes only some fields of the x87 environment, MinGW's
// default environment is not the x87's own), and none sets the precision.
// These functions are out of line: across a call the x87 register stack is
// empty, so that loading an environment can drop no value of the caller.

namespace float_state_detail {

namespace {

// The x87 environment as FNSTENV stores it in 64-bit mode: control word,
// status word and tag word, each in 32 bits, then the last instruction and
// operand.
struct X87Environment {
  std::uint32_t controlWord;
  std::uint32_t statusWord;
  std::uint32_t rest[5];
};

}  // namespace

// The flags go first: a flag left raised under an unmasked exception would
// trap at the next x87 instruction.
void SetState() {
  static constexpr std::uint16_t kControlWord = CalculatorFloatState::kX87ControlWord;
  static constexpr std::uint32_t kMxcsr = CalculatorFloatState::kMxcsr;
  asm volatile("fnclex\n\tfldcw %0\n\tldmxcsr %1" : : "m"(kControlWord), "m"(kMxcsr));
}

// Only an environment sets the x87's flags; the rest of it is kept as it is.
// A caller's flags come back whole, with the exception-summary and busy bits
// they had.
void SetX87Flags(std::uint16_t statusWord) {
  X87Environment environment{};
  asm volatile("fnstenv %0" : "=m"(environment));
  environment.statusWord = (environment.statusWord & ~0x80FFU) | (statusWord & 0x80FFU);
  asm volatile("fldenv %0" : : "m"(environment));
}

}  // namespace float_state_detail
