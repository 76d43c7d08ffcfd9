// Tests of DataManagerLevelState.
#include <gtest/gtest.h>

#include <vector>

#include "engine/JsonFields.h"
#include "engine/Log.h"
#include "levelstate/LevelState.h"
#include "shell/DataManager.h"
#include "shell/PlayerDataFixture.h"

namespace {

class DataManagerLevelStateTest : public shelltest::PlayerDataFixture {
 protected:
  static LevelState InProgress() {
    const std::vector<LetterPosition> cat = {{0, 0}, {0, 1}, {1, 1}};
    const std::vector<LetterPosition> dog = {{1, 0}, {2, 0}, {2, 1}};
    LevelData level(3, {LevelWord("cat", cat), LevelWord("dog", dog)}, std::nullopt);
    return LevelState(level, {"cat"}, {{1, 0}}, {"act"},
                      {MaskableWord("cat", "cat"), MaskableWord("dog", "d__")});
  }
};

TEST_F(DataManagerLevelStateTest, SavedLevelIsKeptPerPackAcrossRuns) {
  const LevelState saved = InProgress();
  DataManager::SaveLevelState("ru_000002", saved, false);
  EXPECT_TRUE(
      Store().HasKey("LevelStateFor"
                     "ru_000002"));

  NewRun();
  const std::optional<LevelState> loaded = DataManager::LoadLevelState("ru_000002");
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(engine::ToJsonText(*loaded), engine::ToJsonText(saved));
  EXPECT_EQ(loaded->levelData.Words()[1].Letters()[2].Position().Y(), 1);
  EXPECT_EQ(loaded->smallWordsList[1].Mask(), "d__");
  EXPECT_FALSE(DataManager::LoadLevelState("ru_000001").has_value());
}

TEST_F(DataManagerLevelStateTest, ClearingForgetsOnlyThatPack) {
  DataManager::SaveLevelState("ru_000001", InProgress(), false);
  DataManager::SaveLevelState("calendar_meta_2024_3_7", InProgress(), true);
  DataManager::ClearLevelState("ru_000001");
  EXPECT_FALSE(DataManager::LoadLevelState("ru_000001").has_value());
  EXPECT_TRUE(DataManager::LoadLevelState("calendar_meta_2024_3_7").has_value());
}

TEST_F(DataManagerLevelStateTest, EmptyOrUnreadableSavedLevelReadsAsNoneAndIsKept) {
  Store().SetString("LevelStateForru_000001", "");
  EXPECT_FALSE(DataManager::LoadLevelState("ru_000001").has_value());

  Store().SetString("LevelStateForru_000001", "{\"levelData\": {\"gridDimen\": 3,");
  engine::LogCapture log;
  EXPECT_FALSE(DataManager::LoadLevelState("ru_000001").has_value());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LevelStateForru_000001"));
  EXPECT_EQ(Store().GetString("LevelStateForru_000001_unreadable"), "{\"levelData\": {\"gridDimen\": 3,");
}

}  // namespace
