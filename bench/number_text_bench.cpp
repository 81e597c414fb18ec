// Number text against the C library: FormatNumber against snprintf("%.*f")
// and TextToNumber against strtod, on the same inputs.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "bench/bench_inputs.h"
#include "core/number_text.h"

namespace {

// Draws 1,024 pairs of a value and its decimals. Both exponent limits are included and the
// mantissa stays below 10, so a largest exponent of 6 gives values just under 1e7. All draws share
// one engine: adding, removing or moving one changes every value after it.
std::vector<std::pair<double, int>> MakeMix(int smallestExponent, int largestExponent) {
  std::mt19937_64 engine(2012);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(smallestExponent, largestExponent);
  std::uniform_int_distribution<int> decimals(1, 10);
  std::uniform_int_distribution<int> wholeNumber(0, 99999);
  std::vector<std::pair<double, int>> values;
  for (int i = 0; i < 1024; ++i) {
    // A quarter whole numbers, as sums and products of typed numbers often are.
    double x =
        i % 4 == 0 ? wholeNumber(engine) : mantissa(engine) * std::pow(10.0, exponent(engine));
    // Every third value is negative, and as 3 and 4 have no common factor, whole numbers and
    // others both get signs. A whole 0 turned round becomes -0.0.
    if (i % 3 == 0) x = -x;
    values.emplace_back(x, decimals(engine));
  }
  return values;
}

}  // namespace

const std::vector<std::pair<double, int>>& FormattingMix() {
  // Made on the first call and kept, so the benchmarks share one set and the reference returned
  // stays valid.
  static const auto mix = MakeMix(-8, 30);
  return mix;
}

const std::vector<std::pair<double, int>>& EverydayMix() {
  static const auto mix = MakeMix(-4, 6);
  return mix;
}

const std::vector<std::string>& DisplayTexts() {
  // A quarter of the texts come from FormatNumber itself, so a change to its output also changes
  // what the two reading benchmarks measure.
  static const auto texts = [] {
    std::mt19937_64 engine(1205);
    std::uniform_int_distribution<int> length(1, 8);
    std::uniform_int_distribution<int> digit(0, 9);
    const auto digits = [&](int count) {
      std::string text;
      // The remainder gives digits from 1 to 9 and never 0, so a typed number has no leading zero;
      // a draw of 0 or 9 gives '1', which is therefore twice as frequent.
      for (int i = 0; i < count; ++i) text += static_cast<char>('1' + digit(engine) % 9);
      return text;
    };
    constexpr std::array<const char*, 4> kFixed = {"0", "3.1415926535897932", "22.4139963939393939",
                                                   "1e3"};
    std::vector<std::string> all;
    const auto& mix = FormattingMix();
    // Indexes the mix directly, so the count must not exceed the 1,024 entries MakeMix makes.
    for (std::size_t i = 0; i < 1024; ++i) {
      switch (i % 4) {
        case 0:  // a result on the display
          all.push_back(FormatNumber(mix[i].first, mix[i].second));
          break;
        case 1: all.push_back(digits(length(engine))); break;  // a typed whole number
        case 2: all.push_back(digits(length(engine)) + "." + digits(length(engine))); break;
        // Dividing by 4 first steps through the list: i = 3, 7, 11 and 15 take entries 0 to 3, and
        // 19 starts again at 0. With i alone the remainder would be 3 each time.
        default: all.emplace_back(kFixed[i / 4 % kFixed.size()]); break;
      }
    }
    return all;
  }();
  return texts;
}

namespace {

// The time includes making and freeing the returned string. The mix is built before the call,
// outside the timed loop.
void FormatMix(benchmark::State& state, const std::vector<std::pair<double, int>>& mix) {
  for (auto _ : state) {
    for (const auto& [x, decimals] : mix) {
      std::string text = FormatNumber(x, decimals);
      benchmark::DoNotOptimize(text.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(mix.size()));
}

void PrintMix(benchmark::State& state, const std::vector<std::pair<double, int>>& mix) {
  // Roomy enough for the longest text of the mixes: a sign, 31 digits, a point and 10 decimals are
  // 43 characters, and the terminator makes 44.
  std::array<char, 128> buffer{};
  for (auto _ : state) {
    for (const auto& [x, decimals] : mix) {
      const int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, x);
      // Both the length and the buffer are marked as used, so that the formatting cannot be
      // optimized away.
      benchmark::DoNotOptimize(length);
      benchmark::DoNotOptimize(buffer.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(mix.size()));
}

void BM_FormatNumber(benchmark::State& state) { FormatMix(state, FormattingMix()); }
// bench_main.cpp looks the figures up by these function names, so renaming a benchmark here
// silently drops its line there.
BENCHMARK(BM_FormatNumber);

// The reference: the C library's fixed notation into a buffer.
void BM_SnprintfFixed(benchmark::State& state) { PrintMix(state, FormattingMix()); }
BENCHMARK(BM_SnprintfFixed);

// Magnitudes from 1e-4 to 1e7 only, as most results are.
void BM_FormatNumberEveryday(benchmark::State& state) { FormatMix(state, EverydayMix()); }
BENCHMARK(BM_FormatNumberEveryday);

// The reference for BM_FormatNumberEveryday, on the same pairs.
void BM_SnprintfFixedEveryday(benchmark::State& state) { PrintMix(state, EverydayMix()); }
BENCHMARK(BM_SnprintfFixedEveryday);

// The same, with the text kept in a std::string as the display needs it.
void BM_SnprintfFixedToString(benchmark::State& state) {
  const auto& mix = FormattingMix();
  std::array<char, 128> buffer{};
  for (auto _ : state) {
    for (const auto& [x, decimals] : mix) {
      const int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, x);
      // snprintf returns the length the whole text needs, even when it is cut short; as every text
      // of the mix fits the buffer, that length is what was written.
      std::string text(buffer.data(), static_cast<std::size_t>(length));
      benchmark::DoNotOptimize(text.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(mix.size()));
}
BENCHMARK(BM_SnprintfFixedToString);

void BM_TextToNumber(benchmark::State& state) {
  // Fetched before the loop, so building the texts is not part of the time.
  const auto& texts = DisplayTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) {
      const Conversion conversion = TextToNumber(text);
      benchmark::DoNotOptimize(conversion);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_TextToNumber);

// The reference: the C library's reader on the same texts.
void BM_Strtod(benchmark::State& state) {
  const auto& texts = DisplayTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) {
      char* end = nullptr;
      // The end pointer is asked for and kept as well, so the reader also has to report where the
      // number stopped.
      const double value = std::strtod(text.c_str(), &end);
      benchmark::DoNotOptimize(value);
      benchmark::DoNotOptimize(end);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_Strtod);

}  // namespace
