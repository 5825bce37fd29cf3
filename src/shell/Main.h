#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/Stage.h"
#include "shell/Economy.h"
#include "shell/SceneTable.h"
#include "shell/Settings.h"
#include "shell/TextTables.h"
#include "shell/VisibleArea.h"
#include "shell/sound/SoundMaster.h"

namespace tolvane {

class AD_NG;
class Ad;
class Appjisha;
class MyDB;
class MyMovie;
class SceneSwitcher;
class Suspension;
class VideoRewardsPlusAdxOnly;
class WnPushIOS;
class Zengamen;

/// The application object: the root of the game's display, and the owner of all that outlives a
/// scene. Its bases give it the settings, the visible area, the texts, and the save with the
/// economy and its balance tables.
class Main final : public Container,
                   public Settings,
                   public VisibleArea,
                   public TextTables,
                   public Economy {
 public:
  /// Opens the save and asks for the first scene, which is built on the frames that follow.
  Main(Stage& stage, const Deployment& deployment, SceneTable scenes);
  ~Main() override;

  /// The one that is alive, or null. Prefer a reference that was handed down.
  static Main* getInstance();

  // Scenes. The current one gets `_remove` at once; the next is built behind the curtain.

  void toScene(SceneId target);
  void toTitle() { toScene(SceneId::Title); }
  void toOpening() { toScene(SceneId::Opening); }
  void toEnding() { toScene(SceneId::Ending); }
  void toIncrease() { toScene(SceneId::Increase); }
  void toStageSelect() { toScene(SceneId::StageSelect); }
  /// An index that is no stage's leads to the first.
  void toField(int stageIndex);
  void toFirstField() { toField(0); }
  void toSecondField() { toField(1); }
  void to3Field() { toField(2); }
  void to4Field() { toField(3); }
  void to5Field() { toField(4); }
  void to6Field() { toField(5); }
  void to7Field() { toField(6); }
  void to8Field() { toField(7); }
  void to9Field() { toField(8); }
  void to10Field() { toField(9); }
  void to11Field() { toField(10); }
  void to12Field() { toField(11); }
  void to13Field() { toField(12); }
  void to14Field() { toField(13); }
  void to15Field() { toField(14); }

  /// The scene that was built last; null until the first is.
  Scene* targetScene() const;
  /// From a request until the curtain begins to open.
  bool isSwitching() const;
  /// Puts the black bars of a very tall screen on top of everything.
  void blackObiDisplay();

  /// The first part, the second, or both in a row.
  enum class Opening { FirstPart, SecondPart, Replay };
  /// What the opening plays.
  Opening opNumber = Opening::FirstPart;
  /// How often the curtain has opened on the title since the launch or a long absence.
  int infoDialogFlg = 0;

  // Standing still.

  /// Halts the game with 0, and lets it go on with `gameFrameRate`.
  void setFrameRate(int framesPerSecond);
  /// Suspends and resumes the game around an advert, as going to the background and back does.
  void _chudan();
  void _active();

  /// The game is suspended.
  bool chudanFlg = false;
  /// The frame rate that it resumes with.
  int fps = gameFrameRate;

  // Sound.

  /// Asking for what was asked for last does nothing.
  void setMainSound(Music music);
  /// Applies the saved mute setting, and flushes.
  void soundSet();
  /// Sounds at most once in 200 ms, however many breads strike.
  void playAttackBreadSound();
  /// Moving breads are silent.
  void playMoveBreadSound() {}

  SoundMaster soundMaster;
  Music mainSoundFlg = Music::None;

  // The pictures that all bread figures share.

  const Image& bread(int kind) const { return *bread_.at(kind); }
  const Image& breadAttack(int kind) const { return *breadAttack_.at(kind); }
  const Image& barrierBitmap;
  const Image& attackBitmap;

  // The world outside.

  bool isIOS() const;
  /// The HTTP address of a path and query on the API server.
  std::string apiAddress(std::string_view path) const;
  /// Opens the review page in the browser.
  void _review();
  /// Opens a page in the browser that offers `in_msg` for posting.
  void _tw(std::string_view in_msg);
  /// The player has read why the game asks to send notifications.
  void initLocalPush();

  // Ads and services. The web-view slots float above the game, so they give way to any overlay.

  void ad_chudan_all();
  void ad_active_all();
  void call_zengamen_ok() { ad_chudan_all(); }
  void call_zengamen_ng() { ad_active_all(); }
  void call_zengamen_stop() { ad_active_all(); }
  void call_appJisha_start() { ad_chudan_all(); }
  void call_appJisha_stop() { ad_active_all(); }
  bool ad_jisha_zengamen_check() const;
  bool ad_jisha_wall_check() const;
  /// As the curtain opens on the title: the full-screen ad, and the install report if still owed.
  void greetTitle();
  /// As the curtain opens on any scene, once the title has started its full-screen ad or not: lets
  /// go of the slots that a long absence left suspended, unless an overlay holds the screen.
  void wakeLeftAdSlots();
  /// Takes the full-screen ad and the wall away, without their calls back.
  void dismissOverlayAds();
  /// True from the first time that it finds the footer banner working.
  bool sinsaCheck();

  std::shared_ptr<MyMovie> myMovie;
  std::shared_ptr<AD_NG> adNG;
  std::shared_ptr<VideoRewardsPlusAdxOnly> videoRewards;
  std::shared_ptr<Zengamen> ad_zengamen;
  std::shared_ptr<Appjisha> ad_appJisha;
  std::shared_ptr<Ad> ad_fotter;
  std::shared_ptr<Ad> ad_600_500;
  std::shared_ptr<Ad> ad_450_375;
  std::shared_ptr<Ad> ad_300_250;
  /// A long absence went to the title with the slots still suspended. The overlay that was up
  /// went without calling back, and the title may yet put the full-screen ad over them.
  bool adSlotsLeftSuspended = false;

 private:
  bool isPlayAttackSound() const { return !attackSoundGate_.running(); }
  void createServices();
  void prepareSave();

  PerKind<const Image*> bread_{};
  PerKind<const Image*> breadAttack_{};
  Clip* blackObi_ = nullptr;
  std::unique_ptr<Suspension> suspension_;
  std::unique_ptr<SceneSwitcher> switcher_;
  std::shared_ptr<MyDB> myDB_;
  std::shared_ptr<WnPushIOS> push_;
  Timer attackSoundGate_;
  bool checkOKFlg = false;
};

}  // namespace tolvane
