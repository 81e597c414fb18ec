// Whole event sequences decoded from the fuzzer's bytes, played against the
// calculator with its invariants checked after every event. The first bytes
// may also put a damaged settings file in place before the start.
//
// A broken invariant aborts with the sequence as a replay scenario.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/reliability/event_walk.h"

namespace {

// Choices read from the bytes front to back; once they run out, every choice
// is 0 and the sequence ends.
class ByteChooser : public Chooser {
 public:
  ByteChooser(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Empty() const { return size_ == 0; }

  std::uint32_t Below(std::uint32_t count) override {
    std::uint32_t value = Next();
    if (count > 256) value = value << 8 | Next();
    if (count > 65536) value = value << 16 | Next() << 8 | Next();
    return value % count;
  }

  std::string FreeText() override {
    // Now and then thousands of bytes, to reach display texts far beyond what
    // the entry keys build.
    std::size_t length = Next();
    if (Below(4) == 0) length = Below(1 << 13);
    length = std::min(length, size_);
    std::string text(reinterpret_cast<const char*>(data_), length);
    data_ += length;
    size_ -= length;
    return text;
  }

 private:
  std::uint32_t Next() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
  }

  const std::uint8_t* data_;
  std::size_t size_;
};

// The calculator works in a scratch folder of its own; the fuzzer's corpus and
// artifact paths stay relative to the folder it was started in.
class InScratchFolder {
 public:
  InScratchFolder() : home_(std::filesystem::current_path()) {
    static ScratchFolder* const folder = [this] {
      auto* made = new ScratchFolder;  // lives as long as the fuzzer
      std::filesystem::current_path(home_);
      return made;
    }();
    std::filesystem::current_path(folder->Path());
  }
  ~InScratchFolder() { std::filesystem::current_path(home_); }

 private:
  std::filesystem::path home_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const InScratchFolder inScratchFolder;
  ByteChooser chooser(data, size);
  std::filesystem::remove_all("settings.dat");
  std::string settings;
  if (chooser.Below(4) == 0) {
    const std::uint32_t length = chooser.Below(33);
    for (std::uint32_t i = 0; i < length; ++i) settings += static_cast<char>(chooser.Below(256));
    std::ofstream("settings.dat", std::ios::binary) << settings;
  }

  CheckedCalculator calculator;
  std::vector<Event> events;
  while (!chooser.Empty()) {
    events.push_back(MakeEvent(chooser));
    if (const auto violation = calculator.Play(events.back())) {
      std::fprintf(stderr, "broken invariant: %s: %s\n", violation->kind.c_str(),
                   violation->details.c_str());
      std::fprintf(stderr, "settings.dat: %s\n",
                   settings.empty() ? "none at start" : "damaged, see the input");
      std::fprintf(stderr, "--- scenario\n");
      for (const Event& event : events) std::fprintf(stderr, "%s\n", event.ScenarioLine().c_str());
      std::fprintf(stderr, "---\n");
      std::abort();
    }
  }
  return 0;
}
