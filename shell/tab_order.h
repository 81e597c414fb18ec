#pragma once

#include <string_view>
#include <vector>

// The tab stops of the progressions page or the equation page, in the order
// Tab visits them: the page's described tab stops, then every other key of
// the page in description order, so that each key can be reached and pressed
// (Space) from the keyboard. Empty for another page: its keys have letters.
std::vector<std::string_view> PageTabStops(std::string_view page);
