/*
 * Runs a real stage without hardware. A do-nothing device stands in for system, fonts, sound and
 * network, the library is read from files written into a temporary folder, and time moves when a
 * test advances the manual clock. Loading must come before anything that uses the stage, which is
 * empty until then.
 */
#include "StageTest.h"

#include <fstream>

#include "runtime/device/Audio.h"
#include "runtime/device/Online.h"
#include "runtime/device/System.h"
#include "runtime/device/Typefaces.h"

namespace tolvane {

struct StageTest::BareDevice final : System, Typefaces, Audio, Online {
  const DeviceInfo& info() const override { return deviceInfo; }
  void keepScreenAwake(bool) override {}
  void useAmbientAudio() override {}
  void openInBrowser(std::string_view) override {}
  void releaseTextures() override {}
  void exit(int) override {}

  // The same advance for all characters makes layouts countable by hand: at size 10 a width of 50
  // holds five.
  double advance(Face, char32_t) const override { return 1; }
  bool has(Face, char32_t) const override { return true; }

  std::unique_ptr<Playback> play(std::string_view, std::chrono::milliseconds, double,
                                 std::function<void()>) override {
    // The callback is dropped uncalled, so a test cannot wait for a sound to end.
    return nullptr;
  }
  void stopAll() override {}

  // These return references or start services that no test here needs, so a call ends the run at
  // once.
  Http& http() override { std::abort(); }
  std::unique_ptr<WebView> makeWebView(Stage&, WebView::Events) override { std::abort(); }
  AdExtension& ads() override { std::abort(); }
  RemoteNotifications& notifications() override { std::abort(); }
  ShareSheet& shareSheet() override { std::abort(); }

  DeviceInfo deviceInfo;
};

StageTest::StageTest() : device_(std::make_unique<BareDevice>()) {
  // The folders must exist first, since an ofstream creates a file but no directories.
  for (const char* part : {"art", "clips"}) create_directories(folder_.path() / part);
  std::ofstream(folder_.path() / "art/pictures.tsv") << "dot -10 -10 20 20 a\ntile 0 0 100 100 b\n";
}

// Defined here, where BareDevice is complete; the header only declares it, and unique_ptr cannot
// delete an incomplete type.
StageTest::~StageTest() = default;

void StageTest::load(const std::string& xml) {
  // The old stage goes before the library it was built on is replaced. References that an earlier
  // show returned end with it.
  stage.reset();
  std::ofstream(folder_.path() / "clips/test.xml") << "<library>" << xml << "</library>";
  library_.emplace(folder_.path());
  stage.emplace(Device{clock, *device_, *device_, *device_, *device_, files_}, *library_,
                Bindings{}, 1);
}

Clip& StageTest::show(const std::string& xml) {
  load(xml);
  return stage->root().addChild(stage->make("Scene"));
}

// Jumps from one wake to the next and asks again after each turn, because a turn can schedule
// more. With a wake at 60 ms, a wait of 100 ms advances 60, turns, advances 40 and turns again. A
// wake already past would give a negative step, hence the clamp to zero. Work that keeps itself
// due at or before the end would keep the loop going.
void StageTest::wait(Duration time) {
  const Duration end = clock.running() + time;
  for (auto wake = stage->nextWake(); wake && *wake <= end; wake = stage->nextWake()) {
    clock.advance(std::max(*wake - clock.running(), Duration::zero()));
    stage->turn();
  }
  clock.advance(end - clock.running());
  stage->turn();
}

void StageTest::tap(Point point) {
  stage->finger().down(point);
  stage->finger().up(point);
}

DrawList StageTest::drawn() const {
  DrawList list;
  stage->draw({0, 0, Stage::width, Stage::height}, list);
  return list;
}

}  // namespace tolvane
