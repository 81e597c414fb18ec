#pragma once

#include <cstdint>
#include <optional>

// The units of angle, numbered as UnitofAngle and the settings file number
// them. Any other number reads as radians.
enum AngleUnit : std::int32_t {
  kUnitRadians = 1,
  kUnitDegrees = 2,
  kUnitGrads = 3,
};

// An angle that is a whole number of eighths of a turn (45 degrees, 50 grads)
// in degrees or grads: that number, counted round to 0 to 7. Nothing for any
// other angle, and for radians, where a typed number is never such a
// multiple of π.
std::optional<int> WholeEighthsOfTurn(double angle, int unit);
