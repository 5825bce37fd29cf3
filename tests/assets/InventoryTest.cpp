// All that the code asks for is there, and all that is there is asked for.

#include <gmock/gmock.h>

#include <algorithm>
#include <regex>

#include "Survey.h"
#include "battle/Stages.h"
#include "desktop/audio/SoundFile.h"
#include "runtime/assets/Library.h"
#include "runtime/assets/Markup.h"
#include "runtime/core/Strings.h"
#include "support/TestGame.h"

namespace tolvane {
namespace {

using Names = std::set<std::string>;

// Puts each number from 0 to `count` - 1 in the place of "#": a count of 3 turns "BossAction#_0"
// into BossAction0_0, BossAction1_0 and BossAction2_0.
void addFamily(Names& names, int count, std::initializer_list<std::string_view> shapes) {
  for (const std::string_view shape : shapes) {
    for (int number = 0; number < count; ++number) {
      names.insert(replaceAll(std::string(shape), "#", std::to_string(number)));
    }
  }
}

/// The names that the code puts together from a stage or a kind.
Names composedSymbols() {
  Names names;
  addFamily(names, Balance::totalStages,
            {"Enemy#", "Boss#", "BossAfter#", "StageIcon#", "BossAction#_0", "BossAction#_1",
             "BossAction#_2", "BossAction#_3"});
  // There is one speed for each kind of bread, so the length of that table is the number of kinds.
  addFamily(names, std::ssize(Balance::breadSpeedValues), {"BreadOrigin#", "DeadA#", "DeadB#"});
  for (int stage = 0; stage < Balance::totalStages; ++stage) {
    const std::string word(StageDefinition::of(stage).word);
    names.insert({word + "Field", word + "BossAria"});
  }
  return names;
}

Names composedBitmaps() {
  Names names;
  addFamily(names, Balance::totalStages,
            {"EnemyImage#", "BossImage#_0", "BossAfterImage#", "StageIconBackground#"});
  addFamily(names, std::ssize(Balance::breadSpeedValues), {"BreadBitmap#", "AttackBitmap#"});
  return names;
}

// Any string in the code counts as a use, whatever it is for. This can let a spare name through,
// but does not accuse one that the code mentions.
Names withLiterals(Names names) {
  for (const Written& literal : literals()) names.insert(literal.text);
  return names;
}

// Visits an element before its children, to any depth.
void visitElements(const Markup& element, const std::function<void(const Markup&)>& visit) {
  visit(element);
  for (const Markup& child : element.children) visitElements(child, visit);
}

class Inventory : public testing::Test {
 protected:
  const Library& library = sharedLibrary();
};

// Checks one direction only, that composed names exist; `NoSymbolOrPictureIsSpare` checks the
// other.
TEST_F(Inventory, EveryNumberedFamilyIsComplete) {
  for (const std::string& name : composedSymbols()) EXPECT_NO_THROW(library.symbol(name));
  for (const std::string& name : composedBitmaps()) EXPECT_NO_THROW(library.bitmap(name));
}

TEST_F(Inventory, EverySymbolAndBitmapThatTheCodeNamesExists) {
  // Finds names passed to `make`, with or without a type, and those that a constructor passes on
  // to Clip or Scene.
  const auto symbols = inCode(R"re((?:\bmake(?:<\w+>)?\(|: (?:Clip|Scene)\([^"]+, )"(\w+)"[,)])re");
  const auto bitmaps = inCode(R"re((?:makeBitmap|\.bitmap)\("(\w+)"\))re");
  // If the expressions stopped matching the code, the loops below would have nothing to check and
  // pass.
  ASSERT_FALSE(symbols.empty() || bitmaps.empty());
  for (const auto& [name, place] : symbols) EXPECT_NO_THROW(library.symbol(name)) << place;
  for (const auto& [name, place] : bitmaps) EXPECT_NO_THROW(library.bitmap(name)) << place;
}

TEST_F(Inventory, EverySoundCanBePlayedAndNoneIsSpare) {
  Names symbols;
  for (const auto table : {SoundMaster::effects(), SoundMaster::pieces()}) {
    for (const SoundEntry& entry : table) {
      // Opening the file and asking for its length shows that it can be read, not just that it
      // exists.
      EXPECT_GT(SoundFile(library.folder(), entry.symbol).frames(), 0) << entry.symbol;
      symbols.emplace(entry.symbol);
    }
  }
  // The other direction: a file whose name without its ending is in neither table is spare.
  for (const auto& file : filesIn(library.folder() / "sound", {".ogg"})) {
    EXPECT_TRUE(symbols.contains(file.stem())) << file << " is in no table";
  }
}

// A misspelt effect would just be silent.
TEST_F(Inventory, EveryEffectThatTheCodePlaysIsInTheTable) {
  const auto played = inCode(R"re(playSE\("(\w+)"\))re");
  ASSERT_FALSE(played.empty());
  for (const auto& [name, place] : played) {
    // Exactly one, so an effect listed twice fails as well. The code plays effects by `name`,
    // while the files go by `symbol`.
    EXPECT_EQ(std::ranges::count(SoundMaster::effects(), name, &SoundEntry::name), 1)
        << place << ": " << name;
  }
}

// Starts from the symbols that the code can name, follows everything placed inside them, and then
// holds the whole library against what was reached. Bitmaps must be named directly, but images may
// also be reached through a symbol, a bitmap or a page.
TEST_F(Inventory, NoSymbolOrPictureIsSpare) {
  std::set<const Symbol*> symbols;
  std::set<const Image*> images;
  const auto note = [&](const Symbol&, const Placement& child) {
    if (const auto* of = std::get_if<Placement::OfClip>(&child.what)) symbols.insert(of->symbol);
    if (const auto* of = std::get_if<Placement::OfPicture>(&child.what)) images.insert(of->image);
    // Tiles show an image too, so both kinds of placement have to be noted.
    if (const auto* of = std::get_if<Placement::OfTiles>(&child.what)) images.insert(of->image);
  };
  const Names madeSymbols = withLiterals(composedSymbols());
  for (const auto& [name, symbol] : library.symbols()) {
    // Skipped, not failed: another symbol may still place it. What only a spare symbol holds is
    // not counted as used.
    if (!madeSymbols.contains(name)) continue;
    symbols.insert(&symbol);
    visitPlacements(symbol, note);
  }
  const Names madeBitmaps = withLiterals(composedBitmaps());
  for (const auto& [name, image] : library.bitmaps()) {
    EXPECT_TRUE(madeBitmaps.contains(name)) << "nothing makes the bitmap " << name;
    images.insert(image);
  }
  std::string pages;
  // The pages name their images by path, so searching their joined text is enough.
  for (const auto& file : filesIn(library.folder() / "pages", {".html", ".css"})) {
    pages += readAssetFile(file);
  }

  for (const auto& [name, symbol] : library.symbols()) {
    EXPECT_TRUE(symbols.contains(&symbol)) << symbol.place << ": nothing uses " << name;
  }
  for (const auto& [name, image] : library.images()) {
    EXPECT_TRUE(images.contains(&image) || contains(pages, "/art/" + name + ".png"))
        << "art/" << name << ": nothing shows it";
    EXPECT_TRUE(exists(image.file)) << image.file;
  }
}

// Reads all clips before it checks anything, because a pattern may be defined in one file and
// followed in another.
TEST_F(Inventory, NoPatternIsSpare) {
  std::vector<Written> patterns;
  // As expressions, since a parameter may stand for a part of a name.
  Names mentioned;
  // A parameter such as {kind} becomes ".+", so "{kind}Glow" matches "RedGlow" but not "Glow". It
  // has to go before the text is compiled, since braces mean repetition in an expression.
  const std::regex parameter(R"(\{\w+\})");
  for (const auto& file : filesIn(library.folder() / "clips", {".xml"})) {
    visitElements(readMarkup(file), [&](const Markup& element) {
      for (const auto& [attribute, value] : element.attributes) {
        if (attribute == "pattern") mentioned.insert(std::regex_replace(value, parameter, ".+"));
      }
      if (element.tag == "pattern") {
        patterns.push_back({element.attributes.at("name"), element.place});
      }
    });
  }
  const std::vector<std::regex> uses(mentioned.begin(), mentioned.end());
  for (const Written& pattern : patterns) {
    // The whole name has to match, so a use of "Glow" does not excuse a pattern called
    // "GlowLarge".
    const auto follows = [&](const std::regex& use) { return std::regex_match(pattern.text, use); };
    EXPECT_TRUE(std::ranges::any_of(uses, follows))
        << pattern.place << ": nothing follows " << pattern.text;
  }
}

}  // namespace
}  // namespace tolvane
