// The calculator's elementary functions (core/extended_math) against the C
// library's long double ones, each on 1,024 arguments from the range the
// keys meet most, made once from a fixed seed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bench/elementary_functions.h"
#include "core/extended_math/extended_math.h"

namespace {

struct Row {
  std::string name;
  // Plain function pointers, so that both sides pay for the same indirect call in Evaluate.
  Extended (*ours)(Extended);
  Extended (*library)(Extended);
  // The arguments: uniform in [low, high], or, when logarithmic, e^u for u
  // uniform in it.
  Extended low;
  Extended high;
  bool logarithmic = false;
};

// Built on first use, because kRegistered already needs it during static initialization. The
// lambdas pick the Extended overload of each library function and convert to plain pointers.
const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"exp", extended_math::Exp, [](Extended x) { return std::exp(x); }, -50, 50},
      {"ln", extended_math::Log, [](Extended x) { return std::log(x); }, -50, 50, true},
      {"log2", extended_math::Log2, [](Extended x) { return std::log2(x); }, -50, 50, true},
      {"sinh", extended_math::Sinh, [](Extended x) { return std::sinh(x); }, -50, 50},
      {"cosh", extended_math::Cosh, [](Extended x) { return std::cosh(x); }, -50, 50},
      {"tanh", extended_math::Tanh, [](Extended x) { return std::tanh(x); }, -5, 5},
      {"sin", extended_math::Sin, [](Extended x) { return std::sin(x); }, -10, 10},
      {"cos", extended_math::Cos, [](Extended x) { return std::cos(x); }, -10, 10},
      {"tan", extended_math::Tan, [](Extended x) { return std::tan(x); }, -10, 10},
      {"atan", extended_math::Atan, [](Extended x) { return std::atan(x); }, -10, 10},
      {"asin", extended_math::Asin, [](Extended x) { return std::asin(x); }, -1, 1},
      {"acos", extended_math::Acos, [](Extended x) { return std::acos(x); }, -1, 1},
  };
  return rows;
}

std::vector<Extended> Arguments(const Row& row) {
  // Seeded anew on each call, so every row starts from the same draws and the order of the rows
  // does not matter.
  std::mt19937_64 engine(1812);
  std::uniform_real_distribution<double> uniform(0, 1);
  std::vector<Extended> arguments;
  for (int i = 0; i < 1024; ++i) {
    // Stretches a draw from [0, 1) over the range: 0.75 on -5 to 5 gives 2.5. For the logarithms
    // the result is an exponent, so 0.5 on -50 to 50 gives e^0 = 1, and the arguments stay
    // positive from e^-50 to e^50.
    const Extended u = row.low + (row.high - row.low) * static_cast<Extended>(uniform(engine));
    arguments.push_back(row.logarithmic ? std::exp(u) : u);
  }
  return arguments;
}

// One iteration goes over all the arguments, so the time per iteration is that of 1,024 calls.
// DoNotOptimize keeps the compiler from dropping a call whose result nobody reads.
void Evaluate(benchmark::State& state, Extended (*function)(Extended),
              const std::vector<Extended>& arguments) {
  for (auto _ : state) {
    for (const Extended x : arguments) {
      Extended y = function(x);
      benchmark::DoNotOptimize(y);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(arguments.size()));
}

// The initializer runs before main, so the benchmarks are registered by the time main runs them.
// Both functions of a row get the same arguments, which makes their ratio meaningful.
const bool kRegistered = [] {
  for (const Row& row : Rows()) {
    const auto arguments = Arguments(row);
    benchmark::RegisterBenchmark(("BM_Ours_" + row.name).c_str(), Evaluate, row.ours, arguments);
    benchmark::RegisterBenchmark(("BM_Library_" + row.name).c_str(), Evaluate, row.library,
                                 arguments);
  }
  return true;
}();

}  // namespace

// In the order of the table, which is the order main prints them in.
const std::vector<std::string>& ElementaryFunctionNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const Row& row : Rows()) all.push_back(row.name);
    return all;
  }();
  return names;
}
