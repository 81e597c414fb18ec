#pragma once

// The bytes of a settings file: little-endian doubles, one after the other.

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <vector>

using SettingsBytes = std::vector<unsigned char>;

inline SettingsBytes SettingsRecords(std::initializer_list<double> values) {
  SettingsBytes bytes;
  for (const double value : values) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<unsigned char>(bits >> (8 * i)));
  }
  return bytes;
}

inline void WriteBytes(const std::filesystem::path& path, const SettingsBytes& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// Empty for a file that cannot be read.
inline SettingsBytes ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return SettingsBytes(std::istreambuf_iterator<char>(file), {});
}
