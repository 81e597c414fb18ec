#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The display and the edits hold UTF-8 text; their rules count characters.
inline bool IsUtf8Continuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

inline std::size_t Utf8Length(std::string_view text) {
  std::size_t length = 0;
  for (const char byte : text) length += IsUtf8Continuation(byte) ? 0 : 1;
  return length;
}

// Byte offset where the last character of a non-empty text begins.
inline std::size_t Utf8LastCharacter(std::string_view text) {
  std::size_t last = text.size() - 1;
  while (last > 0 && IsUtf8Continuation(text[last])) --last;
  return last;
}

// The UTF-8 bytes of one character.
inline std::string Utf8Encode(char32_t c) {
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}
