/*
 * Makes a randomly named folder under the system's temporary directory, enters it, and on
 * destruction goes back and deletes it.
 */
#include "tests/support/scratch_folder.h"

#include <random>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

// A name no other run is using: create_directory fails on a name taken.
fs::path MakeFreshFolder() {
  std::random_device entropy;
  std::mt19937_64 random(entropy());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path candidate =
        fs::temp_directory_path() / ("undracalc-" + std::to_string(random() % 1000000000000ULL));
    std::error_code error;
    if (fs::create_directory(candidate, error)) return candidate;
  }
  throw std::runtime_error("cannot make a scratch folder");
}

}  // namespace

// If making the folder throws, the working directory has not moved yet.
ScratchFolder::ScratchFolder() : previous_(fs::current_path()), path_(MakeFreshFolder()) {
  fs::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // Step out first: Windows will not remove a process's working directory. The error codes keep
  // the destructor from throwing.
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}
