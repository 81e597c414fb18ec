#pragma once

#include <cstdint>

// The units of angle, numbered as UnitofAngle and the settings file number
// them. Any other number reads as radians.
enum AngleUnit : std::int32_t {
  kUnitRadians = 1,
  kUnitDegrees = 2,
  kUnitGrads = 3,
};
