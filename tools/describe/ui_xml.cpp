#include "tools/describe/ui_xml.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Text that is only blanks is kept where it is an element's whole text (a
// caption of one space), and dropped between elements.
constexpr unsigned kUiParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

}  // namespace

void LoadUi(pugi::xml_document& document, std::string_view text) {
  const pugi::xml_parse_result result =
      document.load_buffer(text.data(), text.size(), kUiParseOptions, pugi::encoding_utf8);
  if (result) return;
  const auto offset =
      std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0)), text.size());
  const auto line = 1 + std::count(text.begin(), text.begin() + offset, '\n');
  throw std::runtime_error("line " + std::to_string(line) + ": " + result.description());
}

std::string ElementText(pugi::xml_node element) {
  std::string text;
  for (const pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
      text += child.value();
  }
  return text;
}

int ElementCount(pugi::xml_node element) {
  int count = 0;
  for (const pugi::xml_node child : element.children()) count += child.type() == pugi::node_element;
  return count;
}
