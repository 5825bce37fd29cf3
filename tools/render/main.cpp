// Draws symbols as plain clips, side by side, into a PNG.

#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>

#include "desktop/Folders.h"
#include "desktop/Phone.h"
#include "desktop/audio/SilentSpeaker.h"
#include "desktop/graphics/Offscreen.h"
#include "runtime/Stage.h"
#include "runtime/assets/Library.h"

namespace tolvane {
namespace {

// In pixels of the sheet, between cells and between rows alike; `--zoom` doesn't scale it.
constexpr double gap = 8;
// The limit in pixels for either side of the sheet.
constexpr double largestSheet = 16384;

// The initial values double as the command line's defaults. `view` is either empty or holds
// exactly four numbers.
struct Request {
  std::string png;
  std::vector<std::string> symbols;
  std::vector<int> frames{1};
  std::vector<double> view;
  double zoom = 1;
  double rowWidth = 2000;
  std::string background = "#9bb8a0";
};

/// Lays cells out in rows, and gathers what they show in the sheet's pixels.
class Sheet {
 public:
  explicit Sheet(const Request& request) : zoom_(request.zoom), rowWidth_(request.rowWidth) {}

  // Places `area` of the stage in the next cell. The commands are only gathered here; nothing is
  // rendered until `save`.
  void add(const Stage& stage, const Rect& area) {
    const double width = std::ceil(area.width * zoom_);
    // With rows of 2000, cells 900 wide start at 0 and 908; a third at 1816 would end at 2716, so
    // it opens a new row below all cells so far. A cell wider than the row still gets placed, as
    // the first of its own row.
    if (next_.x > 0 && next_.x + width > rowWidth_) next_ = {0, extent_.bottom() + gap};
    // Scales, then moves the area's corner to `next_`: with zoom 2, left -50 and `next_.x` 108,
    // the shift is 208, and -50 lands on -100 + 208 = 108.
    const Matrix toCell{
        zoom_, 0, 0, zoom_, next_.x - area.left * zoom_, next_.y - area.top * zoom_};
    extent_ = extent_.joined({next_.x, next_.y, width, std::ceil(area.height * zoom_)});
    next_.x += width + gap;

    DrawList cell;
    stage.draw(area, cell);
    for (DrawCommand& command : cell) {
      // The cell's matrix goes on the left so that it applies after the command's own. The clip
      // needs the same move, or it would cut at the place the symbol had before.
      command.paint.matrix = toCell * command.paint.matrix;
      command.paint.clip = toCell(command.paint.clip);
      list_.push_back(command);
    }
  }

  void save(const std::string& png, Color background, const Fonts& fonts) const {
    // Checked before the sizes are cast to int and the screen is made.
    if (std::max(extent_.width, extent_.height) > largestSheet) {
      throw std::runtime_error("the picture would be too large; try --zoom or --view");
    }
    Offscreen screen(static_cast<int>(extent_.width), static_cast<int>(extent_.height), fonts);
    screen.renderer().draw(list_, {}, background);
    screen.renderer().read().save(png);
  }

 private:
  double zoom_;
  double rowWidth_;
  Point next_;
  // What the cells cover, without a trailing gap. It starts at one pixel square, so the sheet has
  // a size even if the cells have none.
  Rect extent_{0, 0, 1, 1};
  DrawList list_;
};

/// Puts a symbol alone on the stage and plays it up to `frame`, so that the clips inside it have
/// run as long, even past a script that stops or hides it.
void show(Stage& stage, ManualClock& clock, const std::string& symbol, int frame) {
  Container& root = stage.root();
  while (!root.children().empty()) root.removeChild(*root.children().back());

  const auto clip = stage.make(symbol);
  root.addChild(clip);
  // Frame 1 is what shows right after adding, so frame 3 takes two turns. The clock runs on from
  // one call to the next and is never set back.
  for (int shown = 1; shown < frame; ++shown) {
    // Repeated before each turn, since a script may have stopped the clip in the last one.
    clip->play();
    clock.advance(Frames(1));
    stage.turn();
  }
  clip->visible = true;
}

void render(const Request& request) {
  const auto background = Color::parse(request.background);
  if (!background) throw std::runtime_error("a background is written as #rrggbb");

  const Library library(findAssets());
  ManualClock clock;
  SilentSpeaker speaker(library.folder(), clock);
  Phone phone({.model = {}, .assetFolder = library.folder(), .dataFolder = {}}, clock, speaker);
  Stage stage(phone.device(), library, {}, 1);

  Sheet sheet(request);
  for (const std::string& symbol : request.symbols) {
    // One area for all of a symbol's frames, so that a strip shows how it moves.
    Rect area;
    // The first pass only measures: the area must be known before the first cell is placed. Bounds
    // are joined at the requested frames, not at those played through between them.
    for (const int frame : request.frames) {
      show(stage, clock, symbol, frame);
      area = area.joined(stage.root().bounds());
    }
    // A given view replaces the measured area for every symbol.
    if (const auto& view = request.view; !view.empty()) area = {view[0], view[1], view[2], view[3]};
    // Each frame is played again from a new clip, so the frames may come in any order or repeat.
    for (const int frame : request.frames) {
      show(stage, clock, symbol, frame);
      sheet.add(stage, area);
    }
  }
  sheet.save(request.png, *background, phone.fonts());
}

}  // namespace
}  // namespace tolvane

int main(int argc, char** argv) {
  tolvane::Request request;
  CLI::App app("Draws symbols side by side, each fitted to its bounds.");
  // Set before the options are added, because only later ones inherit it; the help then shows
  // their defaults.
  app.option_defaults()->always_capture_default();
  app.add_option("png", request.png, "The file to write")->required();
  app.add_option("symbols", request.symbols, "The symbols to draw")->required();
  app.add_option("--frame", request.frames, "The frame to show; several give a strip")
      ->delimiter(',')
      ->check(CLI::Range(1, 100'000));
  app.add_option("--view", request.view, "LEFT TOP WIDTH HEIGHT to show in place of the bounds")
      ->expected(4);
  app.add_option("--zoom", request.zoom, "Pixels to a stage unit")->check(CLI::Range(0.01, 16.0));
  app.add_option("--width", request.rowWidth, "The pixels after which a new row begins");
  app.add_option("--background", request.background, "The colour behind the symbols");
  try {
    app.parse(argc, argv);
    tolvane::render(request);
  } catch (const CLI::ParseError& error) {
    // Parse errors are exceptions too, so they're caught first. Asking for help also lands here
    // and exits with 0; misuse gives 2, and a failure while drawing gives 1.
    return app.exit(error) == 0 ? 0 : 2;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
