#pragma once

#include <cstdint>

// The floating-point state every computation of the calculator assumes: the
// x87 at 64-bit precision, rounding to nearest, every exception masked; SSE
// (MXCSR) rounding to nearest, without flush-to-zero or denormals-are-zero,
// every exception masked. The process's state may be anything else: a
// component loaded into the program (an input-method or screen-reader hook, a
// graphics driver, another language's runtime) may set 53 or 24 bits, another
// rounding direction or unmasked exceptions, before a key press or in the
// middle of one. The elementary functions, the two-operand operations and the
// number texts give the same bits on every system only in this state.
//
// CalculatorFloatState sets it while it lives: every entry into the logic (a
// window's event through the bindings, a line of the scenario player, an
// event of a walk) and every conversion between numbers and texts holds one.
// The caller's whole state, exception flags included, comes back when it
// ends, so that a component with a state of its own keeps it. Inside another
// one it does nothing: every call out of the calculator sets the state again
// when it returns (LeavingCalculator, below).
namespace float_state_detail {
// Inside a CalculatorFloatState of this thread, outside every call that
// leaves the calculator.
inline constinit thread_local bool tInside = false;

// The state is the calculator's, its exception flags aside.
inline bool StateHolds() {
  std::uint16_t controlWord = 0;
  std::uint32_t mxcsr = 0;
  asm volatile("fnstcw %0\n\tstmxcsr %1" : "=m"(controlWord), "=m"(mxcsr));
  return controlWord == 0x037F && (mxcsr & ~0x3FU) == 0x1F80;
}
// Sets the calculator's state, the x87's flags cleared.
void SetState();
// Gives the x87's exception flags back as a status word holds them.
void SetX87Flags(std::uint16_t statusWord);
}  // namespace float_state_detail

// The instructions inline never touch the x87's registers; the loading of a
// whole environment, which does, is out of line.
class CalculatorFloatState {
 public:
  CalculatorFloatState() noexcept {
    if (float_state_detail::tInside) return;
    asm volatile("fnstcw %0\n\tfnstsw %1\n\tstmxcsr %2"
                 : "=m"(controlWord_), "=m"(statusWord_), "=m"(mxcsr_));
    if (controlWord_ != kX87ControlWord || (mxcsr_ & ~kMxcsrFlags) != kMxcsr) {
      float_state_detail::SetState();
    }
    outermost_ = true;
    float_state_detail::tInside = true;
  }
  // The calculator's own arithmetic raises the inexact flags of both units at
  // nearly every key press, so the caller's flags and its MXCSR are loaded
  // back without a comparison: the flags before its control word, which
  // might unmask one.
  ~CalculatorFloatState() {
    if (!outermost_) return;
    if ((statusWord_ & kX87Flags) == 0) {
      asm volatile("fnclex");
    } else {
      float_state_detail::SetX87Flags(statusWord_);
    }
    if (controlWord_ != kX87ControlWord) asm volatile("fldcw %0" : : "m"(controlWord_));
    asm volatile("ldmxcsr %0" : : "m"(mxcsr_));
    float_state_detail::tInside = false;
  }
  CalculatorFloatState(const CalculatorFloatState&) = delete;
  CalculatorFloatState& operator=(const CalculatorFloatState&) = delete;

  // The x87 control word and the MXCSR of that state; an MXCSR's exception
  // flags (its low six bits) are no part of it.
  static constexpr std::uint16_t kX87ControlWord = 0x037F;
  static constexpr std::uint32_t kMxcsr = 0x1F80;
  static constexpr std::uint32_t kMxcsrFlags = 0x3F;
  static constexpr std::uint16_t kX87Flags = 0x3F;

 private:
  // The caller's state, as FNSTCW, FNSTSW and STMXCSR read it.
  std::uint16_t controlWord_ = 0;
  std::uint16_t statusWord_ = 0;
  std::uint32_t mxcsr_ = 0;
  bool outermost_ = false;
};

// A call from the logic out to the window (or anything else not the
// calculator's) while the calculator's state holds: the window's code may
// change the state, so it is set again when the call returns. Outside every
// CalculatorFloatState (a handler called straight, as the unit tests do) it
// does nothing.
class LeavingCalculator {
 public:
  LeavingCalculator() noexcept : wasInside_(float_state_detail::tInside) {
    float_state_detail::tInside = false;
  }
  ~LeavingCalculator() {
    if (!wasInside_) return;
    float_state_detail::tInside = true;
    if (!float_state_detail::StateHolds()) float_state_detail::SetState();
  }
  LeavingCalculator(const LeavingCalculator&) = delete;
  LeavingCalculator& operator=(const LeavingCalculator&) = delete;

 private:
  bool wasInside_;
};

static_assert(CalculatorFloatState::kX87ControlWord == 0x037F &&
                  CalculatorFloatState::kMxcsr == 0x1F80 &&
                  CalculatorFloatState::kMxcsrFlags == 0x3F,
              "float_state_detail::StateHolds compares with these");
