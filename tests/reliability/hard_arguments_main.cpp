// undracalc-hard-arguments: scenarios of function keys at 10 decimals on
// arguments near the places where an elementary function is hardest to get
// right to the last bit, for the players of two systems to play and compare
// byte for byte.
//
//   undracalc-hard-arguments [--seed N] [--files N] [--evaluations N] --scenarios DIR
//
// Writes DIR/hard-SEED.scn for the seeds N to N + files − 1, each with
// `evaluations` function evaluations: the display set to an argument (a
// double, written exactly), then a function key, Shift and a key for an
// inverse function, or a two-operand power or logarithm.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Random = std::mt19937_64;
using Sampler = std::function<double(Random&)>;

double Uniform(Random& random, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random);
}

// center·(1 ± δ) or center ± δ with δ at a random scale from 2^-52 to 2^-4.
double Near(Random& random, double center) {
  const double delta =
      std::ldexp(Uniform(random, 0.5, 1), -std::uniform_int_distribution<int>(4, 52)(random));
  const double sign = random() & 1 ? 1 : -1;
  return center == 0 ? sign * delta : center * (1 + sign * delta);
}

// m·2^e with e uniform in [low, high], of either sign.
double Spread(Random& random, int low, int high, bool both_signs = true) {
  const double x =
      std::ldexp(Uniform(random, 1, 2), std::uniform_int_distribution<int>(low, high)(random));
  return both_signs && (random() & 1) ? -x : x;
}

// Near a whole multiple k of a step, k up to `most`.
double NearMultiple(Random& random, double step, int most) {
  const int k = std::uniform_int_distribution<int>(-most, most)(random);
  return Near(random, k * step);
}

// A key and the samplers of its hard spots, each drawn as often.
struct FunctionKey {
  std::vector<std::string> lines;  // the key's events after the argument
  std::vector<Sampler> samplers;
};

const std::vector<FunctionKey>& Keys() {
  constexpr double kHalfPi = std::numbers::pi / 2;
  static const std::vector<FunctionKey> keys = {
      {{"BitBtnExpXClick"},
       {[](Random& r) { return Uniform(r, -64, 64); }, [](Random& r) { return Spread(r, -40, 5); },
        [](Random& r) { return Near(r, std::log(1e28)); },
        [](Random& r) { return Near(r, std::round(Uniform(r, -60, 60))); }}},
      {{"BitBtn10XClick"},
       {[](Random& r) { return Uniform(r, -30, 28); },
        [](Random& r) { return Near(r, std::round(Uniform(r, -30, 28))); }}},
      {{"BitBtnLnXClick"},
       {[](Random& r) { return Spread(r, -1022, 1023, false); },
        [](Random& r) { return Near(r, 1); }}},
      {{"BitBtnLgXClick"},
       {[](Random& r) { return Spread(r, -1022, 1023, false); },
        [](Random& r) { return Near(r, std::pow(10, std::round(Uniform(r, -20, 20)))); }}},
      {{"BitBtnLbXClick"},
       {[](Random& r) { return Spread(r, -1022, 1023, false); },
        [](Random& r) {
          return Near(r, std::ldexp(1, std::uniform_int_distribution<int>(-60, 60)(r)));
        }}},
      {{"BitBtnSinClick"},
       {[](Random& r) { return NearMultiple(r, kHalfPi, 20000); },
        [](Random& r) { return Spread(r, -30, 40); }}},
      {{"BitBtnCosClick"},
       {[](Random& r) { return NearMultiple(r, kHalfPi, 20000); },
        [](Random& r) { return Spread(r, -30, 40); }}},
      {{"BitBtnTgClick"},
       {[](Random& r) { return NearMultiple(r, kHalfPi, 20000); },
        [](Random& r) { return Spread(r, -30, 40); }}},
      {{"BitBtnCtgClick"}, {[](Random& r) { return NearMultiple(r, kHalfPi, 20000); }}},
      {{"BitBtnSecClick"}, {[](Random& r) { return NearMultiple(r, kHalfPi, 2000); }}},
      {{"BitBtnCosecClick"}, {[](Random& r) { return NearMultiple(r, kHalfPi, 2000); }}},
      {{"BitBtnShiftClick", "BitBtnSinClick"},
       {[](Random& r) { return Near(r, r() & 1 ? 1 : -1); },
        [](Random& r) { return Uniform(r, -1, 1); }}},
      {{"BitBtnShiftClick", "BitBtnCosClick"},
       {[](Random& r) { return Near(r, r() & 1 ? 1 : -1); },
        [](Random& r) { return Uniform(r, -1, 1); }}},
      {{"BitBtnShiftClick", "BitBtnTgClick"}, {[](Random& r) { return Spread(r, -40, 60); }}},
      {{"BitBtnShClick"},
       {[](Random& r) { return Uniform(r, -66, 66); },
        [](Random& r) { return Spread(r, -40, 5); }}},
      {{"BitBtnChClick"},
       {[](Random& r) { return Uniform(r, -66, 66); },
        [](Random& r) { return Spread(r, -40, 5); }}},
      {{"BitBtnThClick"},
       {[](Random& r) { return Uniform(r, -23, 23); },
        [](Random& r) { return Spread(r, -40, 4); }}},
      {{"BitBtnCthClick"}, {[](Random& r) { return Spread(r, -40, 4); }}},
      {{"BitBtnSechClick"}, {[](Random& r) { return Uniform(r, -40, 40); }}},
      {{"BitBtnCschClick"}, {[](Random& r) { return Spread(r, -40, 5); }}},
      {{"BitBtnShiftClick", "BitBtnShClick"}, {[](Random& r) { return Spread(r, -40, 90); }}},
      {{"BitBtnShiftClick", "BitBtnChClick"},
       {[](Random& r) { return 1 + std::fabs(Near(r, 0)); },
        [](Random& r) { return Spread(r, 0, 90, false); }}},
      {{"BitBtnShiftClick", "BitBtnThClick"},
       {[](Random& r) { return Near(r, r() & 1 ? 1 : -1); },
        [](Random& r) { return Uniform(r, -1, 1); }}},
  };
  return keys;
}

// x^y: a base near 1 with a large exponent, or anything within the bound.
void WritePower(Random& random, std::ostream& out) {
  const bool nearOne = random() & 1;
  const double base = nearOne ? 1 + std::fabs(Near(random, 0)) : Uniform(random, 0.01, 100);
  const double exponent = nearOne ? Uniform(random, -1000, 1000) : Uniform(random, -14, 14);
  char line[64];
  std::snprintf(line, sizeof line, "set EditIndication %.17g\nBitBtnXpowerYClick\n", base);
  out << line;
  std::snprintf(line, sizeof line, "set EditIndication %.17g\nBitBtnEqualClick\n", exponent);
  out << line;
}

void WriteScenario(std::uint64_t seed, int evaluations, std::ostream& out) {
  Random random(seed);
  out << "MenuIMathExactness10Click\n";
  const auto& keys = Keys();
  for (int n = 0; n < evaluations; ++n) {
    const std::size_t choice = random() % (keys.size() + 1);
    if (choice == keys.size()) {
      WritePower(random, out);
      continue;
    }
    const FunctionKey& key = keys[choice];
    const double x = key.samplers[random() % key.samplers.size()](random);
    char line[64];
    std::snprintf(line, sizeof line, "set EditIndication %.17g\n", x);
    out << line;
    for (const std::string& event : key.lines) out << event << "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = 1;
  long files = 20;
  int evaluations = 5000;
  std::string directory;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    if (name == "--seed")
      seed = std::strtoull(argv[i + 1], nullptr, 10);
    else if (name == "--files")
      files = std::atol(argv[i + 1]);
    else if (name == "--evaluations")
      evaluations = std::atoi(argv[i + 1]);
    else if (name == "--scenarios")
      directory = argv[i + 1];
    else {
      std::cerr << "unknown option " << name << "\n";
      return 2;
    }
  }
  if (directory.empty()) {
    std::cerr << "usage: undracalc-hard-arguments [--seed N] [--files N] [--evaluations N] "
                 "--scenarios DIR\n";
    return 2;
  }
  std::filesystem::create_directories(directory);
  for (long f = 0; f < files; ++f) {
    std::ofstream out(std::filesystem::path(directory) /
                      ("hard-" + std::to_string(seed + f) + ".scn"));
    WriteScenario(seed + f, evaluations, out);
  }
  return 0;
}
