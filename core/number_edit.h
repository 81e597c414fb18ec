#pragma once

#include <array>
#include <cstddef>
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

// A text the calculator reads as a number (TextToNumber), or the beginning of
// one that characters typed after it can still complete: "", "-", ".", "1e",
// "2.5E-". A complete text beyond the range of doubles is none: no character
// added after it brings it back.
bool CanBecomeNumber(std::string_view text);

// Where the text the user puts into a number edit goes.
enum class Insertion {
  // Where the user put it, among what the edit held.
  AtCaret,
  // In place of all the edit held: the display shows a finished number, and
  // what is typed or pasted starts a new one.
  NewNumber,
};

// The text a number edit holds after a change by the user.
struct EditedNumber {
  std::string text;
  // Characters before the caret, which stands after what was put in.
  std::size_t caret = 0;
  // Something was typed or pasted, rather than only taken away.
  bool added = false;
};

// Where the caret stands in an edit that holds the edited text, counted in
// the edit's own units as both windows' edits count them: UTF-16 code units,
// two for a character beyond U+FFFF.
std::size_t Utf16Caret(const EditedNumber& edited);

// What a number edit holds after the user changed before into after, or
// nothing when it keeps before. Windows call it after every typed character
// and every paste.
// - Characters only taken away: the change stands.
// - One character typed: itself, a comma read as the point and the minus
//   sign U+2212 as "-".
// - A text pasted: the same, trimmed of blanks at both ends; blanks between
//   groups of three digits ("12 345", "0.000 001": spaces, no-break and thin
//   spaces) are read as nothing.
// The text is taken when it can become a number and stays within
// kLongestNumberEdit characters.
std::optional<EditedNumber> EditedNumberText(std::string_view before, std::string_view after,
                                             Insertion insertion = Insertion::AtCaret);
