// undracalc-walk: random event walks over the calculator's logic.
//
//   undracalc-walk [--seed N] [--walks N] [--events N] [--scenarios DIR] [--foreign-state]
//
// With --scenarios, each walk is only written, as the replay scenario
// DIR/walk-SEED.scn, for players on other systems to play and compare.
//
// Walk w plays `events` random events with the seed N + w, each walk in a
// fresh scratch folder, and checks the calculator's invariants after every
// event. On the first broken invariant it prints the walk's seed, shrinks the
// walk to a short replay scenario, prints that scenario and what
// undracalc-replay observes when playing it, and exits with 1.
//
// With --foreign-state, a foreign floating-point state is set before every
// event of the walk (tests/support/foreign_float_state.h), and each walk is
// played once more as a scenario, clean and then with a view whose every
// callback changes the state: the two must print the same bytes.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/process_rules.h"
#include "tests/reliability/event_walk.h"
#include "tests/support/foreign_float_state.h"
#include "tools/scenario_player.h"

namespace {

struct Options {
  std::uint64_t seed = 1;
  std::uint64_t walks = 100;
  std::uint64_t events = 2000;
  std::string scenarios;
  bool foreignState = false;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; i += 2) {
    const std::string_view name = argv[i];
    if (name == "--foreign-state") {
      options.foreignState = true;
      --i;
      continue;
    }
    if (i + 1 == argc) return false;
    if (name == "--scenarios") {
      options.scenarios = argv[i + 1];
      continue;
    }
    char* end = nullptr;
    const std::uint64_t value = std::strtoull(argv[i + 1], &end, 10);
    if (*end != '\0') return false;
    if (name == "--seed") {
      options.seed = value;
    } else if (name == "--walks") {
      options.walks = value;
    } else if (name == "--events") {
      options.events = value;
    } else {
      return false;
    }
  }
  return true;
}

void Report(std::uint64_t seed, const std::vector<Event>& events, const Failure& failure) {
  std::cout << "walk with seed " << seed << " broke an invariant at event " << failure.index + 1
            << " (" << events[failure.index].ScenarioLine() << "): " << failure.violation.kind
            << ": " << failure.violation.details << "\n";
  const std::vector<Event> shortest = Shrink(events, failure.violation.kind);
  std::string scenario;
  for (const Event& event : shortest) scenario += event.ScenarioLine() + "\n";
  if (const auto again = PlayInFreshDirectory(shortest)) {
    std::cout << "shortest walk found (" << shortest.size()
              << " events) breaks it so: " << again->violation.details << "\n";
  }
  std::cout << "--- scenario\n" << scenario << "--- undracalc-replay observes\n";
  ScratchFolder directory;
  std::istringstream in(scenario);
  PlayScenario(in, std::cout, std::cerr);
  std::cout << "---\n";
}

int WriteScenarios(const Options& options) {
  for (std::uint64_t walk = 0; walk < options.walks; ++walk) {
    const std::uint64_t seed = options.seed + walk;
    RandomChooser chooser(seed);
    const auto path =
        std::filesystem::path(options.scenarios) / ("walk-" + std::to_string(seed) + ".scn");
    std::ofstream file(path, std::ios::binary);
    for (std::uint64_t i = 0; i < options.events; ++i)
      file << MakeEvent(chooser).ScenarioLine() << '\n';
    if (!file.flush()) {
      std::cerr << "cannot write " << path.string() << "\n";
      return 1;
    }
  }
  return 0;
}

// What the player prints for a scenario in a fresh folder.
std::string Played(const std::string& scenario, const RecordingViewMaker& makeView = {}) {
  ScratchFolder directory;
  std::istringstream in(scenario);
  std::ostringstream out;
  PlayScenario(in, out, out, makeView);
  return out.str();
}

// The walk as a scenario, played clean and with the state changed before it
// and inside every callback of the view; the first line that differs.
std::optional<std::string> DiffersInAForeignState(std::uint64_t seed,
                                                  const std::vector<Event>& events) {
  std::string scenario;
  for (const Event& event : events) scenario += event.ScenarioLine() + "\n";
  SetCalculatorsFloatState();
  const std::string clean = Played(scenario);
  const std::size_t first = seed % kForeignFloatStates.size();
  SetFloatState(kForeignFloatStates[first]);
  const std::string foreign = Played(
      scenario, [first](std::ostream& out) { return ForeignStateView::Make(out, first + 1); });
  SetCalculatorsFloatState();
  if (foreign == clean) return std::nullopt;
  std::istringstream cleanLines(clean), foreignLines(foreign);
  std::string a, b;
  for (int line = 1;; ++line) {
    const bool moreClean = static_cast<bool>(std::getline(cleanLines, a));
    const bool moreForeign = static_cast<bool>(std::getline(foreignLines, b));
    if (a != b || moreClean != moreForeign) {
      return "observation " + std::to_string(line) + ": clean '" + a + "', foreign '" + b + "'";
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  ApplyProcessRules();
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << "usage: undracalc-walk [--seed N] [--walks N] [--events N] [--scenarios DIR] "
                 "[--foreign-state]\n";
    return 2;
  }
  if (!options.scenarios.empty()) return WriteScenarios(options);
  const auto started = std::chrono::steady_clock::now();
  CheckedCalculator::Tally seen;
  for (std::uint64_t walk = 0; walk < options.walks; ++walk) {
    const std::uint64_t seed = options.seed + walk;
    RandomChooser chooser(seed);
    std::vector<Event> events;
    events.reserve(options.events);
    ScratchFolder directory;
    CheckedCalculator calculator;
    for (std::uint64_t i = 0; i < options.events; ++i) {
      events.push_back(MakeEvent(chooser));
      if (options.foreignState) {
        SetFloatState(kForeignFloatStates[(seed + i) % kForeignFloatStates.size()]);
      }
      const auto violation = calculator.Play(events.back());
      SetCalculatorsFloatState();
      if (violation) {
        Report(seed, events, Failure{events.size() - 1, *violation});
        return 1;
      }
    }
    if (options.foreignState) {
      if (const auto difference = DiffersInAForeignState(seed, events)) {
        std::cout << "walk with seed " << seed << " printed other bytes in a foreign "
                  << "floating-point state: " << *difference << "\n";
        return 1;
      }
    }
    seen.historyLines += calculator.Seen().historyLines;
    seen.seriousErrors += calculator.Seen().seriousErrors;
    seen.loneMessages += calculator.Seen().loneMessages;
    seen.restarts += calculator.Seen().restarts;
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
  std::cout << options.walks << " walks of " << options.events << " events (seeds " << options.seed
            << " to " << options.seed + options.walks - 1 << ") kept every invariant in "
            << elapsed.count() << " s: " << seen.historyLines << " history lines, "
            << seen.seriousErrors << " serious errors, " << seen.loneMessages << " other messages, "
            << seen.restarts << " restarts\n";
  return 0;
}
