/*
 * Turns the save object's loosely typed keys into typed fields and back. One list ties each key to
 * its field and to a rule that makes a stored value safe, and reading, writing and the new-game
 * defaults all walk it. Reading takes any object, even an empty one, while writing compares with
 * an earlier snapshot and touches only keys whose field has changed.
 */
#include "shell/save/SaveData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvane {
namespace {

// A rule takes a stored number (NaN for anything else) and its index in a list to a safe number.

constexpr auto within(double lowest, double highest) {
  // NaN has to be caught first: `clamp` would hand it back unchanged, and casting it to int is
  // undefined.
  return [=](double stored, std::size_t) {
    return std::isnan(stored) ? lowest : std::clamp(stored, lowest, highest);
  };
}

constexpr auto upTo(double highest) {
  return within(0, highest);
}

/// A time that no clock can have shown reads as none, lest the player wait for it for ever.
constexpr auto moment(double unitsPerSecond) {
  constexpr double year2090 = 3.8e9;
  return [=](double stored, std::size_t) {
    // NaN fails both comparisons and becomes 0 too. A time past the limit, 3.8e12 in milliseconds,
    // drops to 0 rather than to the limit.
    return stored >= 0 && stored <= year2090 * unitsPerSecond ? stored : 0;
  };
}

double flag(double stored, std::size_t) {
  // NaN differs from 0, so without the first test a missing flag would read as set.
  return !std::isnan(stored) && stored != 0;
}

double unlockedKind(double stored, std::size_t kind) {
  // With nothing stored, kinds 0 and 1 are unlocked and the others locked.
  return std::isnan(stored) ? kind <= 1 : stored != 0;
}

double missionCount(double stored, std::size_t stage) {
  return upTo(Balance::missionNeedCount.at(stage))(stored, stage);
}

double hitPoints(double stored, std::size_t stage) {
  const double full = Balance::bossMAXHPArray.at(stage);
  return std::isnan(stored) ? full : upTo(full)(stored, stage);
}

/// Calls `visit(key, field, rule)` for the keys that a new game starts with.
template <class Visit>
void forFirstRunKeys(Visit visit) {
  // Leaves room to count on.
  constexpr int largestCount = std::numeric_limits<int>::max() / 2;
  constexpr auto count = upTo(largestCount);

  // A field without a visit here or in `forAllKeys` is neither loaded nor stored, and renaming a
  // key would lose its value in existing saves.
  visit("ini", &SaveData::ini, flag);
  visit("lastAppData", &SaveData::lastAppData, moment(1));
  visit("flour", &SaveData::flour, upTo(Balance::MAX_Flour));
  visit("lastSelectedStage", &SaveData::lastSelectedStage, upTo(Balance::lastStage));
  visit("totalBakedBreadCount", &SaveData::totalBakedBreadCount, count);
  visit("startTimeStamp", &SaveData::startTimeStamp, count);
  visit("totalPlayingTime", &SaveData::totalPlayingTime, count);
  visit("lastWheatGrowTime", &SaveData::lastWheatGrowTime, moment(1000));
  visit("wheatCount", &SaveData::wheatCount, upTo(Balance::MAX_Wheat));
  visit("money", &SaveData::money, upTo(Balance::MAX_Money));
  visit("pushAlert", &SaveData::pushAlert, flag);
  visit("op", &SaveData::op, flag);
  visit("ed", &SaveData::ed, flag);
  visit("tutorial", &SaveData::tutorial, flag);
  visit("tutorialStock", &SaveData::tutorialStock, flag);
  visit("tutorialItem0", &SaveData::tutorialItem0, flag);
  visit("tutorialItem1", &SaveData::tutorialItem1, flag);
  visit("tutorialFlour", &SaveData::tutorialFlour, flag);
  visit("tutorialMoney", &SaveData::tutorialMoney, flag);
  visit("inductionReview", &SaveData::inductionReview, flag);
  visit("finishTutorial", &SaveData::finishTutorial, flag);
  visit("bossTutorial", &SaveData::bossTutorial, flag);
  visit("releaseStages", &SaveData::releaseStages, flag);
  visit("everGoStages", &SaveData::everGoStages, flag);
  visit("releaseBreads", &SaveData::releaseBreads, unlockedKind);
  visit("releaseAnimation", &SaveData::releaseAnimation, upTo(Balance::totalFilledKinds - 1));
  visit("releaseStageAnimation", &SaveData::releaseStageAnimation, upTo(Balance::lastStage - 1));
  visit("missionPassage", &SaveData::missionPassage, missionCount);
  visit("missionClear", &SaveData::missionClear, flag);
  visit("myBreads", &SaveData::myBreads, upTo(Balance::totalBreadKinds - 1));
  visit("stockBreads", &SaveData::stockBreads, upTo(Balance::MAX_Bread));
  visit("cookingBreads", &SaveData::cookingBreads, upTo(Balance::MAX_Bread));
  visit("cookWaitingTimes", &SaveData::cookWaitingTimes, moment(1));
  visit("breadLevels", &SaveData::breadLevels, upTo(Balance::topLevel));
  visit("bossHP", &SaveData::bossHP, hitPoints);
  visit("soundNg", &SaveData::soundNg, flag);
}

template <class Visit>
void forAllKeys(Visit visit) {
  forFirstRunKeys(visit);
  visit("interTimeNum", &SaveData::interTimeNum, moment(1000));
  visit("install", &SaveData::install, flag);
  visit("pushFlg", &SaveData::pushFlg, flag);
  visit("pushNg", &SaveData::pushNg, flag);
}

template <class T, class Rule>
void read(const Value& stored, Rule rule, T& field, std::size_t index = 0) {
  field = static_cast<T>(rule(stored.toReal(), index));
}

template <class T, std::size_t size, class Rule>
void read(const Value& stored, Rule rule, std::array<T, size>& field) {
  const auto* list = stored.as<Value::List>();
  for (std::size_t index = 0; index < size; ++index) {
    // A missing list or entry goes through the rule as an empty value, so each index gets its own
    // fallback; surplus entries are ignored. The fourth argument picks the scalar overload.
    read(list && index < list->size() ? (*list)[index] : Value(), rule, field[index], index);
  }
}

/// The party and the queues name things, and an entry that names nothing is left out.
template <class Rule>
void read(const Value& stored, Rule rule, std::vector<int>& field) {
  const auto* list = stored.as<Value::List>();
  if (!list) return;
  for (const Value& entry : *list) {
    // Only an entry that the rule leaves unchanged is kept: -1 would become 0, so it is dropped,
    // and NaN equals nothing. Duplicates stay, and entries beyond `totalMyBread` are dropped.
    const bool sound = rule(entry.toReal(), 0) == entry.toReal();
    if (sound && field.size() < Balance::totalMyBread) field.push_back(entry.toInt());
  }
}

template <class T>
Value toValue(const T& field) {
  if constexpr (std::is_arithmetic_v<T>) {
    return field;
  } else {
    return Value::List(field.begin(), field.end());
  }
}

}  // namespace

SaveData SaveData::readFrom(const Object& object) {
  SaveData data;
  forAllKeys([&](const char* key, auto field, auto rule) {
    read(valueAt(object, key), rule, data.*field);
  });
  // A batch that has lost its time is done, rather than gone with all its breads.
  for (int row = 0; row < Balance::totalFilledKinds; ++row) {
    constexpr double longAgo = 1;
    double& due = data.cookWaitingTimes[row];
    // This waits until both lists are read. As 0 means no batch, a row with 3 breads and no time
    // gets second 1, long past.
    if (data.cookingBreads[row] > 0 && due == 0) due = longAgo;
  }
  return data;
}

void SaveData::writeChanges(const SaveData& before, Object& object) const {
  forAllKeys([&](const char* key, auto field, auto) {
    // A stored value that its rule altered stays as it was in the object until the field changes.
    // One changed entry rewrites the whole list.
    if (this->*field != before.*field) object[key] = toValue(this->*field);
  });
}

Object SaveData::firstRunDefaults() {
  // An empty object gives each field its rule's fallback, such as full boss HP; the assignments
  // below are the exceptions.
  SaveData fresh = readFrom({});
  fresh.ini = 1;
  fresh.flour = 250;
  fresh.pushAlert = true;

  Object object;
  // Keys that only `forAllKeys` visits, such as `install`, stay absent from a new game.
  forFirstRunKeys([&](const char* key, auto field, auto) { object[key] = toValue(fresh.*field); });
  return object;
}

}  // namespace tolvane
