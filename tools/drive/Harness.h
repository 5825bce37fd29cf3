#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Game.h"
#include "desktop/audio/SilentSpeaker.h"
#include "desktop/graphics/Bitmap.h"
#include "drive/Inspection.h"

namespace tolvane {

class Offscreen;

/// The game's assets, read once for the whole process.
const Library& sharedLibrary();

/// Something that the game has asked of the world outside.
struct Event {
  enum class Kind { Sound, Browser, Request };

  Kind kind;
  /// A sound's symbol, or an address.
  std::string subject;
  double volume = 0;

  bool operator==(const Event&) const = default;
};

struct Launch {
  /// Without a data folder the saves are kept in memory, for as long as the harness.
  Options options{};
  std::uint64_t seed = 1;
  /// The wall clock, as Unix time.
  std::chrono::milliseconds now = 1'700'000'000s;
  SceneTable scenes = gameScenes();
  /// In place of the phone's own; it must outlive the harness.
  Online* online = nullptr;
};

/// The whole game without a window or a sound device, on a clock that moves only when told. See
/// docs/driver.md for paths. What cannot be done throws, which fails a test with the reason.
/// Destroying it without `quit` is like killing the game.
class Harness {
 public:
  explicit Harness(Launch launch = {});
  ~Harness();

  Game& game() { return *game_; }
  Main& main() { return game_->main(); }
  Stage& stage() { return game_->stage(); }
  Phone& phone() { return phone_; }
  const Clock& clock() const { return clock_; }
  const std::filesystem::path& dataFolder() const { return options_.dataFolder; }

  // Time

  void wait(Duration time);
  /// Stops at the first moment at which `done` holds; false if `limit` passes without one.
  [[nodiscard]] bool waitUntil(const std::function<bool()>& done, Duration limit = 60s);
  /// Moves the wall clock alone.
  void jump(std::chrono::milliseconds time) { clock_.jump(time); }

  /// After each moment at which the game has run, across restarts.
  Signal<> stepped;

  /// Waits in real time until no request is under way, and delivers the outcomes. Nothing else
  /// lets an answer in, so that runs repeat exactly.
  void network() { phone_.online().settle(15s); }

  // Touches, which take no time

  void down(Point point);
  void move(Point point) { stage().finger().move(point); }
  void up(Point point) { stage().finger().up(point); }
  void tap(Point point);
  void tap(DisplayObject& object);
  void tap(std::string_view path) { tap(find<DisplayObject>(path)); }
  /// How often the finger has come down.
  int touches() const { return touches_; }

  // The application's life

  void deactivate() { stage().setForeground(false); }
  void activate() { stage().setForeground(true); }
  void quit() { stage().exiting.emit(); }
  enum class Ending { Quit, Killed };
  /// Ends the game and launches it again on the same saves. No reference into it stays valid.
  void restart(Ending ending = Ending::Quit, std::chrono::milliseconds away = {});

  // Looking

  /// Null when there is none.
  DisplayObject* lookUp(std::string_view path);
  template <class T = Clip>
  T& find(std::string_view path) {
    if (auto* found = dynamic_cast<T*>(lookUp(path))) return *found;
    reportMissing(path);
  }
  /// All on the display that are a `T`, in drawing order.
  template <class T>
  std::vector<T*> every() {
    std::vector<T*> all;
    for (DisplayObject* object : descendants(stage().root())) {
      if (auto* match = dynamic_cast<T*>(object)) all.push_back(match);
    }
    return all;
  }
  /// All on the display whose class is exactly `className`.
  std::vector<DisplayObject*> every(std::string_view className);
  /// All that listen for a touch and can be reached by one.
  std::vector<DisplayObject*> targets();
  std::string pathOf(const DisplayObject& object);
  bool shown(std::string_view path) { return onScreen(find<DisplayObject>(path)); }
  std::optional<Point> pointOf(std::string_view path) {
    return tolvane::pointOf(find<DisplayObject>(path));
  }
  /// Of a text field, without markup.
  std::string text(std::string_view path);

  /// Those since the last call of this or of `sounds`.
  std::vector<Event> events() { return std::exchange(events_, {}); }
  /// The symbols of the sounds among `events()`.
  std::vector<std::string> sounds();

  /// The screen as the player would see it. The first call starts OpenGL.
  Bitmap shot();
  void shot(const std::filesystem::path& png) { shot().save(png); }
  /// What the textures of the shots so far take up.
  std::size_t textureBytes() const;

 private:
  void start();
  Listeners listenToPhone();
  /// Runs to the next moment at which something is due, or else to `end`, and then gives false.
  bool stepToward(Duration end);
  [[noreturn]] void reportMissing(std::string_view path);

  Options options_;
  std::uint64_t seed_;
  SceneTable scenes_;
  Online* online_;
  ManualClock clock_;
  SilentSpeaker speaker_;
  Phone phone_;
  std::unique_ptr<Offscreen> screen_;
  std::vector<Event> events_;
  int touches_ = 0;
  /// Before the game, which is heard from as soon as it is made.
  Listeners listeners_ = listenToPhone();
  std::optional<Game> game_;
};

}  // namespace tolvane
