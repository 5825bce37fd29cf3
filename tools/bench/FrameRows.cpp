/*
 * Times single frames of a crowded battle. One row runs the logic alone with three sizes of swarm,
 * to show how the cost grows with the number of units. The others, one per phone, add the drawing
 * and compare the whole with a bare replay of the same triangles.
 */
#include "Figures.h"
#include "Geometry.h"
#include "Rows.h"
#include "Screen.h"
#include "Staging.h"
#include "support/BattlePlayer.h"
#include "support/TestGame.h"

namespace tolvane {
namespace {

// The figures' names below say 100, 50 and 25 units in fixed text, so they must follow this
// number.
constexpr int fullSwarm = Balance::totalMyBread;

/// The last stage, with every unit in contact with one enemy.
class Brawl : public TestGame {
 public:
  // The party is cut to size after makeLate, which fills it up to the full number.
  explicit Brawl(int units, const PhoneModel& phone = {})
      : TestGame(lastField,
                 [units](SaveData& save) {
                   makeLate(save);
                   save.myBreads.resize(units);
                 },
                 {.options = {.model = phone}}) {
    BattlePlayer(*this).begin();
    // Until all have set off and the effects are under way.
    for (Frames past{}; past < 2s; ++past) {
      keepBrawling(battle_);
      waitFrames(1);
    }
  }

  /// Runs a tick and the tweens' steps up to the next. Gives the milliseconds that they took.
  double runFrame() {
    // The staging stays outside the measured time. A frame in which some units have lost contact
    // would be cheaper, so it ends the row instead of entering the samples.
    const Enemy& enemy = keepBrawling(battle_);
    const double time = millisecondsOf([this] { waitFrames(1); });
    if (enemy.unitsOnBody != std::ssize(save().myBreads)) {
      throw std::runtime_error("only " + std::to_string(enemy.unitsOnBody) +
                               " units are in contact");
    }
    return time;
  }

 private:
  // Set after the base has started the scene and before the constructor's body, which uses it.
  FieldScene& battle_ = scene<FieldScene>();
};

void measureLogic(benchmark::State& state) {
  Brawl quarter(fullSwarm / 4);
  Brawl half(fullSwarm / 2);
  Brawl full(fullSwarm);
  Samples ofQuarter;
  Samples ofHalf;
  Samples ofFull;
  // The three games take turns, so that a busy moment of the machine affects them alike.
  for ([[maybe_unused]] const auto step : state) {
    ofQuarter.add(quarter.runFrame());
    ofHalf.add(half.runFrame());
    ofFull.add(full.runFrame());
  }
  // The ratios allow linear growth: twice the units may take twice the time. With quadratic growth
  // the figure over 50 units would near 4 and miss.
  report(state, {{"100 units", ofFull.median(), "ms", 0.5},
                 {"99th percentile", ofFull.quantile(0.99), "ms"},
                 {"over 50 units", ofFull.median() / ofHalf.median(), "×", 2},
                 {"over 25 units", ofFull.median() / ofQuarter.median(), "×", 4}});
}

void measureDrawing(benchmark::State& state, const PhoneModel& phone) {
  Brawl game(fullSwarm, phone);
  Screen screen(game, Screen::Extent::Whole);
  // Loads the pictures and glyphs before the first measured frame.
  screen.draw();
  Samples ours;
  Samples bare;
  Samples ratios;
  Samples quads;
  for ([[maybe_unused]] const auto step : state) {
    const double whole = game.runFrame() + millisecondsOf([&] { screen.draw(); });
    // Draws the same state once more, unmeasured, to record it. The replay then waits for the
    // driver as Screen::draw does, so both times cover finished pixels.
    const Geometry geometry([&] { screen.draw(); });
    const double replayed = millisecondsOf([&] {
      geometry.replay();
      finishDrawing();
    });
    ours.add(whole);
    bare.add(replayed);
    // The game's side includes its tick: 1 ms of logic and 4 ms of drawing over a replay of 4 ms
    // give 1.25, within the limit.
    ratios.add(whole / replayed);
    quads.add(geometry.quads());
  }
  report(state, {{"over bare SDL", ratios.median(), "×", 1.3},
                 {"game", ours.median(), "ms"},
                 {"bare", bare.median(), "ms"},
                 {"of", quads.median(), "quads"}});
}

}  // namespace

void addFrameRows() {
  addRow("frame/logic", 2000, measureLogic);
  for (const PhoneModel& phone : phones) {
    // The row runs after this function has returned. The reference still holds, as phones lives as
    // long as the program.
    addRow("frame/drawn/" + sizeOf(phone), 50, [&](auto& state) { measureDrawing(state, phone); });
  }
}

}  // namespace tolvane
