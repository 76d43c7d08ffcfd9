// Tests of the edition of this build and its per-edition names, read wherever content differs by edition.
#include "GameMode/GameModeSettings.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/PathsTestFolder.h"
#include "engine/Process.h"
#include "engine/Resources.h"

namespace {

// Checks how the edition settings are loaded from a JSON asset, kept for the length of a run, and
// replaced by defaults when the asset cannot be read. Each test starts with a reset process, an
// empty resource cache and the data directory set to its own folder; tests repeat that reset to
// begin a new run midway.
class GameModeSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { UseDataFolder(); }
  void TearDown() override {
    engine::Process::Current().Reset();
    engine::Resources::ClearCache();
    engine::Paths::SetDataDir({});
  }
  void UseDataFolder() {
    engine::Process::Current().Reset();
    engine::Resources::ClearCache();
    engine::Paths::SetDataDir(folder_.Path());
  }
  engine::testing::TestFolder folder_;
};

TEST_F(GameModeSettingsTest, ReadsTheEditionOfTheShippedAsset) {
  engine::Paths::SetDataDir(TAMBERLYN_SOURCE_DATA_DIR);
  EXPECT_EQ(GameModeSettings::Instance().GameMode(), GameMode::GameMode::Tamberlyn);
  EXPECT_EQ(GameModeSettings::Instance()._tamberlynPreProcessor, "KVX");
}

TEST_F(GameModeSettingsTest, TwoReadsReturnTheSameAssetWithoutASecondLoad) {
  folder_.Write("resources/GameMode/GameModeSettings.json", R"({"_gameMode": 1})");
  const GameModeSettings& first = GameModeSettings::Instance();
  folder_.Write("resources/GameMode/GameModeSettings.json", R"({"_gameMode": 0})");
  // With the cache empty and the file now saying 0, only an instance kept outside the resource
  // cache can still report edition 1.
  engine::Resources::ClearCache();
  EXPECT_EQ(&GameModeSettings::Instance(), &first);
  EXPECT_EQ(GameModeSettings::Instance().GameMode(), GameMode::GameMode::TamberlynCrosswords);
}

TEST_F(GameModeSettingsTest, ANewRunLoadsTheAssetAgain) {
  folder_.Write("resources/GameMode/GameModeSettings.json", R"({"_gameMode": 1})");
  ASSERT_EQ(GameModeSettings::Instance().GameMode(), GameMode::GameMode::TamberlynCrosswords);
  folder_.Write("resources/GameMode/GameModeSettings.json", R"({"_gameMode": 0})");
  // Without this reset the instance loaded above would be returned again, as the previous test
  // shows.
  UseDataFolder();
  EXPECT_EQ(GameModeSettings::Instance().GameMode(), GameMode::GameMode::Tamberlyn);
}

TEST_F(GameModeSettingsTest, MissingOrMalformedAssetIsLoggedAndReadsAsEditionZero) {
  // The cases are no file at all, JSON cut off before its value, and valid JSON that is an array
  // instead of an object. The empty one must come first, while the folder still has no asset.
  for (const char* contents : {"", "{\"_gameMode\": ", "[1, 2]"}) {
    SCOPED_TRACE(contents);
    // Each pass needs a new run, or the instance of the pass before would be reused and nothing
    // would be loaded or logged.
    UseDataFolder();
    if (*contents != '\0') {
      folder_.Write("resources/GameMode/GameModeSettings.json", contents);
    }
    engine::LogCapture capture;
    EXPECT_EQ(GameModeSettings::Instance().GameMode(), GameMode::GameMode::Tamberlyn);
    EXPECT_EQ(GameModeSettings::Instance()._tamberlynProjectName, "Tamberlyn");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "GameMode/GameModeSettings"));
  }
}

}  // namespace
