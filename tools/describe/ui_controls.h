#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/describe/described_controls.h"

// One control read from a window description, owning its texts; the
// generated table holds the same fields as DescribedControl.
struct UiControl {
  std::string name;
  ControlKind kind = ControlKind::Label;
  std::string parent;
  int left = 0, top = 0, width = 0, height = 0;
  std::string caption, hint, accessibleName, inverseAccessibleName, accessibleDescription;
  int fontPixelSize = 0;
  std::string fontFamily;
  std::string picture;
  int pictureSize = 0;
  int tabOrder = -1;
  unsigned flags = 0;
  int minimum = 0, maximum = 0, value = 0;
  int group = 0;
};

// The controls of a .ui text, the window first, then the widgets in
// document order and the menus in menu order. Throws std::runtime_error for
// a description it cannot read: malformed XML, a widget class it does not
// know, an action or menu that is named but not described.
std::vector<UiControl> ReadUiControls(std::string_view uiText);

// Whether a control of this kind shows a caption that the window's labels,
// keys and menus are compared by.
bool HasCaption(ControlKind kind);

// The kind's name as written in the generated table.
std::string_view KindName(ControlKind kind);
