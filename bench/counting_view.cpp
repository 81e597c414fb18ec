/*
 * Stores and returns the edits' texts in eight slots, chosen by the control's value modulo 8.
 */
#include "bench/counting_view.h"

namespace {
// Controls whose values differ by a multiple of 8 share a slot.
std::size_t EditIndex(Control edit) { return static_cast<std::size_t>(edit) % 8; }
}  // namespace

std::string CountingView::EditText(Control edit) const { return edits_[EditIndex(edit)]; }

void CountingView::SetEditText(Control edit, std::string_view text) {
  edits_[EditIndex(edit)].assign(text);
}
