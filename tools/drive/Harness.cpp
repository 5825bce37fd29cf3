/*
 * Runs the game on a hand-moved clock, with a silent speaker and a phone whose network works only
 * when settling. stepToward() drives it all: it moves the clock to the next due moment, polls the
 * phone and gives the stage a turn, and wait() and waitUntil() repeat it. Touches go straight to
 * the stage's finger between steps. Phone, speaker, clock and offscreen renderer belong to the
 * harness and outlast a restart, which replaces the game alone.
 */
#include "drive/Harness.h"

#include "desktop/Folders.h"
#include "desktop/graphics/Offscreen.h"
#include "desktop/graphics/Viewport.h"
#include "runtime/assets/Library.h"
#include "runtime/display/TextField.h"
#include "shell/Main.h"

namespace tolvane {

const Library& sharedLibrary() {
  static const Library library(findAssets());
  return library;
}

Harness::Harness(Launch launch)
    : options_(std::move(launch.options)),
      seed_(launch.seed),
      scenes_(std::move(launch.scenes)),
      online_(launch.online),
      clock_(launch.now),
      speaker_(sharedLibrary().folder(), clock_),
      phone_(phoneSetup(options_, sharedLibrary().folder()), clock_, speaker_) {
  // Set before the game exists, so that it already holds for requests made while the game starts.
  phone_.online().workOnlyWhenSettling();
  start();
}

// Defined here because Offscreen is incomplete in the header, where unique_ptr could not delete
// it.
Harness::~Harness() = default;

void Harness::start() {
  game_.emplace(phone_.device(online_), sharedLibrary(), seed_, options_, scenes_);
}

void Harness::restart(Ending ending, std::chrono::milliseconds away) {
  if (ending == Ending::Quit) quit();
  // The old game goes before the clock jumps, so it never sees the time away; the new one starts
  // at the later time, with the same seed.
  game_.reset();
  jump(away);
  start();
}

// These listen to the phone and the speaker, not to the game, so they carry on across restarts.
// The texture listener has nothing to release until the first shot has made screen_.
Listeners Harness::listenToPhone() {
  Listeners listeners;
  listeners += speaker_.started.listen([this](std::string_view symbol, double volume) {
    events_.push_back({Event::Kind::Sound, std::string(symbol), volume});
  });
  listeners += phone_.system().browserOpened.listen([this](const std::string& url) {
    events_.push_back({Event::Kind::Browser, url});
  });
  listeners += phone_.online().http().requested.listen([this](const std::string& url) {
    events_.push_back({Event::Kind::Request, url});
  });
  listeners += phone_.system().texturesReleased.listen([this] {
    if (screen_) screen_->renderer().releaseTextures();
  });
  return listeners;
}

void Harness::wait(Duration time) {
  const Duration end = clock_.running() + time;
  while (stepToward(end)) {
  }
}

bool Harness::waitUntil(const std::function<bool()>& done, Duration limit) {
  const Duration end = clock_.running() + limit;
  while (!done()) {
    if (!stepToward(end)) return done();
  }
  return true;
}

// With 100 ms to go and a timer due in 40, the first step moves 40 ms; if the next is due at 140,
// the second stops at 100 and the third gives false. What is due exactly at the end still runs.
// Late work runs without moving the clock, as max() keeps the advance from being negative.
bool Harness::stepToward(Duration end) {
  const std::optional<Duration> due = earliest(stage().nextWake(), phone_.nextPoll());
  const Duration now = clock_.running();
  if (now >= end && (!due || *due > end)) return false;
  clock_.advance(std::max(*earliest(due, end), now) - now);
  phone_.poll();
  stage().turn();
  stepped.emit();
  return true;
}

void Harness::down(Point point) {
  ++touches_;
  stage().finger().down(point);
}

void Harness::tap(Point point) {
  down(point);
  up(point);
}

void Harness::tap(DisplayObject& object) {
  const std::optional<Point> point = tolvane::pointOf(object);
  if (!point) throw std::runtime_error("no touch would reach '" + pathOf(object) + "'");
  tap(*point);
}

DisplayObject* Harness::lookUp(std::string_view path) {
  if (path.starts_with('/')) return follow(main(), path.substr(1));
  return game_->scene() ? follow(*game_->scene(), path) : nullptr;
}

void Harness::reportMissing(std::string_view path) {
  const DisplayObject* found = lookUp(path);
  throw std::runtime_error(found ? "'" + std::string(path) + "' is a " + found->className()
                                 : "there is no '" + std::string(path) + "'");
}

std::vector<DisplayObject*> Harness::every(std::string_view className) {
  std::vector<DisplayObject*> all = descendants(stage().root());
  std::erase_if(all, [&](const DisplayObject* object) { return object->className() != className; });
  return all;
}

std::vector<DisplayObject*> Harness::targets() {
  std::vector<DisplayObject*> all = descendants(stage().root());
  std::erase_if(all, [](DisplayObject* object) {
    return !object->listensForTouch() || !tolvane::pointOf(*object);
  });
  return all;
}

std::string Harness::pathOf(const DisplayObject& object) {
  const Container* scene = game_->scene();
  // The scene itself is left out, as its path from itself would be empty; it is named from main()
  // instead. An object outside main() yields just its name, which is no path for lookUp().
  if (scene && &object != scene && object.isWithin(*scene)) return pathFrom(*scene, object);
  return object.isWithin(main()) ? "/" + pathFrom(main(), object) : object.name;
}

std::string Harness::text(std::string_view path) {
  return find<TextField>(path).text();
}

std::vector<std::string> Harness::sounds() {
  std::vector<std::string> symbols;
  // Takes the whole list, so browser and request events gathered since the last call are dropped.
  for (const Event& event : events()) {
    if (event.kind == Event::Kind::Sound) symbols.push_back(event.subject);
  }
  return symbols;
}

Bitmap Harness::shot() {
  if (!screen_) {
    screen_ = std::make_unique<Offscreen>(options_.model.screenWidth, options_.model.screenHeight,
                                          phone_.fonts());
  }
  Renderer& renderer = screen_->renderer();
  DrawList list;
  // Draws the stage as the last step or touch left it, as no turn is run here.
  stage().draw(visibleArea(stage()), list);
  renderer.draw(list, fitInto(stage().view(), renderer.surface()));
  return renderer.read();
}

std::size_t Harness::textureBytes() const {
  return screen_ ? screen_->renderer().textureBytes() : 0;
}

}  // namespace tolvane
