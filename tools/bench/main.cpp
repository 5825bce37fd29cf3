// Measures the game against its limits of time and memory. See docs/performance.md.

#include "Figures.h"
#include "Rows.h"

int main(int argc, char** argv) {
  using namespace tolvane;

  // First, while the heap has no room to spare that could hide growth.
  addMemoryRow();
  addFrameRows();
  addFlushRow();
  addSceneRows();
  addWindowRows();

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  return runRows() ? 0 : 1;
}
