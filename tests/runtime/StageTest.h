#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Stage.h"
#include "runtime/assets/Library.h"
#include "runtime/device/Clock.h"
#include "runtime/storage/MemoryFiles.h"
#include "scratch/TemporaryFolder.h"

namespace tolvane {

/// A stage on a bare device, with a library of the test's own. It has the pictures `dot`
/// (20 × 20, centred) and `tile` (100 × 100), and every character is as wide as it is high.
class StageTest : public testing::Test {
 public:
  StageTest();
  ~StageTest() override;

 protected:
  /// `xml` becomes the inside of `clips/test.xml`, from its first line.
  void load(const std::string& xml);
  /// Loads `xml` and puts its symbol `Scene` on the stage.
  Clip& show(const std::string& xml);
  void wait(Duration time);
  void tap(Point point);
  DrawList drawn() const;
  std::function<void()> note(const std::string& entry) {
    return [this, entry] { log.push_back(entry); };
  }

  std::vector<std::string> log;
  ManualClock clock;

 private:
  struct BareDevice;
  std::unique_ptr<BareDevice> device_;
  MemoryFiles files_{clock};
  TemporaryFolder folder_;
  std::optional<Library> library_;

 protected:
  std::optional<Stage> stage;
};

}  // namespace tolvane
