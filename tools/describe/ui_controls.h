#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/described_controls.h"

// One control read from a window description, owning its texts.
using UiControl = DescribedControlOf<std::string>;

// The controls of a .ui text, the window first, then the widgets in
// document order and the menus in menu order. Throws std::runtime_error for
// a description it cannot read: malformed XML, a widget class it does not
// know, an action or menu that is named but not described.
std::vector<UiControl> ReadUiControls(std::string_view uiText);

// The kind's name as written in the generated table.
std::string_view KindName(ControlKind kind);
