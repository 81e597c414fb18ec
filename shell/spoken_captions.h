#pragma once

#include <string>
#include <string_view>

#include "core/main_view.h"

// What a screen reader calls a label whose caption alone says little ("Rad",
// "(10)"): "единица измерения углов: Радиан", "десятичных знаков: 10". Empty
// for a control whose name is its caption or its described name. Both
// windows give it to the label each time its caption is set.
std::string SpokenCaption(Control control, std::string_view caption);
