#pragma once

#include <array>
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
// one it only checks that the state still holds, which costs two stores and
// a comparison.
class CalculatorFloatState {
 public:
  CalculatorFloatState() noexcept;
  ~CalculatorFloatState();
  CalculatorFloatState(const CalculatorFloatState&) = delete;
  CalculatorFloatState& operator=(const CalculatorFloatState&) = delete;

  // The x87 control word and the MXCSR of that state; an MXCSR's exception
  // flags (its low six bits) are no part of it.
  static constexpr std::uint16_t kX87ControlWord = 0x037F;
  static constexpr std::uint32_t kMxcsr = 0x1F80;
  static constexpr std::uint32_t kMxcsrFlags = 0x3F;

 private:
  // The x87 environment as FNSTENV stores it, and the MXCSR.
  struct Saved {
    std::array<std::uint32_t, 7> x87;
    std::uint32_t mxcsr;
  };
  Saved caller_{};
  bool outermost_ = false;
};

// A call from the logic out to the window (or anything else not the
// calculator's) while the calculator's state holds: the window's code may
// change the state, so it is set again when the call returns. Outside every
// CalculatorFloatState (a handler called straight, as the unit tests do) it
// does nothing.
class LeavingCalculator {
 public:
  LeavingCalculator() noexcept;
  ~LeavingCalculator();
  LeavingCalculator(const LeavingCalculator&) = delete;
  LeavingCalculator& operator=(const LeavingCalculator&) = delete;

 private:
  bool wasInside_;
};
