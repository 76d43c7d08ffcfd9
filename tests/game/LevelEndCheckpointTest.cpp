// The level end folds the settings' write-ahead log into the database file on the store's own thread, never
// in the frame that ends the level, and a game closed right after it keeps the level's progress.
#include <algorithm>
#include <filesystem>
#include <thread>

#include "GameScreenFixture.h"
#include "engine/PathsTestFolder.h"
#include "engine/RealTimeWait.h"
#include "support/DatabaseFileWriters.h"

namespace gametest {
namespace {

class LevelEndCheckpointTest : public GameScreenFixture {
 protected:
  ~LevelEndCheckpointTest() override { CloseGame(); }

  std::filesystem::path File() const { return folder.Path() / "settings.sqlite"; }
  void UseFile() {
    store = engine::Settings::Open(File());
    engine::Settings::Use(store);
    StoreTutorialFlags(true, true, true);
    PacksDataManager::InitPacks();
  }
  // What the player sees as closing the game: the store and its connections end.
  void CloseGame() {
    store = engine::Settings::InMemory();
    engine::Settings::Use(store);
  }

  engine::testing::TestFolder folder;
  // Made before any file store is opened and ended after the last one closed.
  testing_support::DatabaseFileWriters writers;
};

TEST_F(LevelEndCheckpointTest,
       TheLevelEndLeavesTheDatabaseFileToAnotherThreadAndAClosedGameKeepsItsProgress) {
  UseFile();
  ShowLevel(GameState::Regular, FirstPack());
  const int progress = PacksDataManager::GetPackProgress(FirstPack());
  writers.Clear();
  for (const auto& word : FixtureWords()) {
    DragCells(word);
  }
  scenario.RunFor(1.5);
  ASSERT_NE(std::find(calls.begin(), calls.end(), "solved"), calls.end());
  const std::thread::id frames = std::this_thread::get_id();
  EXPECT_FALSE(writers.WrittenBy(frames)) << "the level end's frame waited for the database file";
  EXPECT_TRUE(engine::testing::StepUntilReal(scenario, [&] { return writers.Written(); }))
      << "no checkpoint ran after the level end";
  EXPECT_FALSE(writers.WrittenBy(frames));

  CloseGame();
  EXPECT_FALSE(std::filesystem::exists(File().string() + "-wal"));
  UseFile();
  EXPECT_EQ(PacksDataManager::GetPackProgress(FirstPack()), progress + 1);
  EXPECT_FALSE(Saved(FirstPack()).has_value()) << "the solved level is not saved for the next start";
}

}  // namespace
}  // namespace gametest
