/*
 * Listens to the steps of the game and, about every 250 ms of its running time, looks through all
 * texts on the screen. Texts and faults are kept in sets, so a line that stands for many glances
 * counts once.
 */
#include "Proofreader.h"

#include "runtime/core/Strings.h"
#include "runtime/display/TextField.h"

namespace tolvane {
namespace {

/// No longer than the players leave a line of a talk standing.
constexpr auto betweenGlances = 250ms;

}  // namespace

Proofreader::Proofreader(Harness& game)
    : game_(game), steps_(game.stepped.listen([this] { glance(); })) {}

void Proofreader::glance() {
  if (game_.clock().running() < nextGlance_) return;
  // Counts on from the planned time, not from now, so a late glance does not shift the later ones.
  nextGlance_ += betweenGlances;
  for (const TextField* field : textsOnScreen(game_.stage().root())) read(*field);
}

void Proofreader::read(const TextField& field) {
  const std::string text = field.text();
  texts_.insert(text);
  const auto complain = [&](const std::string& fault) {
    faults_.insert(game_.pathOf(field) + " " + fault + ": " + text);
  };

  if (field.layout().overflows) complain("overflows");
  for (const Glyph& glyph : field.layout().glyphs) {
    if (!game_.stage().device().typefaces.has(glyph.face, glyph.character.code)) {
      complain("lacks " + encodeUtf8(std::u32string{glyph.character.code}));
    }
  }
}

}  // namespace tolvane
