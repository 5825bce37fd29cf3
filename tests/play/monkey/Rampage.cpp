/*
 * Plays a game at random from a seed and turns the first exception into a report. Each burst
 * alternates outings of the sensible player with riots of the monkey and ends with the way home,
 * and the inspector looks at the game after each step. All parts draw from the same dice, so the
 * order of the draws belongs to the meaning of a seed: one draw more or less changes all that
 * follows.
 */
#include "Rampage.h"

#include "Inspector.h"
#include "Monkey.h"
#include "SensiblePlayer.h"
#include "Starts.h"
#include "runtime/assets/Library.h"
#include "server/StandInServer.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

using Errand = SensiblePlayer::Errand;

constexpr std::pair<int, int> screens[] = {{640, 960}, {640, 1136}, {1125, 2436}, {1536, 2048}};
// Repeating an entry gives it weight: four outings in six aim at a battle.
constexpr Errand errands[] = {Errand::Battle, Errand::Battle,  Errand::Battle,
                              Errand::Battle, Errand::Kitchen, Errand::Book};

Options drawPhone(Dice& dice, Diary& diary) {
  Options options;
  PhoneModel& model = options.model;
  std::tie(model.screenWidth, model.screenHeight) = dice.pick(screens);
  model.platform = dice.oneIn(2) ? Platform::Ios : Platform::Android;
  if (dice.oneIn(4)) {
    // Static, so the first online phone starts the server and later lives share it.
    static const StandInServer server({.assetFolder = sharedLibrary().folder(), .testAds = true});
    options.apiHost = options.pushHost = options.webHost = server.host();
  }
  diary.note(std::string(model.platform == Platform::Ios ? "iOS " : "Android ") +
             std::to_string(model.screenWidth) + "x" + std::to_string(model.screenHeight) +
             (options.apiHost.empty() ? ", offline" : ", online"));
  return options;
}

/// One save on one phone.
class Life {
 public:
  Life(const SceneTable& scenes, Dice& dice, Diary& diary, Tally& tally)
      : dice_(dice),
        diary_(diary),
        tally_(tally),
        game_(
            {.options = drawPhone(dice, diary), .seed = dice.below(1'000'000u), .scenes = scenes}) {
    // The start is written into the save while the game is already up, so the restart has to come
    // after it.
    const Start& start = dice.pick(starts);
    diary.note(std::string("starts from ") + start.name);
    start.prepare(game_.main().so.data, dice);
    game_.restart();
  }

  /// Gives the time that counts toward the length of a rampage.
  Duration burst() {
    played_ = {};
    for (int rounds = 1 + dice_.below(4); rounds > 0; --rounds) {
      if (!dice_.oneIn(4)) goOut();
      runRiot();
    }
    player_.goHome();
    inspector_.inspect();
    return played_;
  }

  Harness& game() { return game_; }

 private:
  /// Mostly ends just as something new has come up, so that brief phases get their share.
  void goOut() {
    const Errand errand = dice_.pick(errands);
    auto before = sightsOf(game_);
    for (const Duration end = played_ + dice_.span(10s, 80s); played_ < end;) {
      take([&] { player_.stepToward(errand); });
      const auto now = sightsOf(game_);
      // A change of sights ends the outing with a chance of 1 in 12, an unchanged look with 1 in
      // 150. The exchange stores the new sights either way, so each step is compared with the one
      // just before it.
      if (dice_.oneIn(std::exchange(before, now) != now ? 12 : 150)) return;
    }
  }

  void runRiot() {
    for (const Duration end = played_ + dice_.span(2s, 25s); played_ < end;) {
      // Counted before the action, so the tally tells what an action met and not what it brought
      // about.
      for (const std::string& sight : sightsOf(game_)) ++tally_[sight];
      take([this] { monkey_.act(); });
    }
    // The last action may have left the finger down, and the player needs it free.
    monkey_.letGo();
  }

  void take(const std::function<void()>& step) {
    // No step is longer in the foreground, so what goes beyond was an absence.
    constexpr Duration longestStep = 15s;
    const Duration before = game_.clock().running();
    step();
    const Duration taken = game_.clock().running() - before;
    // A step of 20s adds nothing at all, rather than 15s.
    if (taken <= longestStep) played_ += taken;
    if (dice_.oneIn(4)) game_.network();
    game_.events();
    inspector_.inspect();
  }

  Dice& dice_;
  Diary& diary_;
  Tally& tally_;
  // Declared before the monkey, the player and the inspector, which are built with a reference to
  // it.
  Harness game_;
  Monkey monkey_{game_, dice_, diary_};
  SensiblePlayer player_{game_, dice_, diary_};
  Inspector inspector_{game_};
  Duration played_{};
};

}  // namespace

std::optional<std::string> Rampage::run(Tally& tally) const {
  Dice dice(seed);
  Diary diary(aloud);
  std::optional<Life> life;
  try {
    for (Duration played{}; played < length; played += life->burst()) {
      // The first round must make a life; later ones replace it half the time, and otherwise the
      // same save goes on into the next burst.
      if (!life || dice.oneIn(2)) life.emplace(scenes, dice, diary, tally);
    }
    return std::nullopt;
  } catch (const std::exception& fault) {
    std::string report = "seed " + std::to_string(seed) + ": " + fault.what() + "\nin sight:";
    // A fault while a life is being built leaves the optional empty, and then there are no sights
    // to list.
    if (life) {
      for (const std::string& sight : sightsOf(life->game())) report += " [" + sight + "]";
      if (aloud) life->game().shot("monkey.png");
    }
    return report + "\nafter:\n" + diary.lastLines();
  }
}

}  // namespace tolvane
