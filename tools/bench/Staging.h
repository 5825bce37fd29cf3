#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/FieldScene.h"
#include "desktop/PhoneModel.h"
#include "shell/SceneTable.h"
#include "shell/save/SaveData.h"

namespace tolvane {

inline const std::array<PhoneModel, 2> phones{
    PhoneModel{.screenWidth = 640, .screenHeight = 1136},
    PhoneModel{.screenWidth = 1080, .screenHeight = 2340}};

/// "640x1136"
std::string sizeOf(const PhoneModel& phone);

struct NamedScene {
  std::string name;
  SceneId id;
};

std::vector<NamedScene> allScenes();

inline constexpr SceneId lastField = fieldOf(Balance::lastStage);

/// Every stage cleared, every kind in stock and in the works, and a full party of all kinds.
void makeLate(SaveData& save);

/// Sets up the next frame of a fight that never ends: the whole swarm is on the first enemy and
/// rushing at it, and neither side falls. Gives that enemy.
Enemy& keepBrawling(FieldScene& battle);

}  // namespace tolvane
