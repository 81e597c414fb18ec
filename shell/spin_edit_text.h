#pragma once

#include <optional>
#include <string_view>

// What a spin edit reads from its text, in every window: a whole number with
// an optional sign and blanks around it, brought into the limits however many
// digits it has. Any other text, the empty one included, reads as nothing,
// and the spin edit keeps its last value.
std::optional<int> SpinEditValue(std::string_view text, int minimum, int maximum);
