/*
 * Builds a page's keyboard order by filtering the described controls by page, splitting them into
 * numbered stops and leftover keys, then sorting the first group and appending the second.
 */
#include "shell/tab_order.h"

#include <algorithm>
#include <array>

#include "shell/described_controls.h"

namespace {

constexpr std::array<std::string_view, 2> kPagesWithoutLetters = {"TabSheetProgression",
                                                                  "TabSheetEquation"};

bool OnPage(const DescribedControl& control, std::string_view page) {
  const DescribedControl* holder = PageOf(control.name);
  return holder != nullptr && holder->name == page;
}

}  // namespace

std::vector<std::string_view> PageTabStops(std::string_view page) {
  std::vector<const DescribedControl*> described;
  std::vector<std::string_view> keys;
  if (std::ranges::find(kPagesWithoutLetters, page) == kPagesWithoutLetters.end()) return keys;
  for (const DescribedControl& control : DescribedControls()) {
    if (!OnPage(control, page)) continue;
    // A negative tabOrder marks a control without a described stop; it is kept only when it is a
    // key.
    if (control.tabOrder >= 0) {
      described.push_back(&control);
    } else if (control.kind == ControlKind::Key) {
      keys.push_back(control.name);
    }
  }
  // This sort is not stable, so stops sharing a tabOrder have no guaranteed order between them.
  std::ranges::sort(described, {}, &DescribedControl::tabOrder);
  std::vector<std::string_view> stops;
  for (const DescribedControl* control : described) stops.push_back(control->name);
  stops.insert(stops.end(), keys.begin(), keys.end());
  return stops;
}
