#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tolvane {

/// Adds a row to the report. `measure` is called once, and its loop runs `iterations` times.
void addRow(const std::string& name, int iterations,
            const std::function<void(benchmark::State&)>& measure);

struct Figure {
  std::string name;
  double value;
  std::string unit;
  /// The most that it may be.
  std::optional<double> limit{};
};

/// Shows figures in the row, each beside its limit, and records them as counters.
void report(benchmark::State& state, const std::vector<Figure>& figures);
/// Runs the rows that the command line asks for. False if one failed or missed a limit.
bool runRows();

using WallClock = std::chrono::steady_clock;

inline double millisecondsSince(WallClock::time_point start) {
  return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

template <class Work>
double millisecondsOf(const Work& work) {
  const auto start = WallClock::now();
  work();
  return millisecondsSince(start);
}

class Samples {
 public:
  void add(double value) { values_.push_back(value); }
  /// The value that `share` of the samples do not exceed. Throws if there are none.
  double quantile(double share) const;
  double median() const { return quantile(0.5); }
  double largest() const { return quantile(1); }

 private:
  std::vector<double> values_;
};

}  // namespace tolvane
