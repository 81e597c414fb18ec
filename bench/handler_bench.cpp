// Handler events through the logic, called through the handler table as the
// window calls them: chains of two-operand operations and function keys.
#include <benchmark/benchmark.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/counting_view.h"
#include "core/handler_table.h"
#include "core/tbase.h"
#include "shell/window_bindings.h"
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

// The start-up without the settings file: the benchmark touches no file.
void StartWithoutFile(TBase& calculator) {
  calculator.SetStartValues();
  calculator.State.MathExactness = 4;
  calculator.State.UnitofAngle = 1;
}

// The cycle without its sine, for callgrind: valgrind computes the x87's
// operations at 53 bits whatever the control word says, and in that state
// the sine is a refusal (README.md).
std::vector<std::string_view> Cycle(bool withSine) {
  std::vector<std::string_view> cycle(kCycle.begin(), kCycle.end());
  if (!withSine) std::erase(cycle, "BitBtnSinClick");
  return cycle;
}

template <class View>
void RunCycles(benchmark::State& state, View& view, bool withSine = true) {
  TBase calculator(view);
  StartWithoutFile(calculator);

  std::vector<Handler> handlers;
  for (const std::string_view name : Cycle(withSine)) {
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

void HandlerEventsCountingView(benchmark::State& state, bool withSine) {
  CountingView view;
  RunCycles(state, view, withSine);
  if (view.messages != 0) state.SkipWithError("the cycle reported an error");
}
void BM_HandlerEventsCountingView(benchmark::State& state) {
  HandlerEventsCountingView(state, true);
}
BENCHMARK(BM_HandlerEventsCountingView);
void BM_HandlerEventsCountingViewNoSine(benchmark::State& state) {
  HandlerEventsCountingView(state, false);
}
BENCHMARK(BM_HandlerEventsCountingViewNoSine);

void BM_HandlerEventsRecordingView(benchmark::State& state) {
  std::ostream nowhere(nullptr);  // every observation is dropped
  RecordingView view(nowhere);
  RunCycles(state, view);
}
BENCHMARK(BM_HandlerEventsRecordingView);

// The same cycle as a window delivers it: each click through the window's
// bindings, which run the handler as every window event is run.
void HandlerEventsThroughBindings(benchmark::State& state, bool withSine) {
  CountingView view;
  TBase calculator(view);
  StartWithoutFile(calculator);
  WindowBindings bindings(
      calculator, [&view](std::string_view) { ++view.messages; },
      [](std::string_view) { return true; });
  std::vector<const ClickBinding*> clicks;
  for (const std::string_view name : Cycle(withSine)) {
    const HandlerEntry* entry = FindHandler(name);
    const ClickBinding* found = nullptr;
    for (const ClickBinding& click : bindings.Clicks()) {
      if (entry != nullptr && click.handler == entry->method) found = &click;
    }
    if (found == nullptr) {
      state.SkipWithError(("no key for " + std::string(name)).c_str());
      return;
    }
    clicks.push_back(found);
  }
  for (auto _ : state) {
    for (const ClickBinding* click : clicks) bindings.Click(*click);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(clicks.size()));
  if (view.messages != 0) state.SkipWithError("the cycle reported an error");
}
void BM_HandlerEventsThroughBindings(benchmark::State& state) {
  HandlerEventsThroughBindings(state, true);
}
BENCHMARK(BM_HandlerEventsThroughBindings);
void BM_HandlerEventsThroughBindingsNoSine(benchmark::State& state) {
  HandlerEventsThroughBindings(state, false);
}
BENCHMARK(BM_HandlerEventsThroughBindingsNoSine);

}  // namespace
