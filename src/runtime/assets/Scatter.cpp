#include "runtime/assets/Scatter.h"

#include <algorithm>

#include "runtime/core/Random.h"

namespace tolvane {
namespace {

constexpr int triesPerProp = 40;
/// Of so many free spots a prop takes the loneliest, which spreads props evenly but not in rows.
constexpr int spotsCompared = 4;

/// What a child covers on its first frame, in its parent's coordinates.
Rect footprint(const Placement& placement) {
  Rect own;
  if (const auto* picture = std::get_if<Placement::OfPicture>(&placement.what)) own = picture->area;
  if (const auto* tiles = std::get_if<Placement::OfTiles>(&placement.what)) own = tiles->area;
  const auto* clip = std::get_if<Placement::OfClip>(&placement.what);
  if (clip) {
    for (const Placement& child : clip->symbol->children) own = own.joined(footprint(child));
  }
  return placement.pose.matrix()(own);
}

/// A group written in place holds paths and patches, which props may stand on.
bool isGroup(const Placement& placement) {
  const auto* clip = std::get_if<Placement::OfClip>(&placement.what);
  return clip && clip->symbol->name.empty();
}

/// The widest gap along either axis to the nearest neighbour; not above 0 if it touches any.
double roomAround(const Rect& spot, const std::vector<Rect>& taken) {
  double room = 1e9;
  for (const Rect& other : taken) {
    const Rect common = spot.intersection(other);
    room = std::min(room, -std::min(common.width, common.height));
    if (room <= 0) break;
  }
  return room;
}

}  // namespace

void Scatter::addTo(std::vector<Placement>& siblings) const {
  std::vector<Rect> taken;
  for (const Placement& sibling : siblings) {
    const Rect covered = isGroup(sibling) ? Rect{} : footprint(sibling);
    const bool isGround = covered.joined(area) == covered;
    if (!covered.empty() && !isGround) taken.push_back(covered);
  }

  Random random(seed);
  for (int index = 0; index < count; ++index) {
    const Image* image = images[random.below(images.size())];
    Placement prop{.what = Placement::OfPicture{image, image->box}};
    prop.pose.setScale(random.between(smallest, largest));
    if (flip && random.below(2) == 0) prop.pose.scaleX *= -1;

    const Rect size = footprint(prop);
    Rect best;
    double bestRoom = 0;
    for (int tries = 0, spots = 0; tries < triesPerProp && spots < spotsCompared; ++tries) {
      const Rect spot{random.between(area.left, area.right() - size.width),
                      random.between(area.top, area.bottom() - size.height), size.width,
                      size.height};
      const double room = roomAround(spot, taken);
      if (room > 0) ++spots;
      if (room > bestRoom) {
        best = spot;
        bestRoom = room;
      }
    }
    if (best.empty()) continue;
    prop.pose.moveTo(best.left - size.left, best.top - size.top);
    taken.push_back(best);
    siblings.push_back(std::move(prop));
  }
}

}  // namespace tolvane
