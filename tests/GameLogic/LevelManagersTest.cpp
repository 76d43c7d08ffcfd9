// Tests of LevelManagers.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ComposeFixture.h"
#include "GameLogic/DebugLevelManager2.h"
#include "GameLogic/LevelManager1.h"
#include "GameLogic/LevelManager1Randomized.h"
#include "GameLogic/LevelManager1RandomizedV2.h"
#include "GameLogic/LevelManager2.h"
#include "GameLogic/SimpleLevelManager.h"
#include "core/QV/DataManager.h"

namespace {

// Checks how several level managers turn the player's position into a board side, word limits and
// a grade. At sets the global level and then asks the given manager for the first pack, so one
// helper serves the managers driven by that level; LevelManager2 and its debug variant are asked
// by pack id. User id, store values and pack progress are shared state that a test must set before
// it asks for a descriptor.
class LevelManagersTest : public composetest::ComposeFixture {
 protected:
  std::shared_ptr<const LevelDescriptor> At(AbstractLevelManager& manager, int globalLevel) {
    AtGlobalLevel(globalLevel);
    return manager.GetLevelDescriptor(FirstPack());
  }
};

TEST_F(LevelManagersTest, TheFirstManagerFollowsTheWorkedTableAtItsBoundaryLevels) {
  struct Case {
    int globalLevel, side, maxWordSize, grade;
  };
  LevelManager1 manager;
  // Neighbouring levels such as 4 and 5 or 98 and 99 pin both sides of a step. The longest word is
  // the side plus two up to level 73, then 12 from level 74 while the side stays 8.
  for (const Case& c :
       {Case{0, 3, 5, 2}, Case{1, 4, 6, 2}, Case{4, 4, 6, 2}, Case{5, 5, 7, 2}, Case{12, 5, 7, 2},
        Case{13, 6, 8, 2}, Case{26, 6, 8, 2}, Case{27, 7, 9, 2}, Case{46, 7, 9, 2}, Case{47, 8, 10, 2},
        Case{73, 8, 10, 2}, Case{74, 8, 12, 2}, Case{98, 8, 12, 2}, Case{99, 8, 12, 3}, Case{168, 8, 12, 3},
        Case{169, 8, 12, 4}, Case{247, 8, 12, 4}, Case{248, 8, 12, 5}, Case{5000, 8, 12, 5}}) {
    std::shared_ptr<const LevelDescriptor> descriptor = At(manager, c.globalLevel);
    EXPECT_EQ(descriptor->BoardDimen(), c.side) << c.globalLevel;
    EXPECT_EQ(descriptor->WordSizeLimits(), WordSizeLimits(3, c.maxWordSize)) << c.globalLevel;
    EXPECT_EQ(descriptor->DifficultyGradation(), c.grade) << c.globalLevel;
    EXPECT_EQ(descriptor->WordListSeedSalt(), 0);
  }
  EXPECT_EQ(manager.LevelManagerId(), "lm1");
  EXPECT_FALSE(manager.IsDebug());
}

TEST_F(LevelManagersTest, TheAccelerationIsReadOncePerRun) {
  LevelManager1 manager;
  // This first call fixes the acceleration for the run, so it has to come before the store value
  // changes.
  EXPECT_EQ(At(manager, 13)->BoardDimen(), 6);
  Store().SetFloat("lm1_difficult_acceleration", 0.001f);
  EXPECT_EQ(At(manager, 13)->BoardDimen(), 6) << "kept for the run";
  // The same manager object picks up the new value afterwards, so the kept value lasts for the run
  // and not for the object. Then 13 × 0.001 = 0.013 leads to side 4.
  NewRun();
  EXPECT_EQ(At(manager, 13)->BoardDimen(), 4) << "0.013 in the next run";
}

TEST_F(LevelManagersTest, TheSimpleManagerKeepsItsShapeAndGradesSlowly) {
  struct Case {
    int globalLevel, grade;
  };
  SimpleLevelManager manager;
  // The pairs 122 and 123, 210 and 211, and 309 and 310 enclose the three grade steps; the shape
  // must not move with them.
  for (const Case& c : {Case{0, 2}, Case{122, 2}, Case{123, 3}, Case{210, 3}, Case{211, 4}, Case{309, 4},
                        Case{310, 5}, Case{2000, 5}}) {
    std::shared_ptr<const LevelDescriptor> descriptor = At(manager, c.globalLevel);
    EXPECT_EQ(descriptor->BoardDimen(), 5);
    EXPECT_EQ(descriptor->WordSizeLimits(), WordSizeLimits(3, 9));
    EXPECT_EQ(descriptor->DifficultyGradation(), c.grade) << c.globalLevel;
  }
}

TEST_F(LevelManagersTest, TheRandomizedSideDependsOnlyOnTheUserAndLevelWithinItsRange) {
  LevelManager1Randomized manager;
  struct Case {
    int globalLevel;
    std::set<int> sides;
  };
  for (const Case& c :
       {Case{0, {3, 4}}, Case{5, {4, 5, 6}}, Case{13, {5, 6, 7, 8}}, Case{80, {6, 7, 8, 9}}}) {
    // Comparing whole sets checks two things: no user gets a side outside the range, and 200 users
    // are enough to meet each side in it. The ranges equal those of LevelManagerAIv1::Band for the
    // static sides 3, 5, 6 and 8.
    std::set<int> seen;
    for (int user = 0; user < 200; ++user) {
      // The user id is global and not an argument, so it must be set before the manager is asked.
      QV::DataManager::SetUserID("user" + std::to_string(user));
      const int side = At(manager, c.globalLevel)->BoardDimen();
      EXPECT_EQ(At(manager, c.globalLevel)->BoardDimen(), side) << "same user, same level";
      seen.insert(side);
    }
    EXPECT_EQ(seen, c.sides) << c.globalLevel;
  }
  QV::DataManager::SetUserID("user7");
  std::shared_ptr<const LevelDescriptor> descriptor = At(manager, 80);
  EXPECT_EQ(descriptor->WordSizeLimits(), WordSizeLimits(3, 12)) << "limits of the static row";
  EXPECT_EQ(descriptor->WordListSeedSalt(), 0);
}

TEST_F(LevelManagersTest, TheSecondRandomizedManagerSaltsTheWordsWithTheSignOfTheHash) {
  LevelManager1RandomizedV2 manager;
  LevelManager1Randomized plain;
  std::set<int> salts;
  for (int user = 0; user < 300; ++user) {
    QV::DataManager::SetUserID("user" + std::to_string(user));
    // Both managers are asked under the same user and level, as their sides can be compared only
    // then.
    std::shared_ptr<const LevelDescriptor> descriptor = At(manager, 30);
    salts.insert(descriptor->WordListSeedSalt());
    EXPECT_EQ(descriptor->BoardDimen(), At(plain, 30)->BoardDimen()) << "the same sides as its base";
  }
  // The salts are 1000 × k + 50 with k from −2 to 2, the range of a C++ remainder by 3, which
  // keeps the sign of its dividend.
  EXPECT_EQ(salts, (std::set<int>{-1950, -950, 50, 1050, 2050}));
  EXPECT_EQ(manager.LevelManagerId(), "lm1r_v2_seeds");
}

TEST_F(LevelManagersTest, TheSecondManagerGrowsWithThePackIndexAndTheProgressInside) {
  LevelManager2 manager;
  std::shared_ptr<const LevelDescriptor> first = manager.GetLevelDescriptor("ru_000001");
  EXPECT_EQ(first->BoardDimen(), 3);
  EXPECT_EQ(first->DifficultyGradation(), 2);

  // Pack index 10, 5 of 16 solved: 0.005^0.6 + 5/16 × 0.1 × 11^0.6 ≈ 0.0416 + 0.1317.
  PacksDataManager::SetPackProgress("ru_000011", 5, true);
  EXPECT_NEAR(LevelManager2::GetLocalDifficulty(10, 5, 16), 0.17336f, 1e-5f);
  // The progress stored just above is read through the pack id, so the call has to follow it. The
  // difficulty of about 0.173 gives side 8 while the grade is still 2.
  std::shared_ptr<const LevelDescriptor> inside = manager.GetLevelDescriptor("ru_000011");
  EXPECT_EQ(inside->BoardDimen(), 8);
  EXPECT_EQ(inside->WordSizeLimits(), WordSizeLimits(3, 10));
  EXPECT_EQ(inside->DifficultyGradation(), 2);

  // 0.0956 is 0.02 to the power 0.6, so the base stops at 0.02; at index 10 it was 0.005.
  EXPECT_NEAR(LevelManager2::GetLocalDifficulty(200, 0, 16), 0.0956f, 1e-4f) << "the pack part is capped";
  // With zero levels the solved share would be a division by zero; the result must equal that of a
  // pack with nothing solved.
  EXPECT_EQ(LevelManager2::GetLocalDifficulty(3, 1, 0), LevelManager2::GetLocalDifficulty(3, 0, 16))
      << "a pack without levels has no inside part";
  std::shared_ptr<const LevelDescriptor> unlisted = manager.GetLevelDescriptor("daily_game_2024_1_1");
  EXPECT_EQ(unlisted->BoardDimen(), 3) << "an unlisted pack counts as the first, empty one";
}

TEST_F(LevelManagersTest, TheDebugManagerReturnsTheLastSimulatedLevelAndSaysItIsDebug) {
  DebugLevelManager2 manager;
  std::shared_ptr<const LevelDescriptor> last = manager.GetLevelDescriptor("ru_000001");
  EXPECT_TRUE(manager.IsDebug());
  // The three getters give fixed numbers for an arbitrary id, which places the player on the last
  // level of pack index 99.
  EXPECT_EQ(manager.GetPackNumber("any"), 99);
  EXPECT_EQ(manager.GetPackProgress("any"), 9);
  EXPECT_EQ(manager.GetPackLevelsAmount("any"), 10);
  // By the sum used for index 10 this would be about 0.096 + 0.9 × 0.1 × 100^0.6 ≈ 1.52, so the
  // exact 1 shows the upper limit at work.
  EXPECT_EQ(LevelManager2::GetLocalDifficulty(99, 9, 10), 1.0f);
  EXPECT_EQ(last->BoardDimen(), 8);
  EXPECT_EQ(last->WordSizeLimits(), WordSizeLimits(3, 12));
  EXPECT_EQ(last->DifficultyGradation(), 5);
}

}  // namespace
