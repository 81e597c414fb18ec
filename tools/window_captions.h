#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Captions of the window's labels, keys and menu items as its description
// gives them, before start-up changes any. The recording view starts from
// these; a window test holds the real window to the same table. The table is
// generated from app/main_window.ui by undracalc-describe-window.
std::optional<std::string_view> DescribedCaption(std::string_view control);

// The names of all controls that have a described caption.
std::vector<std::string_view> ControlsWithDescribedCaptions();
