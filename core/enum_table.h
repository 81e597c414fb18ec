#pragma once

#include <cstddef>

// Whether a table of (enumerator, value) pairs lists every enumerator in
// order from 0, so that an enumerator indexes its own row.
template <class Table>
constexpr bool FollowsEnumOrder(const Table& table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (static_cast<std::size_t>(table[i].first) != i) return false;
  }
  return true;
}
