#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The part of XML that a window description (.ui) uses: elements with
// attributes, text and children, the five named entities and character
// references, comments and the declaration.
struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;
  std::vector<XmlElement> children;

  // The attribute's value, or empty when it has none of that name.
  std::string_view Attribute(std::string_view key) const;
  // The first child of that name, or null.
  const XmlElement* Child(std::string_view childName) const;
};

// The document's root element; throws std::runtime_error, naming the line,
// for text that is not well-formed.
XmlElement ParseXml(std::string_view document);
