#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/main_view.h"

// The edits that hold a number: the display and the seven edits of the
// problem pages. What the user types or pastes into them must be able to be
// part of a number; the texts the calculator itself sets are its own.
inline constexpr std::array<Control, 8> kNumberEdits = {Control::EditIndication,
                                                        Control::EditA1ArithmeticalProgression,
                                                        Control::EditdArithmeticalProgression,
                                                        Control::Editb1GeometricSeries,
                                                        Control::EditqGeometricSeries,
                                                        Control::EditaxxQuadratic,
                                                        Control::EditbxQuadratic,
                                                        Control::EditcQuadratic};

// The most characters such an edit takes from the user.
inline constexpr std::size_t kLongestNumberEdit = 44;

// The text a number edit holds after the user changed before into after, or
// nothing when it keeps before. Windows call it after every typed character
// and every paste.
// - Characters only taken away: the change stands.
// - One character typed: a digit, the point, the comma (read as the point) or
//   the minus sign, where the text then reads as a number.
// - A text pasted: trimmed of blanks at both ends, its commas read as
//   points, where the text then reads as a number.
// A text reads as a number when it is one or the start of one ("-", "0.").
// Either way the text stays within kLongestNumberEdit characters.
std::optional<std::string> EditedNumberText(std::string_view before, std::string_view after);
