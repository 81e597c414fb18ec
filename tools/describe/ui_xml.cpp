#include "tools/describe/ui_xml.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "core/utf8.h"

std::string_view XmlElement::Attribute(std::string_view key) const {
  for (const auto& [attributeName, value] : attributes) {
    if (attributeName == key) return value;
  }
  return {};
}

const XmlElement* XmlElement::Child(std::string_view childName) const {
  for (const XmlElement& child : children) {
    if (child.name == childName) return &child;
  }
  return nullptr;
}

namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  XmlElement Document() {
    SkipMisc();
    if (!At("<")) Fail("no root element");
    XmlElement root = Element();
    SkipMisc();
    if (position_ != text_.size()) Fail("text after the root element");
    return root;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    const auto line = 1 + std::count(text_.begin(), text_.begin() + position_, '\n');
    throw std::runtime_error("line " + std::to_string(line) + ": " + what);
  }

  bool At(std::string_view prefix) const { return text_.substr(position_).starts_with(prefix); }

  void Expect(std::string_view prefix) {
    if (!At(prefix)) Fail("expected '" + std::string(prefix) + "'");
    position_ += prefix.size();
  }

  void SkipPast(std::string_view end) {
    const std::size_t found = text_.find(end, position_);
    if (found == std::string_view::npos) Fail("unterminated '" + std::string(end) + "'");
    position_ = found + end.size();
  }

  void SkipSpace() {
    while (position_ < text_.size() &&
           std::string_view(" \t\r\n").find(text_[position_]) != std::string_view::npos) {
      ++position_;
    }
  }

  // Space, comments and the declaration around and between elements.
  void SkipMisc() {
    for (;;) {
      SkipSpace();
      if (At("<?")) {
        SkipPast("?>");
      } else if (At("<!--")) {
        SkipPast("-->");
      } else {
        return;
      }
    }
  }

  std::string Name() {
    const std::size_t start = position_;
    while (position_ < text_.size() &&
           std::string_view(" \t\r\n/>=").find(text_[position_]) == std::string_view::npos) {
      ++position_;
    }
    if (position_ == start) Fail("expected a name");
    return std::string(text_.substr(start, position_ - start));
  }

  // Text up to the given character, with its references resolved.
  std::string Text(char end) {
    std::string out;
    while (position_ < text_.size() && text_[position_] != end) {
      if (end != '<' && text_[position_] == '<') Fail("'<' in an attribute");
      if (text_[position_] != '&') {
        out += text_[position_++];
        continue;
      }
      const std::size_t semicolon = text_.find(';', position_);
      if (semicolon == std::string_view::npos) Fail("unterminated reference");
      const std::string_view entity = text_.substr(position_ + 1, semicolon - position_ - 1);
      position_ = semicolon + 1;
      if (entity == "lt") {
        out += '<';
      } else if (entity == "gt") {
        out += '>';
      } else if (entity == "amp") {
        out += '&';
      } else if (entity == "quot") {
        out += '"';
      } else if (entity == "apos") {
        out += '\'';
      } else if (entity.starts_with('#')) {
        const bool hex = entity.size() > 1 && (entity[1] == 'x' || entity[1] == 'X');
        const std::string digits(entity.substr(hex ? 2 : 1));
        std::size_t used = 0;
        unsigned long code = 0;
        try {
          code = std::stoul(digits, &used, hex ? 16 : 10);
        } catch (const std::exception&) {
          used = 0;
        }
        if (digits.empty() || used != digits.size() || code == 0 || code > 0x10FFFF) {
          Fail("bad character reference");
        }
        out += Utf8Encode(static_cast<char32_t>(code));
      } else {
        Fail("unknown entity &" + std::string(entity) + ";");
      }
    }
    if (position_ == text_.size()) Fail("unexpected end");
    return out;
  }

  XmlElement Element() {
    if (++depth_ > 200) Fail("elements nested too deeply");
    Expect("<");
    XmlElement element;
    element.name = Name();
    for (;;) {
      SkipSpace();
      if (At("/>")) {
        position_ += 2;
        --depth_;
        return element;
      }
      if (At(">")) {
        ++position_;
        break;
      }
      std::string key = Name();
      SkipSpace();
      Expect("=");
      SkipSpace();
      if (!At("\"") && !At("'")) Fail("expected a quoted value");
      const char quote = text_[position_++];
      std::string value = Text(quote);
      ++position_;
      element.attributes.emplace_back(std::move(key), std::move(value));
    }
    for (;;) {
      element.text += Text('<');
      if (At("</")) {
        position_ += 2;
        if (Name() != element.name) Fail("mismatched end of <" + element.name + ">");
        SkipSpace();
        Expect(">");
        --depth_;
        return element;
      }
      if (At("<!--")) {
        SkipPast("-->");
      } else if (At("<![CDATA[")) {
        const std::size_t start = position_ + 9;
        SkipPast("]]>");
        element.text += text_.substr(start, position_ - 3 - start);
      } else if (At("<?")) {
        SkipPast("?>");
      } else {
        element.children.push_back(Element());
      }
    }
  }

  std::string_view text_;
  std::size_t position_ = 0;
  int depth_ = 0;
};

}  // namespace

XmlElement ParseXml(std::string_view document) { return Reader(document).Document(); }
