// Tests of the seeds and shape remote configuration pins for one level.
#include <gtest/gtest.h>

#include <string>

#include "ComposeFixture.h"
#include "GameLogic/ExplicitLevelDataParser.h"
#include "GameLogic/ExplicitLevelManagers.h"
#include "core/QV/DataManager.h"
#include "engine/Log.h"

namespace {

using Map = ExplicitLevelDataParser::Map;

// Remote text maps a shown level number to seven integers, and the explicit managers turn a
// matching entry into a pinned descriptor. The tests follow that path: parsing of raw text, the
// map held for the live text, then the managers that look up the next level in it. Progress and
// the remote value are shared state set through the fixture, so a test has to set both before it
// asks a manager for a descriptor.
class ExplicitLevelDataTest : public composetest::ComposeFixture {
 protected:
  // Fills the word store with five made-up words of each length from 3 to 12 before a test body
  // runs.
  ExplicitLevelDataTest() { UseGameWords(SyntheticWords(3, 12, 5)); }
};

TEST_F(ExplicitLevelDataTest, EntriesParseWithBlanksSeparatorsAndDroppedEmptyPieces) {
  const LevelSeedPair twelve{1, 2, 6, 3, 8, 0, 3};
  struct Case {
    const char* raw;
    Map expected;
  };
  // Empty pieces vanish before counting, so doubled separators do no harm. An eighth value is
  // ignored, line breaks part entries as semicolons do, and a later entry replaces an earlier one
  // with the same key.
  for (const Case& c : {
           Case{"12=1,2,6,3,8,0,3", {{12, twelve}}},
           Case{"  12 = 1 , 2 ,6, 3,8 ,0 , 3  ", {{12, twelve}}},
           Case{"12=1,2,6,3,8,0,3,99", {{12, twelve}}},
           Case{"12==1,2,6,3,8,0,3", {{12, twelve}}},
           Case{"12=1,,2,6,3,8,0,3", {{12, twelve}}},
           Case{"12=101,202,6,3,8,0,3;13=55,66,5,3,7,0,2",
                {{12, {101, 202, 6, 3, 8, 0, 3}}, {13, {55, 66, 5, 3, 7, 0, 2}}}},
           Case{"12=9,9,9,9,9,9,9\r\n\n12=1,2,6,3,8,0,3;;", {{12, twelve}}},
           Case{"-3=+1,-2,6,3,8,0,3", {{-3, {1, -2, 6, 3, 8, 0, 3}}}},
           Case{"", {}},
           Case{" \n\t ", {}},
       }) {
    EXPECT_EQ(ExplicitLevelDataParser::Parse(c.raw), c.expected) << c.raw;
  }
}

TEST_F(ExplicitLevelDataTest, MalformedEntriesAreIgnoredWithAWarningAndTheRestKept) {
  // In turn: six values, a third piece after a second equals sign, a key and a value that are no
  // numbers, a missing value part, a missing key, and a value beyond 32 bits.
  for (const char* raw : {"12=1,2,6,3,8,0", "12=1,2,6,3,8,0,3=4", "x=1,2,6,3,8,0,3", "12=1,2,six,3,8,0,3",
                          "12", "=1,2,6,3,8,0,3", "12=1,2,6,3,8,0,99999999999"}) {
    // A new capture per text keeps an earlier warning from satisfying this check.
    engine::LogCapture capture;
    // The good entry follows the bad one, which proves that parsing goes on after a rejected
    // entry.
    EXPECT_EQ(ExplicitLevelDataParser::Parse(std::string(raw) + ";7=1,2,3,3,3,0,1"),
              (Map{{7, {1, 2, 3, 3, 3, 0, 1}}}))
        << raw;
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "explicit_level_data: ignored the entry")) << raw;
  }
}

TEST_F(ExplicitLevelDataTest, TheLiveTextIsParsedAgainOnlyWhenItChanges) {
  EXPECT_FALSE(ExplicitLevelDataParser::TryGetData(12));
  SetRemote("explicit_level_data", "12=101,202,6,3,8,0,3");
  std::optional<ExplicitLevelData> data = ExplicitLevelDataParser::TryGetData(12);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->GridTemplateSeed(), 101);
  EXPECT_EQ(data->WordsSeed(), 202);
  EXPECT_EQ(data->BoardDimension(), 6);
  EXPECT_EQ(data->MinWordSize(), 3);
  EXPECT_EQ(data->MaxWordSize(), 8);
  EXPECT_EQ(data->PackWordLength(), 0);
  EXPECT_EQ(data->DifficultyGradation(), 3);
  // Equal addresses show that both calls hand out the same held map and not a copy.
  EXPECT_EQ(&ExplicitLevelDataParser::GetMap(), &ExplicitLevelDataParser::GetMap());

  engine::LogCapture capture;
  SetRemote("explicit_level_data", "12=bad");
  // The first read after the change parses the new text; the entry for 12 is gone although the new
  // text yields nothing.
  EXPECT_TRUE(ExplicitLevelDataParser::GetMap().empty());
  ExplicitLevelDataParser::GetMap();
  EXPECT_EQ(capture.Lines().size(), 1u) << "the same text is not parsed (nor warned about) again";
}

TEST_F(ExplicitLevelDataTest, AnExplicitManagerPinsTheNextLevelOfTheLastUnlockedPack) {
  SetRemote("explicit_level_data", "14=101,202,6,3,8,0,3");
  ExplicitLevelManager1 manager;
  LevelManager1 base;
  // Global index 12 is shown as level 13, and the entry is for 14, so nothing is pinned yet.
  AtGlobalLevel(12);
  std::shared_ptr<const LevelDescriptor> plain = manager.GetLevelDescriptor(FirstPack());
  EXPECT_EQ(dynamic_cast<const ExplicitLevelDescriptor*>(plain.get()), nullptr);
  EXPECT_EQ(*plain, *base.GetLevelDescriptor(FirstPack())) << "no entry: the base descriptor";

  AtGlobalLevel(13);
  std::shared_ptr<const LevelDescriptor> pinned = manager.GetLevelDescriptor(FirstPack());
  // The raw pointer stays valid because pinned keeps sharing ownership of the descriptor.
  const auto* explicitDescriptor = dynamic_cast<const ExplicitLevelDescriptor*>(pinned.get());
  ASSERT_NE(explicitDescriptor, nullptr) << "shown number 14 is global index 13";
  EXPECT_EQ(explicitDescriptor->GridTemplateSeed(), 101);
  EXPECT_EQ(explicitDescriptor->WordsSeed(), 202);
  EXPECT_EQ(explicitDescriptor->BoardDimen(), 6);
  EXPECT_EQ(explicitDescriptor->WordSizeLimits(), WordSizeLimits(3, 8));
  EXPECT_EQ(explicitDescriptor->PackPackWordLength(), 0);
  EXPECT_EQ(explicitDescriptor->DifficultyGradation(), 3);
  EXPECT_EQ(explicitDescriptor->WordListSeedSalt(), 0);
  EXPECT_EQ(manager.LevelManagerId(), "elm1");

  EXPECT_NE(dynamic_cast<const ExplicitLevelDescriptor*>(manager.GetLevelDescriptor("ru_000005").get()),
            nullptr)
      << "the key follows the last unlocked pack, whatever pack is asked for";
}

TEST_F(ExplicitLevelDataTest, TheBaseRunsInFullAndTheSeedSaltFollowsTheBaseAtTheShownNumber) {
  SetRemote("explicit_level_data", "31=1,2,5,3,7,0,2");
  AtGlobalLevel(30);
  ExplicitLevelManager3 third;
  EXPECT_EQ(third.GetLevelDescriptor(FirstPack())->BoardDimen(), 5);
  // The board is pinned to 5, yet 7 is stored, so the value can only come from the base manager's
  // own run during the call above.
  EXPECT_EQ(Store().GetInt(LevelManager3::LastDimenKey), 7) << "the base manager still stored its side";

  ExplicitLevelManager1RandomizedV2 salted;
  // The salt depends on the user, and for some users levels 30 and 31 may share one. The loop
  // looks for a user whose salts differ, as otherwise the next check could not tell which number
  // was used.
  for (int user = 0; salted.GetWordListSeedSalt(31) == salted.GetWordListSeedSalt(30); ++user) {
    QV::DataManager::SetUserID("player" + std::to_string(user));
  }
  EXPECT_EQ(salted.GetLevelDescriptor(FirstPack())->WordListSeedSalt(), salted.GetWordListSeedSalt(31));
}

}  // namespace
