// The symbols as the game makes them: with their classes, which look their children up by name.

#include <gmock/gmock.h>

#include "Survey.h"
#include "battle/Stages.h"
#include "runtime/assets/Library.h"
#include "runtime/core/Strings.h"
#include "support/TestGame.h"

namespace tolvane {
namespace {

// Gathers the symbols first and makes them afterwards. The set holds addresses, so a symbol placed
// in many others is tried only once.
TEST(Clips, EverySymbolCanBeMadeAndRunsThroughItsFrames) {
  TestGame game;
  std::set<const Symbol*> symbols;
  for (const auto& [name, symbol] : sharedLibrary().symbols()) {
    symbols.insert(&symbol);
    // Symbols without a name of their own in the library are reached as the parents of placements.
    visitPlacements(symbol,
                    [&](const Symbol& parent, const Placement&) { symbols.insert(&parent); });
  }
  for (const Symbol* symbol : symbols) {
    EXPECT_NO_THROW({
      const auto clip = game.stage().makeClip(*symbol);
      for (int frame = 1; frame <= clip->totalFrames(); ++frame) clip->gotoAndStop(frame);
    }) << symbol->place;
  }
}

TEST(Clips, EverySceneIsBuiltAndStarts) {
  TestGame game(SceneId::Title, [](SaveData& save) { save.myBreads = {0}; });
  std::set<std::string> classes;
  // The field for the number of stages would be one past the last, so the loop covers all scene
  // ids below it.
  for (int id = 0; id < static_cast<int>(fieldOf(Balance::totalStages)); ++id) {
    game.goTo(static_cast<SceneId>(id));
    game.wait(1s);
    EXPECT_TRUE(game.scene().isRunning()) << id;
    EXPECT_THAT(game.scene().className(), testing::MatchesRegex(".+Scene"));
    // Two ids that lead to the same class fail here, as the second insertion finds the name taken.
    EXPECT_TRUE(classes.insert(game.scene().className()).second) << id;
  }
}

// The camera's limits and the places of the enemies are measured from these bounds.
TEST(Clips, NothingReachesPastTheGroundOfAField) {
  TestGame game;
  for (int stage = 0; stage < Balance::totalStages; ++stage) {
    const Symbol& symbol =
        sharedLibrary().symbol(std::string(StageDefinition::of(stage).word) + "Field");
    const auto field = game.stage().makeClip(symbol);
    // On the stage, the field's props move as the game runs.
    game.stage().root().addChild(field);
    // Its props sway and drift.
    for (int look = 0; look < 24; ++look) {
      // Looks every 5 frames, over 120 in all. The bounds span x from -100 to 3260 and y from
      // -3930 to 1060.
      ASSERT_EQ(field->bounds(), (Rect{-100, -3930, 3360, 4990})) << symbol.place;
      game.waitFrames(5);
    }
    // Otherwise the fields of earlier stages would stay and keep moving under the next.
    field->removeFromParent();
  }
}

// The battle passes over a bag that is missing.
TEST(Clips, EveryPickUpLiesWhereTheSwarmCanWalk) {
  // Spans x from 0 to 3160 and y from -3380 to 860, which is 100 inside the field's bounds on the
  // left and right.
  constexpr Rect walkable{0, -3380, 3160, 4240};
  TestGame game;
  for (int stage = 0; stage < Balance::totalStages; ++stage) {
    const std::string name = std::string(StageDefinition::of(stage).word) + "Field";
    const auto field = game.stage().make(name);
    for (const auto& [prefix, count] : {std::pair{"item", 2}, {"materialItem", 10}}) {
      for (int index = 0; index < count; ++index) {
        EXPECT_TRUE(walkable.contains(field->child(numbered(prefix, index)).position()))
            << sharedLibrary().symbol(name).place << ": " << prefix << index;
      }
    }
  }
}

}  // namespace
}  // namespace tolvane
