/*
 * Checks how a text field breaks, styles and fits its text, and how UTF-8 is converted. Exact
 * positions can be expected because the fixture's characters are as wide as their size. Expected
 * line breaks are written as a bar, and linesOf turns a layout back into that form.
 */
#include "StageTest.h"
#include "runtime/core/Strings.h"
#include "runtime/display/TextField.h"

namespace tolvane {
namespace {

class Text : public StageTest {
 protected:
  /// Five characters across, two lines down.
  TextField& field(const std::string& attributes = "") {
    // Each call loads a new library and stage, so a field returned by an earlier call is gone.
    return show(
               R"(<symbol name="Scene"><text name="t" anchor="corner" width="50" height="25" size="10" )" +
               attributes + "/></symbol>")
        .child<TextField>("t");
  }
};

std::string linesOf(const TextLayout& layout) {
  std::u32string lines;
  // A change of height between neighbouring glyphs marks a new line; last is null at first so that
  // no bar comes before the first glyph. Empty lines leave no trace in the result.
  for (const Glyph* last = nullptr; const Glyph& glyph : layout.glyphs) {
    if (last && last->origin.y != glyph.origin.y) lines += '|';
    lines += glyph.character.code;
    last = &glyph;
  }
  return encodeUtf8(lines);
}

TEST_F(Text, BreaksLinesTheJapaneseWay) {
  TextField& label = field();
  // The input is the expected text without its bar. In the second case five characters would fit,
  // but the full stop may not begin a line and takes お down with it. Likewise an opening bracket
  // may not end a line, and a number stays with its unit.
  for (const std::string broken : {"あいうえお|か", "あいうえ|お。", "あいう|え！？」",
                                   "あいうえ|ちゃ", "あいうえ|「お」", "あいう|１２０ｇ"}) {
    label.setText(replaceAll(broken, "|", ""));
    EXPECT_EQ(linesOf(label.layout()), broken);
  }
}

TEST_F(Text, ReadsSimpleHtmlAndAlignsIt) {
  TextField& label = field(R"(align="right")");
  // Malformed on purpose: the second closing b has no partner and is ignored, while the lone < at
  // the end is kept as text.
  label.setHtml(R"(あ<font color="#ff0000" size='20'><b>い</b></font>&lt;<br/>う</b> <)");
  EXPECT_EQ(label.text(), "あい<\nう <");
  const auto& glyphs = label.layout().glyphs;
  // The first line measures 10 + 20 + 10 = 40, so aligning it right in a width of 50 starts it at
  // 10.
  EXPECT_EQ(glyphs[0].origin.x, 10);
  EXPECT_EQ(glyphs[1].character.color, (Color{255, 0, 0}));
  EXPECT_TRUE(glyphs[1].character.bold && glyphs[1].character.size == 20);
  EXPECT_TRUE(!glyphs[2].character.bold && glyphs[2].character.size == 10);
}

TEST_F(Text, KnowsWhenItOverflowsAndShrinksWhereAllowed) {
  for (const bool shrink : {false, true}) {
    TextField& label = field(shrink ? R"(shrink="true")" : "");
    label.setText("あいうえおかきくけこ");
    EXPECT_FALSE(label.layout().overflows);
    label.setText("あいうえおかきくけこさ");
    // Ten characters fill both lines and the eleventh needs a third. One comparison serves both
    // runs: overflow is expected exactly when shrinking is off.
    EXPECT_NE(label.layout().overflows, shrink);
  }
}

TEST(Utf8, RoundTripsAndReplacesWhatIsMalformed) {
  EXPECT_EQ(encodeUtf8(decodeUtf8("aéパン🍞")), "aéパン🍞");
  // A stray continuation byte, an overlong form, a surrogate and a cut-off sequence each become
  // one replacement character, however many bytes they have. The z between them also ends the hex
  // escapes, as it is no hex digit.
  EXPECT_EQ(decodeUtf8("\x80z\xc0\xafz\xed\xa0\x80z\xe3\x81"), U"\uFFFDz\uFFFDz\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace tolvane
