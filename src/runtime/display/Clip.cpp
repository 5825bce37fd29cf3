/*
 * Builds a tree of display objects from a symbol's placements, then replays the symbol's timeline
 * over it. The constructor makes each authored child once and enters frame 1; later changes of
 * frame pass through `enter`, which stores the frame, arranges the children and only then runs the
 * scripts. `placed_` and `symbol_.children` share their indices, so a placement is always matched
 * with the object made from it. Clips that run by themselves are gathered by `collectPlaying` and
 * stepped by `advance`, while synced ones are moved by the clip that holds them.
 */
#include "runtime/display/Clip.h"

#include <algorithm>
#include <typeinfo>

#include "runtime/Stage.h"
#include "runtime/assets/Library.h"
#include "runtime/display/TextField.h"

namespace tolvane {
namespace {

struct Instantiate {
  using Made = std::shared_ptr<DisplayObject>;

  Made operator()(const Placement::OfPicture& of) const {
    return std::make_shared<Picture>(stage, *of.image, of.area, of.slice);
  }
  Made operator()(const Placement::OfTiles& of) const {
    return std::make_shared<Tiles>(stage, *of.image, of.area);
  }
  Made operator()(const Placement::OfBox& of) const {
    return std::make_shared<Box>(stage, of.area, of.color);
  }
  Made operator()(const Placement::OfText& of) const {
    auto field = std::make_shared<TextField>(stage, of.area, of.style);
    if (of.html) {
      field->setHtml(of.content);
    } else {
      field->setText(of.content);
    }
    return field;
  }
  Made operator()(const Placement::OfClip& of) const { return stage.makeClip(*of.symbol); }

  Stage& stage;
};

/// What the child's own first frame or constructor has switched off stays off.
void applyAuthoredPose(const Pose& authored, Pose& child) {
  const Pose own = std::exchange(child, authored);
  child.visible = authored.visible && own.visible;
  // The two opacities multiply: 0.5 authored over the child's own 0.4 gives 0.2.
  child.alpha *= own.alpha;
  // An authored `No` or `AsWhole` wins; only `Yes`, the default, leaves the child's own choice
  // standing.
  if (authored.touchable == Touchable::Yes) child.touchable = own.touchable;
}

}  // namespace

Clip::Clip(Stage& stage, std::string_view symbolName)
    : Clip(stage, stage.library().symbol(symbolName)) {}

Clip::Clip(Stage& stage, const Symbol& symbol) : Container(stage), symbol_(symbol) {
  touchable = symbol.touchable;
  placed_.reserve(symbol.children.size());
  for (const Placement& placement : symbol.children) {
    auto& made = addChild(placed_.emplace_back(std::visit(Instantiate{stage}, placement.what)));
    made.name = placement.name;
    applyAuthoredPose(placement.pose, made);
  }
  // Masks need a second pass, because a mask is looked up by name and may be placed after the
  // child it masks.
  for (std::size_t index = 0; index < placed_.size(); ++index) {
    const std::string& maskName = symbol.children[index].mask;
    if (!maskName.empty()) placed_[index]->setMask(child<DisplayObject>(maskName));
  }
  // `goTo(1)` would do nothing here, since `frame_` already starts at 1.
  enter(1);
}

std::string Clip::className() const {
  const bool plain = typeid(*this) == typeid(Clip) && !symbol_.className.empty();
  return plain ? symbol_.className : Container::className();
}

std::string Clip::place() const {
  return symbol_.place;
}

int Clip::totalFrames() const {
  return symbol_.length;
}

void Clip::gotoAndPlay(int frame) {
  // The playing state is set before the move, so a script on the target frame that stops the clip
  // has the last word.
  play();
  goTo(frame);
}

void Clip::gotoAndStop(int frame) {
  stop();
  goTo(frame);
}

void Clip::onFrame(int frame, std::function<void()> script) {
  scripts_.emplace_back(frame, std::move(script));
}

void Clip::collectPlaying(std::vector<std::shared_ptr<Clip>>& clips) {
  // A synced clip is left out because `arrangeChildren` of its parent sets its frame, but its own
  // children are still visited.
  if (isPlaying() && !symbol_.synced) clips.push_back(share(*this));
  Container::collectPlaying(clips);
}

void Clip::advance() {
  // The remainder wraps the last frame to the first: of 10 frames, 9 leads to 10, and 10 % 10 + 1
  // leads to 1.
  if (isPlaying()) goTo(frame_ % totalFrames() + 1);
}

void Clip::goTo(int frame) {
  // Frames out of range land on the nearest end. The symbol must have at least one frame for the
  // range to be valid.
  frame = std::clamp(frame, 1, totalFrames());
  if (frame != frame_) enter(frame);
}

void Clip::enter(int frame) {
  // A script may take this clip off the display and so drop its last owner.
  const auto held = weak_from_this().lock();
  frame_ = frame;
  // Scripts come after this, so they see the children of the new frame and the tracks don't
  // overwrite what they change.
  arrangeChildren();
  for (const FrameScript& script : symbol_.scripts) {
    if (script.frame == frame) run(script);
  }
  // Copies, since a script may add another.
  std::vector<std::function<void()>> due;
  for (const auto& [scriptFrame, script] : scripts_) {
    if (scriptFrame == frame) due.push_back(script);
  }
  for (const auto& script : due) script();
}

void Clip::arrangeChildren() {
  for (std::size_t index = 0; index < placed_.size(); ++index) {
    const Placement& placement = symbol_.children[index];
    DisplayObject& placed = *placed_[index];
    // A child that was removed or moved to another parent is no longer governed by this timeline,
    // though `placed_` still owns it.
    if (placed.parent_ != this) continue;

    const bool wasPresent = std::exchange(placed.present_, placement.existsOn(frame_));
    if (!placed.present_) continue;
    if (const auto* of = std::get_if<Placement::OfClip>(&placement.what)) {
      auto& clip = static_cast<Clip&>(placed);
      // An unnamed clip starts afresh whenever it reappears, while a named one keeps its frame and
      // playing state. `present_` begins as true, so the first arrangement in the constructor
      // restarts nothing.
      if (!wasPresent && clip.name.empty()) clip.restart();
      // `goTo` clamps, so a synced clip of 5 frames rests on its fifth while the parent goes on to
      // 8.
      if (of->symbol->synced) clip.goTo(frame_);
    }
    // A tracked property is written anew on each frame entered, so a value set from code lasts
    // only until then.
    for (const Track& track : placement.tracks) placed.*track.property = track.at(frame_);
  }
}

// Rewinds nested unnamed clips before this one. It uses `enter` so that the scripts of frame 1 run
// even if that frame is already shown.
void Clip::restart() {
  for (const auto& placed : placed_) {
    if (auto* clip = dynamic_cast<Clip*>(placed.get()); clip && clip->name.empty()) clip->restart();
  }
  play();
  enter(1);
}

void Clip::run(const FrameScript& script) {
  using Action = FrameScript::Action;
  DisplayObject& target = script.target.empty() ? *this : child<DisplayObject>(script.target);
  // The cast to a clip waits until Stop or Play asks for it, since the other actions may name a
  // target that is no clip.
  const auto clip = [&]() -> Clip& { return script.target.empty() ? *this : child(script.target); };
  for (const Action action : script.actions) {
    switch (action) {
      case Action::Stop:
        clip().stop();
        break;
      case Action::Play:
        clip().play();
        break;
      case Action::Show:
        target.visible = true;
        break;
      case Action::Hide:
        target.visible = false;
        break;
      case Action::Clear:
        // Unlike Hide, this leaves the target open to touches, as `hit` doesn't look at `alpha`.
        target.alpha = 0;
        break;
      case Action::Remove:
        target.removeFromParent();
        break;
    }
  }
}

}  // namespace tolvane
