// Handler events through the logic, called through the handler table as the
// window calls them: chains of two-operand operations and function keys.
#include <benchmark/benchmark.h>

#include <array>
#include <ostream>
#include <vector>

#include "bench/counting_view.h"
#include "core/handler_table.h"
#include "core/tbase.h"
#include "tools/recording_view.h"

namespace {

// 2 + 3 + 4 = (a chain), × 5 = on the result, five function keys on that,
// the change of sign and the reset key. Nothing here reports an error.
constexpr std::array<std::string_view, 20> kCycle = {"BitBtnNumber2Click",
                                                     "BitBtnAdditionClick",
                                                     "BitBtnNumber3Click",
                                                     "BitBtnAdditionClick",
                                                     "BitBtnNumber4Click",
                                                     "BitBtnEqualClick",
                                                     "BitBtnMultiplicationClick",
                                                     "BitBtnNumber5Click",
                                                     "BitBtnEqualClick",
                                                     "BitBtnSinClick",
                                                     "BitBtnToSquareClick",
                                                     "BitBtnSquareRootClick",
                                                     "BitBtnLnXClick",
                                                     "BitBtnChangeMathCharacterClick",
                                                     "BitBtnExpXClick",
                                                     "BitBtnNumber1Click",
                                                     "BitBtnNumberDecimalDigitClick",
                                                     "BitBtnNumber5Click",
                                                     "BitBtnBackSpaceClick",
                                                     "BitBtnResetAllSettingsClick"};

template <class View>
void RunCycles(benchmark::State& state, View& view) {
  TBase calculator(view);
  // The start-up without the settings file: the benchmark touches no file.
  calculator.SetStartValues();
  calculator.State.MathExactness = 4;
  calculator.State.UnitofAngle = 1;

  std::vector<Handler> handlers;
  for (const std::string_view name : kCycle) {
    const HandlerEntry* entry = FindHandler(name);
    if (entry == nullptr) {
      state.SkipWithError(("no handler " + std::string(name)).c_str());
      return;
    }
    handlers.push_back(entry->method);
  }
  for (auto _ : state) {
    for (const auto handler : handlers) (calculator.*handler)();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(handlers.size()));
}

void BM_HandlerEventsCountingView(benchmark::State& state) {
  CountingView view;
  RunCycles(state, view);
  if (view.messages != 0) state.SkipWithError("the cycle reported an error");
}
BENCHMARK(BM_HandlerEventsCountingView);

void BM_HandlerEventsRecordingView(benchmark::State& state) {
  std::ostream nowhere(nullptr);  // every observation is dropped
  RecordingView view(nowhere);
  RunCycles(state, view);
}
BENCHMARK(BM_HandlerEventsRecordingView);

}  // namespace
