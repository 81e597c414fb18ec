/*
 * Answers questions about the described controls by linear search through the generated table,
 * where the first row is the window and parents are linked by name.
 */
#include "shell/described_controls.h"

const DescribedControl& DescribedWindow() { return DescribedControls().front(); }

const DescribedControl* FindDescribedControl(std::string_view name) {
  for (const DescribedControl& control : DescribedControls()) {
    if (control.name == name) return &control;
  }
  return nullptr;
}

const DescribedControl* PageOf(std::string_view name) {
  const DescribedControl* control = FindDescribedControl(name);
  if (control == nullptr) return nullptr;
  // The climb starts at the parent, so a page itself gives null; it ends once a parent's name
  // matches no row.
  for (const DescribedControl* parent = FindDescribedControl(control->parent); parent != nullptr;
       parent = FindDescribedControl(parent->parent)) {
    if (parent->kind == ControlKind::Page) return parent;
  }
  return nullptr;
}

std::optional<std::string_view> DescribedCaption(std::string_view control) {
  const DescribedControl* described = FindDescribedControl(control);
  // Pages and the window fail HasCaption, so their titles are not returned.
  if (described == nullptr || !HasCaption(described->kind)) return std::nullopt;
  return described->caption;
}

std::vector<std::string_view> ControlsWithDescribedCaptions() {
  std::vector<std::string_view> names;
  for (const DescribedControl& control : DescribedControls()) {
    if (HasCaption(control.kind)) names.push_back(control.name);
  }
  return names;
}
