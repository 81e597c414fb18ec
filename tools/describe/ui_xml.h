#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

// A window description (.ui) read with pugixml. Text that is only blanks is
// kept where it is an element's whole text (a caption of one space), and
// dropped between elements.
inline constexpr unsigned kUiParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

// Reads the description's text into document; throws std::runtime_error,
// naming the line, for text that is not well-formed XML.
void LoadUi(pugi::xml_document& document, std::string_view text);

// The element's text: its text and CDATA children, joined.
std::string ElementText(pugi::xml_node element);

// How many elements the element holds.
int ElementCount(pugi::xml_node element);
