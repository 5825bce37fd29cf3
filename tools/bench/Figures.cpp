/*
 * Turns measurements into one printed line per row and counts those that fail. A row added with
 * addRow calls report while it runs; report writes the figures into the row's label, and the
 * reporter prints that label, or the error in its place. Missed limits and exceptions go into one
 * shared counter, from which runRows takes its result.
 */
#include "Figures.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace tolvane {
namespace {

constexpr int nameWidth = 32;

// One row can add several, one for each limit it misses.
int misses = 0;

/// The usual table is about time per iteration, which no row here is.
class FigureReporter final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override {
    GetOutputStream() << context.cpu_info.num_cpus << " cores, load average";
    for (const double load : context.cpu_info.load_avg) GetOutputStream() << ' ' << load;
    GetOutputStream() << std::endl;
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      GetOutputStream() << std::left << std::setw(nameWidth) << run.run_name.function_name
                        << (run.error_occurred ? "FAILED: " + run.error_message : run.report_label)
                        << std::endl;
    }
  }
};

// Gives about three digits: 0.512, 5.12, 51.2 and 512.
int decimalsFor(double value) {
  const double size = std::abs(value);
  if (size < 1) return 3;
  if (size < 10) return 2;
  return size < 100 ? 1 : 0;
}

}  // namespace

void addRow(const std::string& name, int iterations,
            const std::function<void(benchmark::State&)>& measure) {
  // The function is copied into the row, which runs after addRow has returned. An exception ends
  // this row alone, and the others still run.
  benchmark::RegisterBenchmark(name.c_str(), [measure](benchmark::State& state) {
    try {
      measure(state);
    } catch (const std::exception& error) {
      ++misses;
      state.SkipWithError(error.what());
    }
  })->Iterations(iterations);
}

void report(benchmark::State& state, const std::vector<Figure>& figures) {
  std::ostringstream label;
  for (const char* separator = ""; const auto& [name, value, unit, limit] : figures) {
    state.counters[name] = value;
    label << std::exchange(separator, ",  ") << name << ' ' << std::fixed
          << std::setprecision(decimalsFor(value)) << value << ' ' << unit;
    if (!limit) continue;
    // A value equal to its limit meets it. A NaN, as from 0 / 0, compares false and counts as a
    // miss.
    const bool met = value <= *limit;
    misses += met ? 0 : 1;
    // Leaves the fixed notation, so that a limit of 1.5 reads "1.5" and one of 128 reads "128".
    label << std::defaultfloat << std::setprecision(4) << (met ? " [≤ " : " [MISSES ") << *limit
          << ']';
  }
  state.SetLabel(label.str());
}

bool runRows() {
  FigureReporter reporter;
  const std::size_t rows = benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.GetOutputStream() << misses << " missed or failed in " << rows << " rows\n";
  return misses == 0;
}

double Samples::quantile(double share) const {
  std::vector<double> sorted = values_;
  std::ranges::sort(sorted);
  return sorted.at(std::lround(share * (static_cast<double>(sorted.size()) - 1)));
}

}  // namespace tolvane
