// Runs the benchmarks, then prints each figure against its reference as
// measured in this same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/elementary_functions.h"

namespace {

// Keeps the time per iteration and the items per second of every benchmark:
// the median when there are repetitions, the single run otherwise.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  // Gathers the figures for PrintRatio and PrintRate, then passes the runs on so that the usual
  // console table still appears. Runs that ended in an error leave no figure.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // The bare function name, without suffixes for repetitions, so that all runs of a benchmark
      // share one key and main can look it up.
      const std::string name = run.run_name.function_name;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      // Drops the other aggregates, such as the mean, and single runs that come after a median.
      // Runs before it are stored and then overwritten by the median.
      if (!median && (run.run_type != Run::RT_Iteration || medians_.count(name) > 0)) continue;
      if (median) medians_[name] = true;
      // The time comes in the run's own unit: 1.5 in microseconds becomes 1.5 * 1e9 / 1e6 = 1500
      // ns, so benchmarks with different units can be divided.
      nanoseconds_[name] = run.GetAdjustedRealTime() *
                           benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                           benchmark::GetTimeUnitMultiplier(run.time_unit);
      const auto items = run.counters.find("items_per_second");
      if (items != run.counters.end()) itemsPerSecond_[name] = items->second;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Prints nothing when either figure is missing, as after a filter on the command line. The
  // verdict uses the unrounded ratio: 2.004 against a target of 2 prints as 2.00x and MISSED.
  void PrintRatio(const char* what, const std::string& measured, const std::string& reference,
                  double most) const {
    if (!nanoseconds_.count(measured) || !nanoseconds_.count(reference)) return;
    const double ratio = nanoseconds_.at(measured) / nanoseconds_.at(reference);
    std::printf("%-44s %6.2fx  (target <= %.0fx: %s)\n", what, ratio, most,
                ratio <= most ? "met" : "MISSED");
  }

  // Both the rate and the target are in items per second and are divided by 1e6 only for printing.
  void PrintRate(const char* what, const std::string& measured, double least) const {
    if (!itemsPerSecond_.count(measured)) return;
    const double rate = itemsPerSecond_.at(measured);
    std::printf("%-44s %6.2f M events/s  (target >= %.0f M/s: %s)\n", what, rate / 1e6, least / 1e6,
                rate >= least ? "met" : "MISSED");
  }

 private:
  std::map<std::string, double> nanoseconds_;
  std::map<std::string, double> itemsPerSecond_;
  // Only the presence of a name counts here.
  std::map<std::string, bool> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\nAgainst the references, measured in this run:\n");
  reporter.PrintRatio("FormatNumber / snprintf(\"%.*f\")", "BM_FormatNumber", "BM_SnprintfFixed",
                      2);
  reporter.PrintRatio("FormatNumber / snprintf(\"%.*f\") to a string", "BM_FormatNumber",
                      "BM_SnprintfFixedToString", 2);
  reporter.PrintRatio("FormatNumber / snprintf, 1e-4 to 1e7", "BM_FormatNumberEveryday",
                      "BM_SnprintfFixedEveryday", 2);
  reporter.PrintRatio("TextToNumber / strtod", "BM_TextToNumber", "BM_Strtod", 2);
  reporter.PrintRate("handler events, counting view", "BM_HandlerEventsCountingView", 1e6);
  reporter.PrintRate("handler events, recording view (dropped)", "BM_HandlerEventsRecordingView",
                     1e6);
  reporter.PrintRate("handler events, through the window's bindings",
                     "BM_HandlerEventsThroughBindings", 1e6);
  // The names are put together as the registration does it, so a new row in the function table
  // gets its line here without a change.
  for (const std::string& name : ElementaryFunctionNames()) {
    const std::string what = "our " + name + " / the C library's";
    reporter.PrintRatio(what.c_str(), "BM_Ours_" + name, "BM_Library_" + name, 2);
  }
  // A missed target shows in the printed lines only; the exit status stays 0.
  return 0;
}
