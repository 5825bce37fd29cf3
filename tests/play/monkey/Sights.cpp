/*
 * Gives names to what the game shows, for others to compare, count and report. A look begins with
 * the class of the scene, adds the pop-ups that are up in it and ends with one phase if a battle
 * is running. The tables of pop-ups and phases also feed the list of all sights, so a new row is
 * at once something that a long run of the monkey has to meet.
 */
#include "Sights.h"

#include "battle/FieldScene.h"
#include "shell/Main.h"

namespace tolvane {
namespace {

// The scene is compared with the end of the class name. "FieldScene" therefore fits the battles of
// all stages, whose classes put a word in front, and the default "Scene" fits any class with that
// ending.
struct Popup {
  const char* name;
  const char* path;
  /// The class of its scene, where another scene has the same path.
  std::string_view scene = "Scene";
};

// optionView, tutorialView and breadDetailView.closeButton occur twice, and only the third column
// keeps their sights apart. Rows are independent, so several can be named in one look.
constexpr Popup popups[] = {
    {"curtain", "/loading"},
    {"ad curtain", "/interLoadMC._mc"},
    {"full-screen ad", "/ad_zengamen.ad_waku"},
    {"app wall", "/ad_appJisha.close_btn"},
    {"push explanation", "pushAlertView"},
    {"friend card", "linePop.dialogMC"},

    {"bakery: card", "tutorialView", "IncreaseScene"},
    {"bakery: new stage", "newStageAlertView"},
    {"bakery: new kind", "newBreadAlertView"},
    {"bakery: settings", "optionView", "IncreaseScene"},
    {"bakery: status", "breadDetailView.closeButton", "IncreaseScene"},
    {"bakery: wheat field", "harvestScene.harvestButton"},
    {"bakery: harvest alert", "harvestScene.wheatAlert"},
    {"bakery: kitchen", "powerUpScene.powerUpButton0"},
    {"bakery: kitchen card", "powerUpScene.tutorialView"},
    {"bakery: count pop-up", "powerUpScene.powerUpInfo"},
    {"bakery: collect alert", "powerUpScene.getAlertView"},
    {"bakery: review invitation", "powerUpScene.announceReviewView"},

    {"map: board", "stageDetail"},
    {"map: picker", "stockScene.startButton"},
    {"map: picker card", "stockScene.tutorialView"},
    {"map: settings", "optionView", "StageSelectScene"},
    {"map: book", "picturebookView.closeButton"},
    {"map: entry", "breadDetailView.closeButton", "StageSelectScene"},
    {"map: talk replay", "breadDetailView.talkView"},

    {"battle: talk", "talk.talkLabel"},
    {"battle: mission label", "missionStart"},
    {"battle: card", "tutorialView", "FieldScene"},
    {"battle: mission met", "missionClear"},
    {"battle: boss question", "popupView0"},
    {"battle: leave question", "popupView1"},
    {"battle: warning", "bossCaution"},
    {"battle: result", "resultView.resultHeader"},
};

// The order of the rows below matters, as several can hold at once: a boss fight with no breads
// left counts as lost because that row stands before the boss fight. The last row holds for every
// battle and must stay last.
struct Phase {
  const char* name;
  bool (*holds)(const FieldScene&);
};

/// The first that holds is the one.
constexpr Phase phases[] = {
    {"battle: won", [](const FieldScene& battle) { return battle.bossFight.isBeaten(); }},
    {"battle: lost", [](const FieldScene& battle) { return battle.swarm.breads.empty(); }},
    {"battle: left", [](const FieldScene& battle) { return battle.outcome.hasEnded(); }},
    {"battle: boss fight", [](const FieldScene& battle) { return battle.isBossBattle; }},
    {"battle: way to the arena", [](const FieldScene& battle) { return battle.arena.hasBegun(); }},
    {"battle: hunt", [](const FieldScene&) { return true; }},
};

constexpr auto interstitial = "interstitial";

// A pop-up can exist and be shown while it is parked outside the view, so its centre has to be in
// view as well. Null, for a path that leads nowhere, counts as not up.
bool isUp(const DisplayObject* object) {
  return object && object->shown() &&
         object->stage().view().contains(object->stageBounds().centre());
}

}  // namespace

std::vector<std::string> sightsOf(Harness& game) {
  const Scene* scene = game.main().targetScene();
  // Without a scene there is no class name, so the list is empty and pop-ups are not looked for.
  if (!scene) return {};
  const std::string sceneClass = scene->className();
  std::vector<std::string> sights{sceneClass};
  for (const auto& [name, path, within] : popups) {
    if (sceneClass.ends_with(within) && isUp(game.lookUp(path))) sights.emplace_back(name);
  }
  // Found on the root of the stage, and named as soon as it exists, wherever it is.
  if (game.stage().root().find(interstitial)) sights.emplace_back(interstitial);
  // A battle that is not running yet gives its class name but no phase.
  if (const auto* battle = dynamic_cast<const FieldScene*>(scene); battle && scene->isRunning()) {
    // Needs no check for the end of the table, because the last phase always holds.
    sights.emplace_back(std::ranges::find_if(phases, [&](const Phase& phase) {
                          return phase.holds(*battle);
                        })->name);
  }
  return sights;
}

// Whatever stands here has to be spelled as sightsOf spells it, or a thorough run would report it
// as never met.
std::vector<std::string> allSights() {
  std::vector<std::string> sights{"TitleScene",    "OpeningScene",     "EndingScene",
                                  "IncreaseScene", "StageSelectScene", interstitial};
  // Each stage has a battle class of its own, named after its word, so each counts as a separate
  // sight.
  for (int stage = 0; stage < Balance::totalStages; ++stage) {
    sights.push_back(std::string(StageDefinition::of(stage).word) + "FieldScene");
  }
  for (const Popup& popup : popups) sights.emplace_back(popup.name);
  for (const Phase& phase : phases) sights.emplace_back(phase.name);
  return sights;
}

}  // namespace tolvane
