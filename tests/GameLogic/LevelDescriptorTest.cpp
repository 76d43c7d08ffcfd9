// Tests of LevelDescriptor.
#include "levels/LevelDescriptor.h"

#include <gtest/gtest.h>

#include "ComposeFixture.h"
#include "GameLogic/AbstractLevelManager.h"
#include "engine/JsonFields.h"

namespace {

// Checks how a difficulty between 0 and 1 becomes a board shape and a word grade, and how
// descriptors are written as text and JSON. Both mappings raise the difficulty to an exponent kept
// in the store, scale the result and pick a step, so the cases sit just beside the step edges. The
// fixture supplies the store and remote values that the exponents come from.
class LevelDescriptorTest : public composetest::ComposeFixture {};

TEST_F(LevelDescriptorTest, LocalDifficultyPicksTheStaticRowWhereItsPowerReachesEachEleventh) {
  struct Case {
    float difficulty;
    int side, maxWordSize;
  };
  // The row index is the whole part of difficulty^0.4 × 11. For 0.219 that is about 5.99, row 5
  // with words up to 10; for 0.2198 it is just over 6, row 6 with words up to 12. Values below 0
  // or above 1 take the first or last shape.
  for (const Case& c :
       {Case{0, 3, 5}, Case{0.002f, 3, 5}, Case{0.003f, 4, 6}, Case{0.015f, 5, 7}, Case{0.039f, 6, 8},
        Case{0.081f, 7, 9}, Case{0.141f, 8, 10}, Case{0.219f, 8, 10}, Case{0.2198f, 8, 12}, Case{0.6f, 8, 12},
        Case{1, 8, 12}, Case{1.5f, 8, 12}, Case{-0.5f, 3, 5}}) {
    const StaticLevelDescriptor& row = AbstractLevelManager::GetStaticLevelDescriptor(c.difficulty);
    EXPECT_EQ(row.BoardDimen(), c.side) << c.difficulty;
    EXPECT_EQ(row.WordSizeLimits().MaxWordSize(), c.maxWordSize) << c.difficulty;
    EXPECT_EQ(row.WordSizeLimits().MinWordSize(), 3) << c.difficulty;
  }
}

TEST_F(LevelDescriptorTest, LocalDifficultyGivesGradesTwoToFive) {
  struct Case {
    float difficulty;
    int grade;
  };
  // The grade follows difficulty^0.75 × 5: past 2 it is 3, past 3 it is 4, past 4 it is 5, and
  // never below 2. For 0.2946 the product is about 1.9994, for 0.2948 about 2.0004.
  for (const Case& c : {Case{0, 2}, Case{0.2946f, 2}, Case{0.2948f, 3}, Case{0.5f, 3}, Case{0.5060f, 3},
                        Case{0.5062f, 4}, Case{0.7426f, 4}, Case{0.7428f, 5}, Case{1, 5}, Case{-0.5f, 2}}) {
    EXPECT_EQ(AbstractLevelManager::GetDifficultyGradation(c.difficulty), c.grade) << c.difficulty;
  }
}

TEST_F(LevelDescriptorTest, TheExponentsArePinnedRemoteValuesReadOnEveryUse) {
  EXPECT_FLOAT_EQ(AbstractLevelManager::StaticDescriptorCorrectionExp(), 0.4f);
  EXPECT_FLOAT_EQ(AbstractLevelManager::WordDifficultyCorrectionExp(), 0.75f);
  EXPECT_EQ(AbstractLevelManager::GetStaticLevelDescriptor(0.5f).WordSizeLimits().MaxWordSize(), 12);

  SetRemote("static_descriptor_correction_exp", "1");
  EXPECT_EQ(AbstractLevelManager::GetStaticLevelDescriptor(0.5f).WordSizeLimits().MaxWordSize(), 12)
      << "the first value read stays pinned";

  // Overwriting the stored values replaces the pins, and the next call already uses them. With
  // exponent 1 the difficulty is scaled directly, so 0.5 falls from row 8 to row 5.
  Store().SetFloat("static_descriptor_correction_exp", 1.0f);
  Store().SetFloat("words_difficulty_correction_exp", 1.0f);
  EXPECT_EQ(AbstractLevelManager::GetStaticLevelDescriptor(0.5f).BoardDimen(), 8);
  EXPECT_EQ(AbstractLevelManager::GetStaticLevelDescriptor(0.5f).WordSizeLimits().MaxWordSize(), 10)
      << "row 5: 0.5 × 11 = 5.5";
  EXPECT_EQ(AbstractLevelManager::GetDifficultyGradation(0.5f), 3) << "0.5 × 5 = 2.5 gives 3";
  EXPECT_EQ(AbstractLevelManager::GetDifficultyGradation(0.6f), 4);
}

TEST_F(LevelDescriptorTest, TextFormAndStoredFormAreThoseOfThePlainDescriptor) {
  const LevelDescriptor plain(5, WordSizeLimits(3, 9), 2, 0);
  EXPECT_EQ(plain.ToString(), "BoardDimen 5 | WordSizeLimints Min 3 Max 9 | DifficultyGradation 2");

  const ExplicitLevelDescriptor pinned(101, 202, 5, WordSizeLimits(3, 9), 4, 2, 7);
  // The texts match although the salts are 7 and 0, so neither the salt nor the explicit fields
  // are printed.
  EXPECT_EQ(pinned.ToString(), plain.ToString());
  EXPECT_EQ(pinned.GridTemplateSeed(), 101);
  EXPECT_EQ(pinned.WordsSeed(), 202);
  EXPECT_EQ(pinned.PackPackWordLength(), 4);
  // Serialising through the base type keeps the seeds and pack word length out of the stored form,
  // while the salt of 7 remains.
  const LevelDescriptor& declared = pinned;
  EXPECT_EQ(engine::ToJsonText(declared),
            R"({"boardDimen":5,"wordSizeLimits":{"maxWordSize":9,"minWordSize":3},"difficultyGradation":2,)"
            R"("wordListSeedSalt":7})");

  const ExplicitLevelDescriptor shaped(AbstractLevelManager::StaticLevelDescriptors()[2], 3, 50);
  EXPECT_EQ(shaped.BoardDimen(), 5);
  EXPECT_EQ(shaped.WordSizeLimits(), WordSizeLimits(3, 7));
  EXPECT_EQ(shaped.GridTemplateSeed() + shaped.WordsSeed() + shaped.PackPackWordLength(), 0);
  EXPECT_EQ(shaped.WordListSeedSalt(), 50);
}

}  // namespace
