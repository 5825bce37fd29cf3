/*
 * Checks the text, time, random and shading helpers against fixed inputs, including bounds and
 * negative numbers.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "runtime/display/Pose.h"
#include "shell/MyUtil.h"

namespace tolvane {
namespace {

using namespace MyUtil;
using testing::ElementsAre;

TEST(MyUtil, FormatsNumbers) {
  EXPECT_EQ(Han2Zen("＋12/30個 -9"), "＋１２/３０個 -９");
  for (const auto& [number, text] :
       {std::pair{0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-100, "-100"}}) {
    EXPECT_EQ(split3degitNumber(number), text);
  }
  // Negative times count as zero, and hours may outgrow two digits: 360600 s are 100 h and 600 s.
  EXPECT_THAT(convertTimeStampToArray(-5), ElementsAre("00", "00", "00"));
  EXPECT_THAT(convertTimeStampToArray(3659), ElementsAre("01", "00", "59"));
  EXPECT_THAT(convertTimeStampToArray(360'600), ElementsAre("100", "10", "00"));
}

TEST(MyUtil, TrimsSpacesAndBreaksButNotTabs) {
  EXPECT_EQ(trim(" \r\n\ta b\t \n"), "\ta b\t");
  EXPECT_EQ(trim(" \n"), "");
}

TEST(MyUtil, DrawsBothBoundsAndEveryOrderAlike) {
  Random random(1);
  std::set<int> drawn;
  std::map<std::vector<int>, int> orders;
  for (int round = 0; round < 6000; ++round) {
    drawn.insert(xGetRandom(random, -1, 2));
    ++orders[shuffleArray(random, std::vector{1, 2, 3})];
  }
  EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));
  EXPECT_EQ(orders.size(), 6);
  // Six orders share 6000 rounds, so 1000 each is expected. The standard deviation is about 29,
  // which makes 100 a wide margin.
  for (const auto& [order, times] : orders) EXPECT_NEAR(times, 1000, 100);
}

TEST(MyUtil, AShadingReplacesTheOneBefore) {
  Pose pose;
  meidoChange(pose, -0.25);
  EXPECT_EQ(pose.tint, (ColorTransform{0.75, 0.75, 0.75, 0}));
  // Laid on top of the first shading, this would give 0.75 * 0.5 = 0.375.
  meidoChange(pose, 0.5);
  EXPECT_EQ(pose.tint, (ColorTransform{0.5, 0.5, 0.5, 0.5}));
  meidoChange(pose, 0);
  EXPECT_EQ(pose.tint, ColorTransform{});
}

}  // namespace
}  // namespace tolvane
