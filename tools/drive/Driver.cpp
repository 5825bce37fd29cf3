/*
 * Carries out text commands on a Harness and answers in JSON. answer() looks up the first word of
 * a line in a table of functions and hands the remaining words to the one it finds; what that
 * returns is merged into the reply, and a thrown exception becomes the reply's error. The commands
 * read their arguments in full before they act, so a malformed line changes nothing. drive()
 * repeats this until the game exits or a stream ends.
 */
#include "drive/Driver.h"

#include <cmath>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>

#include "drive/Arguments.h"
#include "drive/Harness.h"
#include "drive/SaveJson.h"
#include "runtime/display/TextField.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

using Json = nlohmann::ordered_json;

constexpr double secondsInYear = 365 * 24 * 3600;
// The two limits are the same number in different units: 31,536,000,000 ms is one year of waiting,
// while as many seconds are a thousand years of jumping. That jump is about 3.2e13 ms, well within
// 64 bits.
constexpr double longestWaitMs = 1000 * secondsInYear;
constexpr double longestJumpSeconds = 1000 * secondsInYear;

Json describe(Harness& harness, DisplayObject& object) {
  const Rect bounds = object.stageBounds();
  const std::optional<Point> point = pointOf(object);
  Json json{{"path", harness.pathOf(object)},
            {"class", object.className()},
            {"x", object.x},
            {"y", object.y},
            {"alpha", object.alpha},
            {"bounds", {bounds.left, bounds.top, bounds.width, bounds.height}},
            {"shown", onScreen(object)},
            {"point", point ? Json{point->x, point->y} : Json()}};
  if (const auto* clip = dynamic_cast<Clip*>(&object)) {
    json["frame"] = clip->currentFrame();
    json["playing"] = clip->isPlaying();
  }
  if (const auto* field = dynamic_cast<TextField*>(&object)) json["text"] = field->text();
  return json;
}

Json describe(Harness& harness, const std::vector<DisplayObject*>& objects) {
  Json list = Json::array();
  for (DisplayObject* object : objects) list.push_back(describe(harness, *object));
  return {{"objects", list}};
}

Json describe(const Event& event) {
  if (event.kind == Event::Kind::Sound) return {{"sound", event.subject}, {"volume", event.volume}};
  return {{event.kind == Event::Kind::Browser ? "browser" : "request", event.subject}};
}

Json state(Harness& harness, Arguments& arguments) {
  arguments.end();
  const Container* scene = harness.game().scene();
  return {{"scene", scene ? Json(scene->className()) : Json()},
          {"switching", harness.main().isSwitching()},
          {"frameRate", harness.stage().frameRate()},
          {"frames", harness.stage().frames()},
          {"now", harness.clock().wall().count()},
          {"suspended", harness.main().chudanFlg}};
}

Json wait(Harness& harness, Arguments& arguments) {
  const double milliseconds = arguments.number(0, longestWaitMs);
  arguments.end();
  harness.wait(fromSeconds(milliseconds / 1000));
  // The words are used up by now, so state()'s own call of end() passes.
  return state(harness, arguments);
}

Json jump(Harness& harness, Arguments& arguments) {
  const double seconds = arguments.number(-longestJumpSeconds, longestJumpSeconds);
  arguments.end();
  // Rounds to whole milliseconds: 0.0126 s is 12.6 ms and jumps 13.
  harness.jump(std::chrono::milliseconds(std::llround(seconds * 1000)));
  return {};
}

template <void (Harness::*action)(Point)>
Json touch(Harness& harness, Arguments& arguments) {
  const Point point = arguments.point();
  arguments.end();
  (harness.*action)(point);
  return {};
}

Json tap(Harness& harness, Arguments& arguments) {
  // A first word that reads as a number means a point, as in "tap 12 30"; anything else is a path,
  // taken whole with its blanks.
  if (arguments.startsWithNumber()) return touch<&Harness::tap>(harness, arguments);
  harness.tap(arguments.rest());
  return {};
}

template <void (Harness::*action)()>
Json plain(Harness& harness, Arguments& arguments) {
  // Comes before the action, so that "quit now" gives an error and leaves the game running.
  arguments.end();
  (harness.*action)();
  return {};
}

Json find(Harness& harness, Arguments& arguments) {
  return {{"object", describe(harness, harness.find<DisplayObject>(arguments.rest()))}};
}

Json every(Harness& harness, Arguments& arguments) {
  const std::string className = arguments.word();
  arguments.end();
  return describe(harness, harness.every(className));
}

Json targets(Harness& harness, Arguments& arguments) {
  arguments.end();
  return describe(harness, harness.targets());
}

Json save(Harness& harness, Arguments& arguments) {
  arguments.end();
  return {{"data", toJson(harness.main().so.object())}};
}

Json set(Harness& harness, Arguments& arguments) {
  const std::string key = arguments.word();
  MyFileObject& so = harness.main().so;
  // The value is parsed before assign() is called, so an exception from parseValue() leaves the
  // save as it was. A failed flush, however, does not take the new value back.
  so.assign({{key, parseValue(arguments.rest())}});
  if (!so.flush()) throw std::runtime_error("the key is set, but the save could not be written");
  return {};
}

Json events(Harness& harness, Arguments& arguments) {
  arguments.end();
  Json list = Json::array();
  // harness.events() empties its list, so an event is reported once.
  for (const Event& event : harness.events()) list.push_back(describe(event));
  return {{"events", list}};
}

Json shot(Harness& harness, Arguments& arguments) {
  harness.shot(arguments.rest());
  return {};
}

const std::map<std::string, Json (*)(Harness&, Arguments&)> commands{
    {"wait", wait},
    {"jump", jump},
    {"network", plain<&Harness::network>},
    {"down", touch<&Harness::down>},
    {"move", touch<&Harness::move>},
    {"up", touch<&Harness::up>},
    {"tap", tap},
    {"deactivate", plain<&Harness::deactivate>},
    {"activate", plain<&Harness::activate>},
    {"quit", plain<&Harness::quit>},
    {"state", state},
    {"find", find},
    {"every", every},
    {"targets", targets},
    {"save", save},
    {"set", set},
    {"events", events},
    {"shot", shot},
};

}  // namespace

std::string answer(Harness& harness, std::string_view line) {
  Json reply{{"ok", true}};
  try {
    Arguments arguments(line);
    const std::string name = arguments.word();
    const auto command = commands.find(name);
    if (command == commands.end()) {
      throw std::invalid_argument("there is no command '" + name + "'");
    }
    // Commands with nothing to tell return {}, which is null, and the reply stays {"ok":true}.
    if (const Json result = command->second(harness, arguments); !result.is_null()) {
      reply.update(result);
    }
  } catch (const std::exception& error) {
    reply = {{"ok", false}, {"error", error.what()}};
  }
  // Bytes that are not UTF-8 are replaced, since dump() would otherwise throw, and here outside
  // the try. Line breaks within strings are escaped, so the answer stays on one line.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void drive(Harness& harness, std::istream& input, std::ostream& output) {
  bool ended = false;
  const Subscription listener = harness.stage().exiting.listen([&ended] { ended = true; });
  // Output that nobody reads any more ends the run too.
  for (std::string line; !ended && output;) {
    // The end of the input is played as a quit, so that the game is told to exit just as by the
    // command, and the answer is still written.
    if (!std::getline(input, line)) line = "quit";
    output << answer(harness, line) << std::endl;
    if (input.fail()) return;
  }
  // Still needed when the output failed before the game was told to exit.
  if (!ended) harness.quit();
}

}  // namespace tolvane
