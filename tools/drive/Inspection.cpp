/*
 * Walks the display tree to name objects, find them again and tell whether they can be seen or
 * touched. A path joins names by dots, and #n stands for the child at index n; pathFrom() writes
 * such paths and follow() reads them through step(), so the two must change together. pointOf()
 * asks the stage's finger what a touch would hit instead of judging by bounds alone.
 */
#include "drive/Inspection.h"

#include <algorithm>

#include "desktop/graphics/Viewport.h"
#include "runtime/Stage.h"
#include "runtime/core/Strings.h"

namespace tolvane {
namespace {

void gather(DisplayObject& object, std::vector<DisplayObject*>& all) {
  // A parent comes before its children. A child that is not present is skipped with all below it,
  // but the origin is taken unchecked.
  all.push_back(&object);
  if (const auto* container = dynamic_cast<Container*>(&object)) {
    for (const auto& child : container->children()) {
      if (child->present()) gather(*child, all);
    }
  }
}

void gatherTexts(const DisplayObject& object, std::vector<const TextField*>& all) {
  if (!object.visible || !object.present()) return;
  // The exact type is wanted: an object of a class derived from TextField is not collected.
  if (typeid(object) == typeid(TextField)) {
    if (onScreen(object)) all.push_back(static_cast<const TextField*>(&object));
  } else if (const auto* container = dynamic_cast<const Container*>(&object)) {
    for (const auto& child : container->children()) gatherTexts(*child, all);
  }
}

DisplayObject* step(const Container& parent, std::string_view name) {
  if (!name.starts_with('#')) return parent.find(name);
  // Counts from zero, so #2 is the third child; an index past the end, or a # without a number,
  // gives null.
  const auto index = parseNumber<std::size_t>(name.substr(1));
  return index && *index < parent.children().size() ? parent.children()[*index].get() : nullptr;
}

bool canBeTarget(const DisplayObject& object) {
  for (const Container* above = object.parent(); above; above = above->parent()) {
    // Ancestors must be Yes, while for the object itself it is enough not to be No.
    if (above->touchable != Touchable::Yes) return false;
  }
  return object.touchable != Touchable::No;
}

/// Points strewn evenly over `area`, the innermost first.
std::vector<Point> gridOver(const Rect& area) {
  constexpr double spacing = 8;
  const auto count = [](double length) {
    // An area of 100 by 20 gets 12 columns, and its 2 rows are raised to 3. The cap of 32 keeps
    // the search to 1024 points at most.
    return std::clamp(static_cast<int>(length / spacing), 3, 32);
  };
  const int columns = count(area.width);
  const int rows = count(area.height);
  std::vector<Point> points;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      points.push_back({area.left + area.width * (column + 0.5) / columns,
                        area.top + area.height * (row + 0.5) / rows});
    }
  }
  std::ranges::stable_sort(points, {}, [centre = area.centre()](Point point) {
    const Point away = point - centre;
    return away.x * away.x + away.y * away.y;
  });
  return points;
}

}  // namespace

std::vector<DisplayObject*> descendants(DisplayObject& origin) {
  std::vector<DisplayObject*> all;
  gather(origin, all);
  return all;
}

DisplayObject* follow(DisplayObject& origin, std::string_view path) {
  DisplayObject* reached = &origin;
  if (path.empty()) return reached;
  for (const std::string& name : split(path, '.')) {
    const auto* parent = dynamic_cast<Container*>(reached);
    // Once null, reached stays null for the names that follow, as casting a null pointer gives
    // null.
    reached = parent ? step(*parent, name) : nullptr;
  }
  return reached;
}

std::string pathFrom(const Container& origin, const DisplayObject& object) {
  if (&object == &origin) return "";
  const auto below = [&](const Container& parent, const std::string& name) {
    return &parent == &origin ? name : pathFrom(origin, parent) + "." + name;
  };

  // The object must lie within origin, or this climb runs off the top of the tree.
  const Container* named = object.parent();
  while (named != &origin && named->name.empty()) named = named->parent();
  // Tested by lookup, since find() may lead to another object of the same name; the index under
  // the direct parent then serves instead. A "btn" in an unnamed container inside "menu" becomes
  // "menu.btn" if menu's find() returns it.
  if (named->find(object.name) == &object) return below(*named, object.name);

  const auto& siblings = object.parent()->children();
  const auto place = std::ranges::find(siblings, &object, &std::shared_ptr<DisplayObject>::get);
  return below(*object.parent(), "#" + std::to_string(place - siblings.begin()));
}

bool onScreen(const DisplayObject& object) {
  return object.shown() && object.stageBounds().meets(visibleArea(object.stage()));
}

std::vector<const TextField*> textsOnScreen(const DisplayObject& origin) {
  std::vector<const TextField*> all;
  gatherTexts(origin, all);
  return all;
}

std::optional<Point> pointOf(DisplayObject& object) {
  if (!onScreen(object) || !canBeTarget(object)) return std::nullopt;
  const Rect screen = visibleArea(object.stage());
  const auto reaches = [&](Point point) {
    const DisplayObject* target =
        screen.contains(point) ? object.stage().finger().targetAt(point) : nullptr;
    return target && target->isWithin(object);
  };

  const Rect bounds = object.stageBounds();
  if (reaches(bounds.centre())) return bounds.centre();
  // The centre may be covered or off the screen, so points on the visible part are tried next,
  // from the middle outwards.
  for (const Point point : gridOver(bounds.intersection(screen))) {
    if (reaches(point)) return point;
  }
  // Small parts of a wide object can slip through the grid.
  for (const DisplayObject* part : descendants(object)) {
    if (const Point centre = part->stageBounds().centre(); reaches(centre)) return centre;
  }
  // Means that no tried point got through, not that none exists.
  return std::nullopt;
}

}  // namespace tolvane
