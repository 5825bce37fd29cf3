#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/display/TextField.h"

namespace tolvane {

/// `origin` and all that is present below it, in drawing order.
std::vector<DisplayObject*> descendants(DisplayObject& origin);

/// Follows names joined by dots. "#3" is the fourth child from the bottom, named or not.
DisplayObject* follow(DisplayObject& origin, std::string_view path);
/// What `follow` takes from `origin` to an object within it.
std::string pathFrom(const Container& origin, const DisplayObject& object);

/// It and all its ancestors are visible, and its bounds meet the screen.
bool onScreen(const DisplayObject& object);
/// The text fields within `origin` that are on the screen.
std::vector<const TextField*> textsOnScreen(const DisplayObject& origin);
/// Where on the screen a touch would reach it or a child of it: its centre, if that does.
std::optional<Point> pointOf(DisplayObject& object);

}  // namespace tolvane
