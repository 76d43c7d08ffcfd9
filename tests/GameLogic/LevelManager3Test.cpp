// Tests of the manager that adapts the board side to the player's speed.
#include "GameLogic/LevelManager3.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "ComposeFixture.h"

namespace {

// Drives one LevelManager3 through stored level times and global levels and checks the board side
// it returns. SideAt can first write one time into up to eight preceding levels, then sets the
// player's global level and asks for the descriptor of the first pack. The last side, the wait
// counter and the downgrade reserve live in the key-value store, so calls within a test build on
// one another and their order is part of the scenario.
class LevelManager3Test : public composetest::ComposeFixture {
 protected:
  // The side the manager gives for the level, after storing play times for the eight levels before it.
  int SideAt(int globalLevel, int levelTime = -1) {
    // The default of -1 writes nothing, so records stored by earlier calls in the same test still
    // count.
    if (levelTime >= 0) {
      // Level 47 fills levels 39 to 46, level 3 fills just 0 to 2, and level 0 fills none.
      for (int g = std::max(0, globalLevel - 8); g < globalLevel; ++g) {
        StoreRecord(g, levelTime);
      }
    }
    AtGlobalLevel(globalLevel);
    return manager_.GetLevelDescriptor(FirstPack())->BoardDimen();
  }
  // The fallback -99 is a value no test here expects to be stored, so a key that was never written
  // can be told from a stored 0 or 1.
  int Stored(std::string_view key, int fallback = -99) { return Store().GetInt(key, fallback); }

  LevelManager3 manager_;
};

// Both medians fit index count / 2 of the times sorted from longest to shortest: 70, 50, 10 gives
// index 1, which is 50, and eight records give index 4, which is 100.
TEST_F(LevelManager3Test, TheMedianIsTheMiddleOfTheLongestFirstTimesOfAtLeastThreeRecords) {
  EXPECT_EQ(LevelManager3::MedianLevelTime(20), 0);
  StoreRecord(18, 50);
  StoreRecord(19, 70);
  EXPECT_EQ(LevelManager3::MedianLevelTime(20), 0) << "two records are too few";
  StoreRecord(17, 10);
  EXPECT_EQ(LevelManager3::MedianLevelTime(20), 50);
  for (int g = 12; g < 17; ++g) {
    StoreRecord(g, (g - 11) * 100);  // 100 … 500
  }
  // Level 11 lies just outside the window 12 to 19; if it counted, nine times would put 200 in the
  // middle instead of 100.
  StoreRecord(11, 999);
  EXPECT_EQ(LevelManager3::MedianLevelTime(20), 100)
      << "the fifth largest of the last eight: 500 400 300 200 100";
}

TEST_F(LevelManager3Test, UpToSideSixTheBoardFollowsTheStaticTableAndEarlyPlayersGetNoReserve) {
  struct Step {
    int globalLevel, side;
  };
  // The steps share one store, so the call at level 0 is the one that decides about the reserve.
  // The time 400 counts as slow, yet the side still rises with the table.
  for (const Step& step : {Step{0, 3}, Step{3, 4}, Step{5, 5}, Step{13, 6}, Step{26, 6}}) {
    EXPECT_EQ(SideAt(step.globalLevel, 400), step.side) << step.globalLevel;
    EXPECT_EQ(Stored(LevelManager3::LastDimenKey), step.side);
  }
  EXPECT_FALSE(Store().HasKey(LevelManager3::DowngradeDimenIsLeftValueKey)) << "started at index 0";
  // The static side at level 30 is 7, but a slow player does not get the step up and stays at 6.
  EXPECT_EQ(SideAt(30, 400), 6) << "slow: keeps the last side, and is never downgraded";
  EXPECT_EQ(Stored(LevelManager3::DontGrowKey), -99);
}

TEST_F(LevelManager3Test, AFastPlayerGainsOneSideEverySixthLevelUpToTheStaticSide) {
  EXPECT_EQ(SideAt(26), 6);
  std::vector<int> sides;
  // Level 47 grows at once from 6 to 7 and sets the counter to five, levels 48 to 52 use it up,
  // and level 53 grows to 8.
  for (int g = 47; g < 60; ++g) {
    sides.push_back(SideAt(g, 60));
  }
  EXPECT_EQ(sides, (std::vector<int>{7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8})) << "never above the static 8";
  EXPECT_EQ(LevelManager3::Lm3TimeThresholdLvlsCounter(), 5);
}

TEST_F(LevelManager3Test, FewerThanThreeRecordsCountAsFastAndTheCounterWaitsFiveLevels) {
  // Seeding the side and the counter puts the player in the middle of a waiting period without
  // playing the levels before it.
  Store().SetInt(LevelManager3::LastDimenKey, 6);
  Store().SetInt(LevelManager3::TimeThresholdLvlsCounterKey, 2);
  // No time is stored, so the missing median counts as fast: the counter goes from 2 to 1 here and
  // to 0 at level 48, and level 49 grows and refills it to 5.
  EXPECT_EQ(SideAt(47), 6);
  EXPECT_EQ(LevelManager3::Lm3TimeThresholdLvlsCounter(), 1);
  EXPECT_EQ(SideAt(48), 6);
  EXPECT_EQ(SideAt(49), 7) << "the counter ran out";
  EXPECT_EQ(LevelManager3::Lm3TimeThresholdLvlsCounter(), 5);
  // Overwrites levels 42 to 49 with 200, which is neither fast nor slow, so the side and the
  // counter both stay as they are.
  EXPECT_EQ(SideAt(50, 200), 7) << "a median between the thresholds keeps the side";
  EXPECT_EQ(LevelManager3::Lm3TimeThresholdLvlsCounter(), 5);
}

TEST_F(LevelManager3Test, ASlowFirstLevelAtSevenOrLaterSpendsTwoDowngradesAndStopsGrowth) {
  EXPECT_EQ(SideAt(30, 300), 6) << "static 7, first downgrade by one";
  EXPECT_EQ(Stored(LevelManager3::DowngradeDimenIsLeftValueKey), 1);
  EXPECT_EQ(Stored(LevelManager3::DowngradeLevelKey), 30);
  EXPECT_EQ(Stored(LevelManager3::DontGrowKey), 1);

  // 49 − 30 is 19 levels, one short of the distance needed; at level 50 the distance is 20 and the
  // second downgrade takes 8 − 2 = 6.
  EXPECT_EQ(SideAt(49, 300), 6) << "within 20 levels of the downgrade: no second one, no growth";
  EXPECT_EQ(Stored(LevelManager3::DowngradeDimenIsLeftValueKey), 1);
  EXPECT_EQ(SideAt(50, 300), 6) << "static 8, second downgrade by two";
  EXPECT_EQ(Stored(LevelManager3::DowngradeDimenIsLeftValueKey), 0);
  EXPECT_EQ(Stored(LevelManager3::DowngradeLevelKey), 50);

  // The distance from level 50 is long enough again, so the empty reserve is what prevents a third
  // downgrade.
  EXPECT_EQ(SideAt(80, 300), 6) << "no downgrade left";
  EXPECT_EQ(SideAt(90, 20), 6) << "a fast player after a downgrade never grows again";
}

TEST_F(LevelManager3Test, AFastFirstLevelKeepsTheReserveForLater) {
  EXPECT_EQ(SideAt(30, 20), 7);
  EXPECT_EQ(Stored(LevelManager3::DowngradeDimenIsLeftValueKey), 2);
  EXPECT_EQ(SideAt(31, 300), 7) << "downgrades apply only on the first level or after a downgrade";
  // With INT_MIN as the fallback, a missing key and a stored INT_MIN both pass, and a real
  // downgrade level would not.
  EXPECT_EQ(Stored(LevelManager3::DowngradeLevelKey, INT_MIN), INT_MIN);
}

TEST_F(LevelManager3Test, FromLevelOneHundredAndOneTheSideNeverExceedsTheLastOne) {
  Store().SetInt(LevelManager3::LastDimenKey, 6);
  // Without records the player counts as fast and the static side is 8, so below level 101 this
  // state could lead to growth.
  EXPECT_EQ(SideAt(101), 6);
  EXPECT_EQ(SideAt(150, 10), 6);
  std::shared_ptr<const LevelDescriptor> descriptor = manager_.GetLevelDescriptor(FirstPack());
  // The word limits and the grade follow the level and not the smaller board: side 6 still comes
  // with words of up to 12 letters.
  EXPECT_EQ(descriptor->WordSizeLimits(), WordSizeLimits(3, 12)) << "limits of the static row";
  EXPECT_EQ(descriptor->DifficultyGradation(), 3);
}

}  // namespace
