#pragma once

#include <optional>
#include <utility>

#include "core/extended.h"

// A guarded computation: the computation runs in extended precision and its
// result is stored as a double. It fails when an invalid operation, a division
// by zero or an overflow is raised anywhere inside it, the store included, so
// an intermediate overflow is caught even when the final value is finite.
// Underflow and inexact results are not failures.
//
// The computation is called through an opaque function pointer from a
// separate translation unit, so the optimiser can move none of its arithmetic
// across the clearing and the testing of the flags.
namespace float_guard_detail {
using Thunk = Extended (*)(void* computation);
std::optional<double> RunGuarded(Thunk thunk, void* computation);
}  // namespace float_guard_detail

template <class Computation>
std::optional<double> Guarded(Computation&& computation) {
  using Stored = std::remove_reference_t<Computation>;
  float_guard_detail::Thunk thunk = [](void* c) -> Extended {
    return static_cast<Extended>((*static_cast<Stored*>(c))());
  };
  return float_guard_detail::RunGuarded(thunk,
                                        const_cast<void*>(static_cast<const void*>(&computation)));
}
