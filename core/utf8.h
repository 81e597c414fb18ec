#pragma once

#include <cstddef>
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
