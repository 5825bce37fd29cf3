#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "runtime/assets/Symbol.h"

namespace tolvane {

/// A text and the "file:line" at which it was written.
struct Written {
  std::string text;
  std::string place;
};

/// The files with one of these extensions anywhere in `folder`, in order.
std::set<std::filesystem::path> filesIn(const std::filesystem::path& folder,
                                        const std::set<std::string>& extensions);

/// What the first group of `regex` matches in the game's code.
std::vector<Written> inCode(const std::string& regex);
/// Every string literal of the game's code, as written between its quotes.
const std::vector<Written>& literals();

using PlacementVisitor = std::function<void(const Symbol& parent, const Placement& child)>;
/// Visits the children of a symbol and of all the clips and groups in it.
void visitPlacements(const Symbol& symbol, const PlacementVisitor& visit);

}  // namespace tolvane
