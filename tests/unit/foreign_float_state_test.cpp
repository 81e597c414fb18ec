// The calculator in a process whose floating-point state a foreign component
// changes (tests/support/foreign_float_state.h): before the first event and
// in the middle of key presses, every observation is the same bytes as in a
// clean process, and the foreign state is back after each entry.
#include "tests/support/foreign_float_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/float_state.h"
#include "core/handler_table.h"
#include "shell/window_bindings.h"
#include "tests/support/scratch_folder.h"
#include "tools/scenario_player.h"

namespace {

struct GoldenScenario {
  std::string name;
  std::string text;
  std::optional<std::string> settings;  // NAME.dat, played as settings.dat
};

std::string FileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Read once, before any test moves into a scratch folder.
const std::vector<GoldenScenario>& GoldenScenarios() {
  static const std::vector<GoldenScenario> scenarios = [] {
    std::vector<GoldenScenario> read;
    const auto folder = std::filesystem::absolute(UNDRACALC_SCENARIOS_DIR);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() != ".scn") continue;
      GoldenScenario scenario{entry.path().stem().string(), FileText(entry.path()), {}};
      auto settings = entry.path();
      if (std::filesystem::exists(settings.replace_extension(".dat"))) {
        scenario.settings = FileText(settings);
      }
      read.push_back(std::move(scenario));
    }
    std::sort(read.begin(), read.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    return read;
  }();
  return scenarios;
}

// What the player prints for a scenario played in a fresh folder.
std::string Played(const GoldenScenario& scenario, const RecordingViewMaker& makeView = {}) {
  ScratchFolder folder;
  if (scenario.settings) std::ofstream("settings.dat", std::ios::binary) << *scenario.settings;
  std::istringstream in(scenario.text);
  std::ostringstream out;
  PlayScenario(in, out, out, makeView);
  return out.str();
}

// Each scenario's observations in a clean state.
const std::vector<std::string>& CleanObservations() {
  static const std::vector<std::string> observations = [] {
    SetCalculatorsFloatState();
    std::vector<std::string> played;
    for (const GoldenScenario& scenario : GoldenScenarios()) played.push_back(Played(scenario));
    return played;
  }();
  return observations;
}

// The control part of a state: what an entry must give back whatever the
// code between entries did to the flags.
FloatState Controls(FloatState state) {
  state.mxcsr &= ~CalculatorFloatState::kMxcsrFlags;
  state.x87Flags = 0;
  return state;
}

TEST(ForeignFloatState, GoldenScenariosPlayTheSameAfterTheStateWasChangedBeforeTheirFirstLine) {
  ASSERT_GT(GoldenScenarios().size(), 20U);
  const auto& clean = CleanObservations();
  for (const ForeignFloatState& state : kForeignFloatStates) {
    std::vector<std::string> differing;
    std::vector<std::string> stateLost;
    for (std::size_t i = 0; i < GoldenScenarios().size(); ++i) {
      SetFloatState(state);
      const FloatState set = CurrentFloatState();
      const std::string observed = Played(GoldenScenarios()[i]);
      const FloatState after = CurrentFloatState();
      SetCalculatorsFloatState();
      if (observed != clean[i]) differing.push_back(GoldenScenarios()[i].name);
      if (Controls(after) != Controls(set)) {
        stateLost.push_back(GoldenScenarios()[i].name);
      }
    }
    EXPECT_TRUE(differing.empty()) << state.name << ": " << ::testing::PrintToString(differing);
    EXPECT_TRUE(stateLost.empty()) << state.name << ": the foreign state was not given back after "
                                   << ::testing::PrintToString(stateLost);
  }
}

TEST(ForeignFloatState, GoldenScenariosPlayTheSameWhenTheWindowChangesTheStateInKeyPresses) {
  const auto& clean = CleanObservations();
  // Every view callback leaves the next state, starting with each in turn.
  for (std::size_t first = 0; first < kForeignFloatStates.size(); ++first) {
    std::vector<std::string> differing;
    for (std::size_t i = 0; i < GoldenScenarios().size(); ++i) {
      SetCalculatorsFloatState();
      const std::string observed = Played(GoldenScenarios()[i], [first](std::ostream& out) {
        return ForeignStateView::Make(out, first);
      });
      SetCalculatorsFloatState();
      if (observed != clean[i]) differing.push_back(GoldenScenarios()[i].name);
    }
    EXPECT_TRUE(differing.empty()) << "starting with " << kForeignFloatStates[first].name << ": "
                                   << ::testing::PrintToString(differing);
  }
}

// Key presses as a window delivers them, through the bindings: each word a
// handler's name or characters typed one by one.
std::string PressedThroughBindings(const std::vector<std::string_view>& keys,
                                   const ForeignFloatState* foreign,
                                   std::vector<std::string>& stateLost) {
  ScratchFolder folder;
  std::ostringstream out;
  RecordingView view(out);
  TBase calculator(view);
  WindowBindings bindings(
      calculator, [&out](std::string_view text) { out << "failure: " << text << '\n'; },
      [](std::string_view) { return true; });
  const auto entered = [&](const auto& event) {
    if (foreign != nullptr) SetFloatState(*foreign);
    // As the processor keeps it (the x87 has no use for the infinity bit 0x1000).
    const FloatState set = CurrentFloatState();
    event();
    if (foreign != nullptr) {
      const FloatState after = CurrentFloatState();
      SetCalculatorsFloatState();
      // Flags included: the bindings give the caller's state back whole.
      if (after != set) {
        stateLost.emplace_back(foreign->name);
      }
    }
  };
  entered([&] { bindings.Create(); });
  for (const std::string_view word : keys) {
    const HandlerEntry* handler = FindHandler(word);
    const auto click = std::find_if(
        bindings.Clicks().begin(), bindings.Clicks().end(), [&](const ClickBinding& binding) {
          return handler != nullptr && binding.handler == handler->method;
        });
    if (click != bindings.Clicks().end()) {
      entered([&] { bindings.Click(*click); });
    } else {
      for (const char character : word) {
        char32_t key = static_cast<unsigned char>(character);
        entered([&] { bindings.KeyPress(key); });
      }
    }
    out << "display: " << view.EditText(Control::EditIndication) << '\n';
  }
  return out.str();
}

// What went wrong in one process or another: wrong digits, false refusals, a
// table read far beyond its end, an exception that killed the program.
TEST(ForeignFloatState, KeysThroughTheWindowsBindingsGiveTheSameAndTheCallersStateBack) {
  const std::vector<std::vector<std::string_view>> cases = {
      {"7", "BitBtnCosClick"},
      {"30", "BitBtnSinClick"},
      {"4867.897816751447", "BitBtnChangeMathCharacterClick", "BitBtnTgClick"},
      {"123456789+1", "BitBtnEqualClick"},
      {"1", "BitBtnCosClick", "1.4427", "BitBtnSinClick"},
      {"99999", "BitBtnChClick", "2/0", "BitBtnEqualClick"},
      {"0.5", "BitBtnShiftClick", "BitBtnSinClick", "BitBtnShiftClick", "3", "BitBtnLnXClick"},
      {"9999999999*9999999999*9999999999", "BitBtnEqualClick", "170", "BitBtnFactorialClick"},
  };
  SetCalculatorsFloatState();
  for (const auto& keys : cases) {
    std::vector<std::string> unused;
    const std::string clean = PressedThroughBindings(keys, nullptr, unused);
    for (const ForeignFloatState& state : kForeignFloatStates) {
      std::vector<std::string> stateLost;
      EXPECT_EQ(PressedThroughBindings(keys, &state, stateLost), clean)
          << state.name << ", keys " << ::testing::PrintToString(keys);
      EXPECT_TRUE(stateLost.empty()) << state.name << ": the caller's state was not given back";
    }
  }
}

constexpr FloatState kCalculators = {CalculatorFloatState::kX87ControlWord,
                                     CalculatorFloatState::kMxcsr};

// Raises the inexact flag of both units, as the caller's own arithmetic does.
void RaiseInexact() {
  volatile long double x87 = 1;
  volatile double sse = 1;
  x87 = x87 / 3;
  sse = sse / 3;
}

TEST(CalculatorFloatState, HoldsTheCalculatorsStateAndGivesTheCallersBackWithItsFlags) {
  for (const ForeignFloatState& state : kForeignFloatStates) {
    SetFloatState(state);
    RaiseInexact();
    const FloatState before = CurrentFloatState();
    FloatState inside;
    {
      const CalculatorFloatState calculatorsState;
      inside = CurrentFloatState();
      // An overflow inside must not reach the caller, whose exception may be unmasked.
      volatile long double huge = 0x1p16000L;
      huge = huge * huge;
    }
    const FloatState after = CurrentFloatState();
    SetCalculatorsFloatState();
    EXPECT_EQ(Controls(inside), kCalculators) << state.name;
    EXPECT_EQ(after, before) << state.name;
  }
}

TEST(CalculatorFloatState, NestedEntriesAndCallsOutOfTheCalculatorKeepTheirStates) {
  const ForeignFloatState& caller = kForeignFloatStates[0];
  const ForeignFloatState& window = kForeignFloatStates[5];
  SetFloatState(caller);
  {
    const CalculatorFloatState entry;
    {
      const LeavingCalculator call;
      // The window's code changes the state; an event it handles meanwhile
      // enters the calculator again and gives the window's state back.
      SetFloatState(window);
      {
        const CalculatorFloatState reentry;
        EXPECT_EQ(Controls(CurrentFloatState()), kCalculators);
      }
      EXPECT_EQ(Controls(CurrentFloatState()), Controls({window.x87ControlWord, window.mxcsr}));
    }
    EXPECT_EQ(Controls(CurrentFloatState()), kCalculators) << "after the call to the window";
    {
      const CalculatorFloatState nested;
      EXPECT_EQ(Controls(CurrentFloatState()), kCalculators);
    }
    EXPECT_EQ(Controls(CurrentFloatState()), kCalculators) << "a nested entry gives nothing back";
  }
  const FloatState after = CurrentFloatState();
  SetCalculatorsFloatState();
  EXPECT_EQ(Controls(after), Controls({caller.x87ControlWord, caller.mxcsr}));
}

}  // namespace
