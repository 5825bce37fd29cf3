// Every text, set in the real fonts in each field that shows it.

#include <gmock/gmock.h>

#include <algorithm>

#include "Survey.h"
#include "runtime/assets/Library.h"
#include "runtime/core/Strings.h"
#include "runtime/text/TextLayout.h"
#include "shell/Talks.h"
#include "support/TestGame.h"

namespace tolvane {
namespace {

using Field = Placement::OfText;

// Applies only to text that was shrunk; a field styled below this size from the start passes.
constexpr double smallestShrunkSize = 22;
constexpr std::size_t shortestWrappedLine = 3;

/// The fields of this name anywhere in a symbol.
struct Fields {
  const char* symbol;
  const char* name;
};

/// The lengths of the lines that begin where the one before was full, not at a written break.
std::vector<std::size_t> wrappedLines(const StyledText& text, const TextLayout& layout) {
  std::vector<std::size_t> lengths;
  bool wrapped = false;
  const Glyph* last = nullptr;
  for (auto glyph = layout.glyphs.begin(); const StyledCharacter& character : text) {
    if (character.code == '\n') {
      wrapped = false;
      last = nullptr;
      continue;
    }
    // At the start and after a break last is null, so only a change of height within one written
    // line counts as a wrap.
    if (last && glyph->origin.y != last->origin.y) {
      wrapped = true;
      lengths.push_back(0);
    }
    if (wrapped) ++lengths.back();
    last = &*glyph++;
  }
  return lengths;
}

// Numbers the lines before any is dropped, so callers may erase entries and still report the right
// place.
std::vector<Written> entriesOf(const std::string& table) {
  const auto file = canonical(sharedLibrary().folder() / "text" / (table + ".txt"));
  std::vector<Written> entries;
  for (int number = 0; const std::string& line : sharedLibrary().lines(table)) {
    entries.push_back({line, numbered(file.string() + ":", ++number)});
  }
  // The last line goes whatever it holds, so a table needs one more line after its last entry.
  // With no lines at all, pop_back would be undefined.
  entries.pop_back();
  return entries;
}

class Typesetting : public testing::Test {
 protected:
  /// Empty when all is well.
  std::string faultOf(const std::string& content, const Field& field) const {
    // The first fault found is the one reported: overflow, then a missing glyph or too small a
    // size glyph by glyph, then stubs.
    const StyledText text = (field.html ? styledFromHtml : styledFromPlain)(content, field.style);
    const TextLayout layout = layOut(text, field.style, field.area, typefaces);
    if (layout.overflows) return "overflows";
    // A break has no glyph, so the size to compare with is that of the first other character. It
    // is read only inside the loop, so a text without glyphs does not dereference the end.
    const auto firstSet = std::ranges::find_if(text, [](auto& each) { return each.code != '\n'; });
    for (const Glyph& glyph : layout.glyphs) {
      if (!typefaces.has(glyph.face, glyph.character.code)) {
        return "needs the missing glyph " + encodeUtf8({&glyph.character.code, 1});
      }
      // Laid-out size against the size asked for tells shrinking from a style that was small to
      // begin with.
      const bool shrunk = layout.glyphs.front().character.size < firstSet->size;
      if (shrunk && glyph.character.size < smallestShrunkSize) return "shrinks too far";
    }
    for (const std::size_t length : wrappedLines(text, layout)) {
      if (length < shortestWrappedLine) return "leaves a stub of a line";
    }
    return "";
  }

  void expectToFit(const Written& written, const Field& field) const {
    if (const std::string fault = faultOf(written.text, field); !fault.empty()) {
      ADD_FAILURE() << written.place << ": '" << written.text << "' " << fault
                    << " in the field at " << field.place;
    }
  }

  // Fields are told apart by their place, so one that is reached through several clips is tried
  // once for each entry of places.
  void expectToFit(const std::vector<Written>& texts, const std::vector<Fields>& places) const {
    for (const Fields& fields : places) {
      std::set<std::string> seen;
      const Symbol& symbol = sharedLibrary().symbol(fields.symbol);
      visitPlacements(symbol, [&](const Symbol&, const Placement& child) {
        const auto* field = std::get_if<Field>(&child.what);
        if (!field || child.name != fields.name || !seen.insert(field->place).second) return;
        for (const Written& text : texts) expectToFit(text, *field);
      });
      // Without this, a misspelt or vanished field would pass with nothing checked.
      EXPECT_FALSE(seen.empty()) << symbol.place << ": there is no field " << fields.name;
    }
  }

  TestGame game;
  // Refers into the game, so game must stay declared, and thus be built, before it.
  const Typefaces& typefaces = game.stage().device().typefaces;
};

TEST_F(Typesetting, EachKindOfFaultIsNoticed) {
  // At size 30 the width of 150 takes five characters and the height of 80 takes two lines.
  Field field{.area = {0, 0, 150, 80}, .style = {}, .content = "", .html = false, .place = ""};
  field.style.size = 30;
  EXPECT_EQ(faultOf("あいうえおかきく", field), "");
  // One character after a written break is no stub, since that line did not come from wrapping.
  EXPECT_EQ(faultOf("あいうえお\nか", field), "");
  // Five characters fill the first line and two wrap, one fewer than shortestWrappedLine.
  EXPECT_EQ(faultOf("あいうえおかき", field), "leaves a stub of a line");
  EXPECT_EQ(faultOf("あ\nい\nう", field), "overflows");
  EXPECT_EQ(faultOf("あ🥐", field), "needs the missing glyph 🥐");
  field.style.shrink = true;
  field.style.wrap = false;
  // Six characters across 150 need size 25, above the limit of 22; the seven below need about
  // 21.4.
  EXPECT_EQ(faultOf("あいうえおか", field), "");
  EXPECT_EQ(faultOf("あいうえおかき", field), "shrinks too far");
}

TEST_F(Typesetting, EveryAuthoredTextFits) {
  std::set<const Field*> seen;
  for (const auto& [name, symbol] : sharedLibrary().symbols()) {
    visitPlacements(symbol, [&](const Symbol& parent, const Placement& child) {
      const auto* field = std::get_if<Field>(&child.what);
      // A field turns up in its own symbol and again in each symbol that places it, so its address
      // decides whether it was tried already.
      if (field && seen.insert(field).second) expectToFit({field->content, parent.place}, *field);
    });
  }
}

TEST_F(Typesetting, EveryEntryOfEveryTableFits) {
  // Names must be spelt as in the symbols, odd or not, or the lookup finds no field and fails.
  const Fields battleSpeaker{"BattleTalk", "spakerName"};
  const Fields bookSpeaker{"StageSelectScene", "speakerName"};
  // An empty list marks a table as known without trying its entries in any field.
  const std::map<std::string, std::vector<Fields>> shownIn{
      {"alertText", {}},
      {"bossNameText", {{"StageSelectScene", "bossNameText"}, {"IncreaseScene", "stageNameText"}}},
      {"bossBattleNameText", {{"BossHeader", "bossNameLabel"}, battleSpeaker, bookSpeaker}},
      {"stageTitleText", {{"StageSelectScene", "titleText"}}},
      {"stageDetailText", {{"StageSelectScene", "detailText"}}},
      {"missionText", {{"MissionStart", "missionLabel"}}},
      {"breadText0", {{"Fukidashi", "textLabel"}}},
      {"breadText1", {{"Fukidashi", "textLabel"}}},
      {"tutorialText", {{"TutorialView_378", "tutorialText"}}},
      {"picturebookText",
       {{"WinAnimation", "bossName"},
        {"StageSelectScene", "nameText"},
        battleSpeaker,
        bookSpeaker}},
      {"breadDetailText", {{"StageSelectScene", "bodyText"}}},
  };
  for (const auto& file : filesIn(sharedLibrary().folder() / "text", {".txt"})) {
    if (file.parent_path().filename() == "talks") continue;
    // Stops at a table that the map lacks, before at() would throw on it.
    ASSERT_TRUE(shownIn.contains(file.stem())) << file << ": say here which fields show it";
    expectToFit(entriesOf(file.stem()), shownIn.at(file.stem()));
  }

  auto missions = entriesOf("missionText");
  // Only the first lines, one for each stage, are tried in this field.
  missions.resize(Balance::totalStages);
  expectToFit(missions, {{"StageSelectScene", "missionText"}});
}

TEST_F(Typesetting, EveryLineOfEveryTalkHasItsSpeakerAndFits) {
  const auto files = filesIn(sharedLibrary().folder() / "text/talks", {".txt"});
  // The loop counts stages by files, so there must be exactly one file for each stage.
  ASSERT_EQ(files.size(), Balance::totalStages);
  for (int stage = 0; const auto& file : files) {
    EXPECT_NO_THROW(Talks::ofStage(sharedLibrary(), stage++));
    auto lines = entriesOf("talks/" + file.stem().string());
    std::erase_if(lines, [](auto& line) { return line.text.empty() || line.text[0] == '['; });
    // Cuts everything through the first space. Without a space, find gives npos, and npos + 1
    // wraps to 0, so nothing is cut.
    for (Written& line : lines) line.text.erase(0, line.text.find(' ') + 1);
    expectToFit(lines, {{"BattleTalk", "talkLabel"}, {"StageSelectScene", "talkLabel"}});
  }
}

TEST_F(Typesetting, TheLongestTextsThatTheCodeWritesFit) {
  // The mission line and the count below it share one field, so they are tried as one text.
  const std::string progress =
      sharedLibrary().lines("missionText").at(TextTables::missionProgressLine);
  const std::pair<Fields, std::string> longest[] = {
      {{"FieldScene", "breadCountLabel"}, "１００個"},
      {{"FieldScene", "enemyCountLabel"}, "１０/１０"},
      {{"FieldScene", "stageAlertText"}, "すべての小麦粉を回収した！"},
      {{"FlourCount", "flourCountLabel"}, "６８０ｇ"},
      {{"MoneyCount", "moneyText"}, "９９９９９９円"},
      {{"MoneyCount", "increaseCount"}, "＋９００００"},
      {{"ResultHeader", "getFlourText"}, "９９９９９９円"},
      {{"ResultHeader", "firstBreadText"}, "１００"},
      {{"ResultHeader", "myBreadCountText"}, "１００"},
      {{"ResultHeader", "myBreadTextBody"}, "で敗北した…"},
      {{"IncreaseScene", "flourLabel"}, "９９９９ｇ"},
      {{"IncreaseScene", "moneyText"}, "９９９,９９９円"},
      {{"IncreaseScene", "needMoneyText"}, "９９９,９９９円"},
      {{"IncreaseScene", "breadCountLabel"}, "加工中\n１００個"},
      {{"IncreaseScene", "timerLabel"}, "完成まであと\n５９秒"},
      {{"IncreaseScene", "alertText"}, "１００個\n増えました"},
      {{"StageSelectScene", "clearStageText"}, "１４/１５"},
      {{"StageSelectScene", "missionProcessText"}, progress + "\n１０/１０"},
      {{"StageSelectScene", "countText"}, "１００"},
      {{"StageSelectScene", "maxText"}, "９９９"},
      {{"StageSelectScene", "totalText"}, "１００"},
      {{"OptionView", "totalBreadText"}, "９９９９９９　個"},
  };
  // The field's name serves as the place in a failure, since these texts come from the table above
  // and not from a file.
  for (const auto& [fields, text] : longest) expectToFit({{text, fields.name}}, {fields});
}

TEST_F(Typesetting, TheFontHasEveryJapaneseCharacterOfTheCode) {
  for (const auto& [text, place] : literals()) {
    for (const char32_t code : decodeUtf8(text)) {
      // ASCII is exempt, which also covers escapes such as \n, because literals keeps them as a
      // backslash and a letter.
      EXPECT_TRUE(code < 0x80 || typefaces.has(Face::Words, code))
          << place << ": " << encodeUtf8({&code, 1});
    }
  }
}

}  // namespace
}  // namespace tolvane
