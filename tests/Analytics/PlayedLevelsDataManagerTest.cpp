// Tests of the store of play records.
#include "Analytics/PlayedLevelsDataManager.h"

#include <gtest/gtest.h>

#include <memory>

#include <optional>
#include <string>
#include <vector>

#include "Analytics/AnalyticsSources.h"
#include "Analytics/PlayedLevelDataCollection.h"
#include "AnalyticsTestSupport.h"
#include "engine/Log.h"

namespace {

using Store = PlayedLevelsDataManager;

// The level number also serves as the global level, and the record is found under
// packId_levelNumber, so Record("p", 2) has the id p_2. The tries value tells two records with the
// same id apart.
PlayedLevelData Record(std::string packId, int levelNumber, int tries = 0) {
  return PlayedLevelData(std::move(packId), levelNumber, levelNumber, "", "id", tries, "lm",
                         LevelDescriptor());
}

class PlayedLevelsDataManagerTest : public analytics_test::AnalyticsTest {
 protected:
  // One pack "p" of five levels.
  static void UseOnePack() {
    // Global indexes 0 to 4 map to p_0 to p_4; an index outside that range has no id, as happens
    // before the first and past the last level.
    struct OnePack : AnalyticsSources {
      std::optional<std::string> LocalLevelId(int index) override {
        if (index < 0 || index >= 5) {
          return std::nullopt;
        }
        return PlayedLevelData::GetLocalLevelId("p", index);
      }
    };
    AnalyticsSources::Use(std::make_shared<OnePack>());
  }
  static std::vector<int> Levels(const std::vector<const PlayedLevelData*>& records) {
    std::vector<int> levels;
    for (const PlayedLevelData* record : records) {
      levels.push_back(record->levelNumber);
    }
    return levels;
  }
};

TEST_F(PlayedLevelsDataManagerTest, PreviousRecordsComeFromTheWindowBeforeTheLevelInAscendingOrder) {
  Store::Init();
  UseOnePack();
  // Level 2 is left out on purpose, to show that a gap in the window is skipped and not filled
  // from an earlier level.
  for (int level : {0, 1, 3}) {
    Store::SetPlayedLevelData(Record("p", level));
  }
  struct Case {
    int globalLevel;
    int count;
    std::vector<int> levels;
  };
  // The window is the count of levels just before globalLevel, which is itself excluded. For {4,
  // 3} it is 1 to 3, and 2 has no record, giving {1, 3}. For {3, 7} it would start at -4, and only
  // 0 and 1 are found. For {9, 5} it is 4 to 8, where nothing is stored. For {6, 5} it is 1 to 5,
  // so level 0 stays out.
  for (const Case& c : {Case{4, 3, {1, 3}}, Case{0, 7, {}}, Case{3, 0, {}}, Case{3, 7, {0, 1}},
                        Case{9, 5, {}} /* past the last pack */, Case{6, 5, {1, 3}}}) {
    EXPECT_EQ(Levels(Store::GetPreviousPlayedLevelDatas(c.globalLevel, c.count)), c.levels)
        << "(" << c.globalLevel << ", " << c.count << ")";
  }
}

TEST_F(PlayedLevelsDataManagerTest, WithoutPacksTheLookupLogsAndFindsNothing) {
  Store::Init();
  // Level 0 lies inside the window asked for below, so the empty result comes from the unknown
  // packs and not from a lack of records.
  Store::SetPlayedLevelData(Record("p", 0));
  engine::LogCapture capture;
  EXPECT_TRUE(Store::GetPreviousPlayedLevelDatas(3, 3).empty());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "no packs are known yet"));
}

TEST_F(PlayedLevelsDataManagerTest, RecordsSurviveARunAndALaterDuplicateWins) {
  // The text has to be in storage before Init, which loads it. It holds p_2 twice, told apart by
  // tries 0 and 1.
  store_->SetString(
      Store::StorageKey,
      engine::ToJsonText(PlayedLevelDataCollection({Record("p", 2, 0), Record("p", 4), Record("p", 2, 1)})));
  Store::Init();
  ASSERT_NE(Store::GetPlayedLevelDataById("p_2"), nullptr);
  EXPECT_EQ(Store::GetPlayedLevelDataById("p_2")->tries, 1);
  EXPECT_EQ(Store::GetPlayedLevelDataById("q_2"), nullptr);

  Store::SetPlayedLevelData(Record("p", 1));
  Store::SaveAnalytics();
  PlayedLevelDataCollection saved;
  ASSERT_TRUE(engine::FromJsonText(store_->GetString(Store::StorageKey), saved));
  std::vector<std::string> ids;
  for (const PlayedLevelData& record : saved.collection()) {
    ids.push_back(record.LocalLevelId() + "#" + std::to_string(record.tries));
  }
  // The later p_2 takes over the first one's position, and the new p_1 is added at the end, so
  // saving keeps the order in which ids first appeared.
  EXPECT_EQ(ids, (std::vector<std::string>{"p_2#1", "p_4#0", "p_1#0"})) << "a replaced id keeps its place";
}

TEST_F(PlayedLevelsDataManagerTest, AnUnreadableStoredTextIsKeptAsideAndTheGameGoesOn) {
  // The four texts fail in different ways: cut off in the middle, an object in place of the array,
  // a number in place of a record, and an array at the top level.
  for (std::string corrupt : {std::string(R"({"_playedLevelDataArray":[{"packId":"p")"),
                              std::string(R"({"_playedLevelDataArray":{"packId":"p"}})"),
                              std::string(R"({"_playedLevelDataArray":[3]})"), std::string("[]")}) {
    // Init loads once per run, so each text gets a run of its own.
    engine::Scenario run;
    store_->DeleteAll();
    store_->SetString(Store::StorageKey, corrupt);
    engine::LogCapture capture;

    Store::Init();

    EXPECT_EQ(store_->GetString(Store::UnreadableStorageKey), corrupt);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "playedLevelData_unreadable")) << corrupt;
    EXPECT_EQ(Calls("crashlytics", "RecordException").size(), 1u) << corrupt;
    Store::SetPlayedLevelData(Record("p", 0));
    Store::SaveAnalytics();
    // Saving replaces the main text but must leave the copy set aside, or the player's unreadable
    // data would be lost with the next save.
    EXPECT_NE(store_->GetString(Store::StorageKey), corrupt);
    EXPECT_EQ(store_->GetString(Store::UnreadableStorageKey), corrupt);
  }
}

TEST_F(PlayedLevelsDataManagerTest, InitRunsOncePerRun) {
  Store::Init();
  Store::SetPlayedLevelData(Record("p", 0));
  // The record was never saved and the stored text does not have it, so an Init that loaded a
  // second time would lose p_0.
  store_->SetString(Store::StorageKey, "");
  Store::Init();
  EXPECT_NE(Store::GetPlayedLevelDataById("p_0"), nullptr);
}

}  // namespace
