#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

// Reads a window description's (.ui) text into document with pugixml; throws std::runtime_error,
// naming the line, for text that is not well-formed XML.
void LoadUi(pugi::xml_document& document, std::string_view text);

// The attribute's value, or empty when the element has none of that name.
inline std::string_view Attribute(pugi::xml_node element, const char* name) {
  return element.attribute(name).value();
}

// The element's text: its text and CDATA children, joined.
std::string ElementText(pugi::xml_node element);

// How many elements the element holds.
int ElementCount(pugi::xml_node element);
