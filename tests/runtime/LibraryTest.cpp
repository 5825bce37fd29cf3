/*
 * Feeds small XML libraries through the loader and checks the tree of clips, or the error, that
 * comes out. The markup passed to show or load is written to a real library file, so parsing, name
 * lookup and line numbers are all exercised. Positions and sizes follow from the two pictures the
 * fixture supplies, a 20 by 20 dot and a 100 by 100 tile.
 */
#include "StageTest.h"
#include "runtime/assets/AssetError.h"
#include "runtime/display/TextField.h"

namespace tolvane {
namespace {

using Assets = StageTest;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The repeat includes its upper end, so card5 is made with i = 4. Its x is 4%3*90 = 90 and its y
// is floor(4/3)*-(60+10) = -70.
TEST_F(Assets, PatternsTakeParametersDefaultsRepeatsAndTheUsersChildren) {
  Clip& scene = show(R"xml(
    <pattern name="Card" label="なし" width="100">
      <text name="label" width="{width}-20" height="30">{label}</text><group name="inside"><slot/></group>
    </pattern>
    <symbol name="Scene"><repeat var="i" from="0" to="4">
      <group pattern="Card" name="card{i+1}" label="カード{i}" x="{i}%3*90" y="floor({i}/3)*-(60+10)">
        <picture name="dot{i}" src="dot"/></group></repeat></symbol>)xml");
  EXPECT_EQ(scene.child("card5").position(), (Point{90, -70}));
  EXPECT_EQ(scene.child<TextField>("card5.label").text(), "カード4");
  // The card gives no width, so the pattern's default of 100 applies and the text gets 100-20 =
  // 80.
  EXPECT_EQ(scene.child<TextField>("card5.label").width(), 80);
  // The picture written inside the group lands where the slot stands, within inside, and its name
  // still sees the i of the repeat around it.
  EXPECT_NE(scene.find("card5.inside.dot4"), nullptr);
}

TEST_F(Assets, ScatteredPropsStayInTheirAreaAndClearOfEverythingElse) {
  const Clip& scene = show(R"(<symbol name="Scene"><picture src="tile" x="100" y="100"/>
      <scatter src="dot" count="30" area="0 0 300 300" sizes="0.5 1.5" flip="true"/></symbol>)");
  // One tile and 30 dots. The count comes first because the checks below would also pass if dots
  // had been dropped for lack of room.
  ASSERT_EQ(scene.children().size(), 31);
  // Joining the scene's bounds with the area gives the area back only if nothing sticks out of it,
  // even dots enlarged to 1.5.
  EXPECT_EQ(scene.bounds().joined({0, 0, 300, 300}), (Rect{0, 0, 300, 300}));
  for (const auto& one : scene.children()) {
    for (const auto& other : scene.children()) EXPECT_TRUE(one == other || !one->overlaps(*other));
  }
}

// The first tiles cover the whole area, so treating them as an obstacle would leave no room for
// ten dots. The second tiles, children[1], are the road to be avoided; the props start at index 2.
TEST_F(Assets, ScatteredPropsStandOnTheGroundButKeepOffARoad) {
  const Clip& scene = show(R"(<symbol name="Scene">
      <tiles src="tile" anchor="corner" width="300" height="300"/>
      <tiles src="tile" x="150" y="150" width="300" height="100"/>
      <scatter src="dot" count="10" area="0 0 300 300"/></symbol>)");
  const auto& children = scene.children();
  ASSERT_EQ(children.size(), 12);
  for (std::size_t prop = 2; prop < children.size(); ++prop) {
    EXPECT_FALSE(children[prop]->overlaps(*children[1]));
  }
}

TEST_F(Assets, AMistakeIsReportedWithItsFileAndLine) {
  // Each fragment is paired with a part of the message it must cause. Some depend on the wrapper
  // below: Scene is the symbol being defined, and its length of 3 is what makes frame 4 and the
  // range 4- invalid. The misspelt aplha is the mistake under test.
  const std::vector<std::pair<std::string, std::string>> mistakes{
      {R"(<picture src="nothing"/>)", "no picture 'nothing'"},
      {R"(<clip symbol="Nothing"/>)", "no symbol 'Nothing'"},
      {R"(<clip symbol="Scene"/>)", "contains itself"},
      {R"(<group pattern="Nothing"/>)", "no pattern 'Nothing'"},
      {R"(<picture src="dot" aplha="1"/>)", "no attribute 'aplha'"},
      {R"(<picture src="dot" x="1+"/>)", "not a number"},
      {R"(<picture src="dot" x="{i}"/>)", "{i} has no value"},
      {R"(<picture src="dot" during="4-"/>)", "no frames"},
      {R"(<box width="1" height="1" color="red"/>)", "not a colour"},
      {R"(<script frame="4" do="stop"/>)", "no such frame"},
      {R"(<circle/>)", "cannot hold"},
      {R"(<picture src=dot/>)", "attribute"},
  };
  for (const auto& mistake : mistakes) {
    EXPECT_THAT(
        [&] { load("<symbol name='Scene' length='3'>\n\n" + mistake.first + "</symbol>"); },
        ThrowsMessage<AssetError>(AllOf(HasSubstr("test.xml:3: "), HasSubstr(mistake.second))));
  }
  const Clip& scene = show("\n<symbol name='Scene'/>");
  EXPECT_THAT([&] { scene.child("okButton"); },
              ThrowsMessage<AssetError>(HasSubstr("test.xml:2: the child 'okButton' is missing")));
}

}  // namespace
}  // namespace tolvane
