/*
 * Places and moves the map's picture. A stage's state is kept only in its icon's frame:
 * showProgress writes it from the save and isLocked reads it back, so progress must be shown
 * before taps are judged. standAt sets everything at once, while gotoCurrentStage and turnTo
 * animate.
 */
#include "screens/map/Island.h"

#include <algorithm>
#include <array>

#include "runtime/core/Strings.h"
#include "shell/save/SaveData.h"

namespace tolvane {
namespace {

constexpr int lockedFrame = 1;
constexpr int openFrame = 2;
constexpr int clearedFrame = 3;

constexpr std::array<Point, Island::lastPage + 1> pagePositions{
    {{1089, -143.5}, {309, -143.5}, {-444.95, 79.4}, {-428.25, 1114.4}}};
constexpr auto pageMoveTime = 200ms;

constexpr Point figureOffset{0, 50};
constexpr double walkUnitsPerSecond = 100;

}  // namespace

void Island::showProgress(const SaveData& save) {
  int openStage = 0;
  for (int index = 0; index < Balance::totalStages; ++index) {
    if (!save.releaseStages[index]) continue;
    icon(index).gotoAndStop(clearedFrame);
    // Flags are read in rising order, so the highest cleared stage decides: if that is 4, stage 5
    // opens. If it is the last stage, the cap keeps the index there, and its icon ends on the open
    // frame instead of the cleared one.
    openStage = std::min(index + 1, Balance::lastStage);
  }
  icon(openStage).gotoAndStop(openFrame);
  icon(openStage).child("newMark").visible = !save.everGoStages[openStage];
}

bool Island::isLocked(int stageIndex) const {
  return icon(stageIndex).currentFrame() == lockedFrame;
}

Clip& Island::tapArea(int stageIndex) const {
  return child(numbered("stageSelectAria", stageIndex));
}

Clip& Island::icon(int stageIndex) const {
  return child(numbered("stage", stageIndex));
}

void Island::standAt(int stageIndex) {
  const Point place = icon(stageIndex).position();
  arrow.moveTo(place);
  mapBreads.moveTo(place + figureOffset);
  currentPage_ = pageOf(stageIndex);
  moveTo(pagePositions.at(currentPage_));
}

void Island::gotoCurrentStage(int stageIndex) {
  const Point place = icon(stageIndex).position();
  const Point way = place - mapBreads.position();
  // The speed is constant, so the time grows with the distance: 250 units take 2.5 seconds.
  const Duration time = fromSeconds(way.length() / walkUnitsPerSecond);
  arrow.moveTo(place);
  breadMoveTween.stop();
  breadMoveTween = animate(to(mapBreads).position(place + figureOffset).in(time));
}

bool Island::turnTo(int page) {
  if (pageMoveTween.isPlaying() || page < 0 || page > lastPage) return false;
  // The page counts as current from the start of the slide, so page buttons can be updated
  // straight away.
  currentPage_ = page;
  pageMoveTween = animate(to(*this).position(pagePositions.at(page)).in(pageMoveTime));
  return true;
}

}  // namespace tolvane
