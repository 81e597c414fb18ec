#pragma once

// A new, empty folder of the tests' own under the system's temporary folder
// (TMPDIR on Linux, TMP on Windows), named PREFIX-N with a random N.
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

inline std::filesystem::path MakeScratchFolder(const std::string& prefix) {
  static std::mt19937_64 names{std::random_device{}()};
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path folder = base / (prefix + "-" + std::to_string(names()));
    // create_directory is false, without an error, when the name is taken.
    if (std::filesystem::create_directory(folder)) return folder;
  }
  throw std::runtime_error("cannot make a scratch folder under " + base.string());
}
