#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/assets/Image.h"
#include "runtime/display/Pose.h"
#include "runtime/text/TextStyle.h"
#include "runtime/time/Ease.h"

namespace tolvane {

struct Symbol;

/// One property of a child over its parent's frames.
struct Track {
  struct Key {
    double frame;
    double value;
    Ease ease;
  };

  Property property;
  /// In order of frame, never empty.
  std::vector<Key> keys;

  double at(int frame) const;
};

/// A child as it was authored.
struct Placement {
  struct OfPicture {
    const Image* image;
    Rect area;
    double slice = 0;
  };
  struct OfTiles {
    const Image* image;
    Rect area;
  };
  struct OfBox {
    Rect area;
    std::optional<Color> color;
  };
  struct OfText {
    Rect area;
    TextStyle style;
    std::string content;
    bool html;
    /// "file:line"
    std::string place;
  };
  struct OfClip {
    const Symbol* symbol;
  };
  struct Span {
    int first;
    int last;
  };

  std::variant<OfPicture, OfTiles, OfBox, OfText, OfClip> what;
  std::string name{};
  Pose pose{};
  /// The name of the sibling that masks it.
  std::string mask{};
  /// Empty when it exists on every frame.
  std::vector<Span> during{};
  std::vector<Track> tracks{};

  bool existsOn(int frame) const;
};

struct FrameScript {
  enum class Action { Stop, Play, Show, Hide, Clear, Remove };

  int frame;
  /// The path of the child acted on; empty for the clip itself.
  std::string target;
  std::vector<Action> actions;
};

/// What clips are made from. See docs/assets.md.
struct Symbol {
  /// Empty for a group.
  std::string name;
  std::string className;
  /// "file:line"
  std::string place;
  int length = 1;
  /// Shows its parent's frame number instead of running by itself.
  bool synced = false;
  /// How its instances take touches, unless their placement says otherwise.
  Touchable touchable = Touchable::Yes;
  /// Bottom first.
  std::vector<Placement> children;
  std::vector<FrameScript> scripts;
  /// The symbols written in place among `children`.
  std::vector<std::unique_ptr<Symbol>> groups;
};

}  // namespace tolvane
