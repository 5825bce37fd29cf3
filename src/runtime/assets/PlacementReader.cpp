/*
 * Turns attributes and `<key>` children into the pose, frame spans and animation tracks of a
 * `Placement`, with helpers for areas, text styles and single frames. `readPlacement` works on a
 * reader that the caller passes in and does not call `rejectUnread` on it, so the caller can go on
 * to read further attributes. A key gets a reader of its own and is checked at once. One table of
 * properties serves poses and keys, so both know the same names.
 */
#include "runtime/assets/PlacementReader.h"

#include <algorithm>
#include <array>

#include "runtime/core/Strings.h"

namespace tolvane {
namespace {

/// `scale` stands before the single axes, so that those win where both are given.
constexpr auto properties = std::to_array<std::pair<std::string_view, Property>>({
    {"x", &Pose::x},
    {"y", &Pose::y},
    {"scale", &Pose::scaleX},
    {"scale", &Pose::scaleY},
    {"scaleX", &Pose::scaleX},
    {"scaleY", &Pose::scaleY},
    {"rotation", &Pose::rotation},
    {"alpha", &Pose::alpha},
    {"glow", &Pose::glow},
});

Pose readPose(AttributeReader& attributes) {
  Pose pose;
  for (const auto& [name, property] : properties) {
    // The fallback is what the pose holds by now, so `scale=2 scaleX=3` ends as 3 across and 2
    // down.
    pose.*property = attributes.number(name, pose.*property);
  }
  if (const auto tint = attributes.color("tint")) {
    pose.tint = {tint->red / 255.0, tint->green / 255.0, tint->blue / 255.0};
  }
  pose.visible = attributes.flag("visible", true);
  pose.touchable = readTouchable(attributes);
  return pose;
}

// With a parent of 12 frames, `5` means 5 to 5, `3-8` means 3 to 8 and `5-` means 5 to 12. The
// dash separates, so an end cannot hold a minus. A last frame beyond the parent is accepted, a
// first one is not.
std::vector<Placement::Span> readSpans(AttributeReader& attributes, int parentLength) {
  std::vector<Placement::Span> spans;
  for (const std::string& word : words(attributes.text("during", ""))) {
    const auto ends = split(word, '-');
    const auto frame = [&](const std::string& end) {
      return end.empty() ? parentLength : static_cast<int>(attributes.evaluate(end));
    };
    const Placement::Span& span =
        spans.emplace_back(Placement::Span{frame(ends.front()), frame(ends.back())});
    if (ends.size() > 2 || span.first > std::min(span.last, parentLength)) {
      attributes.fail("the parent has no frames '" + word + "'");
    }
  }
  return spans;
}

// Adds a key to the track of each property that the element names, so `scale` feeds two tracks.
void readKey(const Markup& element, int parentLength, std::vector<Track>& tracks) {
  AttributeReader attributes(element);
  if (element.tag != "key") attributes.fail("only a <key> can stand here");
  if (parentLength == 1) attributes.fail("a key needs a parent with a 'length', or with 'sync'");
  const double frame = attributes.number("frame");
  const Ease ease = easeNamed(attributes.text("ease", "linear"));
  if (!ease) attributes.fail("there is no such ease");

  for (const auto& [name, property] : properties) {
    if (!attributes.has(name)) continue;
    auto track = std::ranges::find(tracks, property, &Track::property);
    if (track == tracks.end()) track = tracks.insert(track, {property, {}});
    // Keeps the keys in order of frame however they are written: 5 goes between 1 and 10. An equal
    // frame goes behind those already there, so `scaleX` follows `scale` within one key.
    const auto later = std::ranges::upper_bound(track->keys, frame, {}, &Track::Key::frame);
    track->keys.insert(later, {frame, attributes.number(name), ease});
  }
  attributes.rejectUnread();
}

}  // namespace

void readPlacement(AttributeReader& attributes, int parentLength, Placement& placement) {
  placement.name = attributes.text("name", "");
  placement.pose = readPose(attributes);
  placement.mask = attributes.text("mask", "");
  placement.during = readSpans(attributes, parentLength);
  const Markup& element = attributes.element();
  for (const Markup& child : element.children) {
    // A group may hold other children, which are passed over here; elsewhere `readKey` rejects
    // whatever is not a key.
    if (child.tag == "key" || element.tag != "group") {
      readKey(child, parentLength, placement.tracks);
    }
  }
}

// The anchor is the share of the size that lies before the origin. A width of 100 puts the left
// edge at -50 for `center`, the default, and at 0 for `corner`.
Rect readArea(AttributeReader& attributes, const std::optional<Rect>& natural) {
  const double width =
      natural ? attributes.number("width", natural->width) : attributes.number("width");
  const double height =
      natural ? attributes.number("height", natural->height) : attributes.number("height");
  const auto before = attributes.choice<double>("anchor", {{"center", 0.5}, {"corner", 0}});
  return {-width * before, -height * before, width, height};
}

TextStyle readTextStyle(AttributeReader& attributes) {
  TextStyle style;
  style.face =
      attributes.choice<Face>("font", {{"words", Face::Words}, {"numbers", Face::Numbers}});
  style.size = attributes.number("size", style.size);
  style.color = attributes.color("color").value_or(style.color);
  // Read even without an `outline`, so that the attribute counts as read and `rejectUnread` lets
  // it pass.
  const double outlineWidth = attributes.number("outlineWidth", Outline{}.width);
  if (const auto color = attributes.color("outline")) style.outline = {*color, outlineWidth};
  style.align = attributes.choice<double>("align", {{"center", 0.5}, {"left", 0}, {"right", 1}});
  style.leading = attributes.number("leading", style.leading);
  style.wrap = attributes.flag("wrap", style.wrap);
  style.shrink = attributes.flag("shrink", style.shrink);
  return style;
}

Touchable readTouchable(AttributeReader& attributes) {
  return attributes.choice<Touchable>(
      "touch",
      {{"normal", Touchable::Yes}, {"none", Touchable::No}, {"whole", Touchable::AsWhole}});
}

int readFrame(AttributeReader& attributes, int length) {
  const double frame = attributes.number("frame");
  // Compared before the conversion, so with 12 frames 12.5 fails, while 2.7 passes and becomes 2.
  if (frame < 1 || frame > length) attributes.fail("the symbol has no such frame");
  return static_cast<int>(frame);
}

}  // namespace tolvane
