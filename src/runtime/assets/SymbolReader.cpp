/*
 * Turns declared markup into symbols by recursive descent. First every element is declared by
 * name, then readAll asks for each symbol, and a clip inside one asks for the symbol it shows,
 * which is built on the spot if it is not there yet. A timeline is read child by child into
 * scripts, scattered pictures or placements; a group goes back through the same timeline reading
 * as a nameless symbol owned by its parent. Placements hold plain pointers to images and symbols,
 * so those must stay where they are.
 */
#include "runtime/assets/SymbolReader.h"

#include <algorithm>

#include "runtime/assets/PlacementReader.h"
#include "runtime/assets/Scatter.h"
#include "runtime/core/Strings.h"

namespace tolvane {
namespace {

FrameScript readScript(AttributeReader& attributes, int length) {
  using Action = FrameScript::Action;
  FrameScript script{readFrame(attributes, length), attributes.text("on", ""), {}};
  for (const std::string& word : words(attributes.text("do"))) {
    script.actions.push_back(attributes.meaning<Action>(word, {{"stop", Action::Stop},
                                                               {"play", Action::Play},
                                                               {"show", Action::Show},
                                                               {"hide", Action::Hide},
                                                               {"clear", Action::Clear},
                                                               {"remove", Action::Remove}}));
  }
  return script;
}

}  // namespace

void SymbolReader::declare(const Markup& element) {
  AttributeReader attributes(element);
  // A name already taken leaves the map as it was, so `entry` is then the earlier element and the
  // message can give its place.
  const auto [entry, isNew] = declared_.emplace(attributes.text("name"), &element);
  if (!isNew) attributes.fail("'" + entry->first + "' is also at " + entry->second->place);
}

void SymbolReader::readAll() {
  // A symbol that an earlier one contains is already built when its turn comes, and is then
  // returned at once.
  for (const auto& [name, element] : declared_) symbol(name, AttributeReader(*element));
}

const Image& SymbolReader::image(const std::string& name, const AttributeReader& user) const {
  const auto found = images_.find(name);
  if (found == images_.end()) user.fail("there is no picture '" + name + "'");
  return found->second;
}

const Symbol& SymbolReader::symbol(const std::string& name, const AttributeReader& user) {
  // This must come before the lookup below, since a symbol being read already has an unfinished
  // entry in `symbols_`. If A holds B and B holds A, the list is A, B when A is asked for again.
  if (std::ranges::count(beingRead_, name) > 0) user.fail("'" + name + "' contains itself");
  if (const auto done = symbols_.find(name); done != symbols_.end()) return done->second;
  const auto declared = declared_.find(name);
  if (declared == declared_.end()) user.fail("there is no symbol '" + name + "'");

  AttributeReader attributes(*declared->second);
  // The reference is used while nested symbols add entries of their own, so the map must not move
  // its elements.
  Symbol& symbol = symbols_[name];
  // Set before the timeline is read, which takes the name as the default class and tells a group
  // by its empty name.
  symbol.name = attributes.text("name");
  beingRead_.push_back(name);
  readTimeline(attributes, symbol);
  beingRead_.pop_back();
  attributes.rejectUnread();
  return symbol;
}

void SymbolReader::readTimeline(AttributeReader& attributes, Symbol& symbol) {
  symbol.place = attributes.element().place;
  symbol.className = attributes.text("class", symbol.name);
  symbol.touchable = readTouchable(attributes);
  symbol.length = static_cast<int>(attributes.number("length", symbol.length));
  if (symbol.length < 1) attributes.fail("a symbol has at least one frame");
  for (const Markup& child : attributes.element().children) {
    // A key in a group is left out of the group's own timeline. In a named symbol it goes on to
    // readContent, which refuses the tag.
    const bool movesGroup = child.tag == "key" && symbol.name.empty();
    if (!movesGroup) readChild(child, symbol);
  }
}

void SymbolReader::readChild(const Markup& element, Symbol& parent) {
  AttributeReader attributes(element);
  if (element.tag == "script") {
    parent.scripts.push_back(readScript(attributes, parent.length));
  } else if (element.tag == "scatter") {
    readScatter(attributes, parent);
  } else {
    Placement placement{.what = readContent(attributes, parent)};
    readPlacement(attributes, parent.length, placement);
    parent.children.push_back(std::move(placement));
  }
  // Has to come last, since readContent, readPlacement and, for a group, readTimeline all take
  // attributes from this one reader.
  attributes.rejectUnread();
}

void SymbolReader::readScatter(AttributeReader& attributes, Symbol& parent) const {
  std::vector<const Image*> images;
  for (const std::string& name : words(attributes.text("src"))) {
    images.push_back(&image(name, attributes));
  }
  if (images.empty()) attributes.fail("there is nothing to scatter");
  const auto area = attributes.numbers("area", 4);
  const auto sizes = attributes.numbers("sizes", 2, "1 1");
  // The sign of the seed is dropped before the cast, because a negative double does not fit an
  // unsigned integer; -5 and 5 give the same seed.
  const Scatter scatter{.images = std::move(images),
                        .count = static_cast<int>(attributes.number("count")),
                        .area = {area[0], area[1], area[2], area[3]},
                        .seed = static_cast<std::uint64_t>(std::abs(attributes.number("seed", 1))),
                        .smallest = sizes[0],
                        .largest = sizes[1],
                        .flip = attributes.flag("flip", false)};
  scatter.addTo(parent.children);
}

decltype(Placement::what) SymbolReader::readContent(AttributeReader& attributes, Symbol& parent) {
  const Markup& element = attributes.element();
  if (element.tag == "picture") {
    const Image& source = image(attributes.text("src"), attributes);
    // Any one of the three is enough to have the area read, with the picture's own box passed
    // along; otherwise that box is used as it is.
    const bool resized =
        attributes.has("width") || attributes.has("height") || attributes.has("anchor");
    const Rect area = resized ? readArea(attributes, source.box) : source.box;
    return Placement::OfPicture{&source, area, attributes.number("slice", 0)};
  }
  if (element.tag == "tiles") {
    return Placement::OfTiles{&image(attributes.text("src"), attributes), readArea(attributes)};
  }
  if (element.tag == "box") {
    return Placement::OfBox{readArea(attributes), attributes.color("color")};
  }
  if (element.tag == "text") {
    return Placement::OfText{readArea(attributes), readTextStyle(attributes),
                             replaceAll(element.text, "\\n", "\n"), attributes.flag("html", false),
                             element.place};
  }
  if (element.tag == "clip") {
    return Placement::OfClip{&symbol(attributes.text("symbol"), attributes)};
  }
  if (element.tag != "group") attributes.fail("a symbol cannot hold a <" + element.tag + ">");

  // Each group is allocated by itself, so the pointer in its placement stays good when `groups`
  // grows.
  Symbol& group = *parent.groups.emplace_back(std::make_unique<Symbol>());
  group.synced = attributes.flag("sync", false);
  // Must precede readTimeline, which keeps this length unless the group gives its own.
  if (group.synced) group.length = parent.length;
  readTimeline(attributes, group);
  return Placement::OfClip{&group};
}

}  // namespace tolvane
