// Tests of DataManagerProfile.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "shell/DataManager.h"
#include "shell/PlayerDataFixture.h"
#include "shell/PlayerDataSources.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Covers values tied to the player: the generated profile, the music volume and the levels at
// which features start. Several depend on how far the player has come, so PlayerAtLevel() writes
// pack progress into the store and has PacksDataManager read it before the value under test is
// asked for.
class DataManagerProfileTest : public shelltest::PlayerDataFixture {
 protected:
  DataManagerProfileTest() { UseLanguage("ru"); }
  // A player whose next level is the global index `level` (below 32: the first five packs).
  void PlayerAtLevel(int level) {
    // Fills packs in order until the level is reached, joining entries with "$". The last pack
    // gets only the remainder: if the first two packs held 3 and 5 levels, level 5 would give
    // "ru_000001|0|3$ru_000002|1|2".
    std::string progress;
    for (int pack = 1, start = 0; level > start; ++pack) {
      const int size = PacksDataManager::LevelsAmountOfPack(pack);
      progress += (progress.empty() ? "" : "$") +
                  lang::Format("ru_{0:D6}|{1}|{2}", pack, pack - 1, std::min(size, level - start));
      start += size;
    }
    Store().SetString("CURRENT_PACK_ru", progress);
    // Has to follow the write above, because the progress is taken from the store here. The
    // assertion after it catches a text that was understood differently, though a failed ASSERT in
    // a helper leaves only the helper, not the test.
    PacksDataManager::InitPacks();
    ASSERT_EQ(PacksDataManager::LastAvailableGlobalLevelNumber(), level);
  }
};

TEST_F(DataManagerProfileTest,
       ProfileIsCreatedOnceAndDiffersBetweenInstallsThoughTheSharedGeneratorIsSeededAlike) {
  struct TwelveByFive : PlayerDataSources {
    int AvatarSymbolsCount() override { return 12; }
    int AvatarBackgroundsCount() override { return 5; }
  };
  // Small, unequal counts make the limits visible: a symbol must stay below 12 and a background
  // below 5, so mixing up the two counts can show.
  PlayerDataSources::Use(std::make_shared<TwelveByFive>());
  int changes = 0;
  engine::Subscription counting = DataManager::PlayerInfoChanged().Subscribe([&] { ++changes; });
  // The word load leaves the shared generator in the same state on every install.
  engine::Random::InitState(3);
  // The first read creates the profile, stores it and raises the change event once.
  const PlayerInfo created = DataManager::GetPlayerInfo();
  EXPECT_EQ(created.Name.rfind("Игрок-", 0), 0U) << created.Name;
  EXPECT_LT(created.Symbol, 12);
  EXPECT_LT(created.Background, 5);
  EXPECT_EQ(changes, 1);
  // Compares the whole stored text, which fixes the field order Name, Background, Symbol and the
  // absence of spaces.
  EXPECT_EQ(Store().GetString("playerInfo"), R"({"Name":")" + created.Name + R"(","Background":)" +
                                                 std::to_string(created.Background) + R"(,"Symbol":)" +
                                                 std::to_string(created.Symbol) + "}");
  NewRun();
  EXPECT_EQ(DataManager::GetPlayerInfo(), created);

  std::set<std::string> names;
  for (int install = 0; install < 5; ++install) {
    Store().DeleteKey("playerInfo");
    // Puts the shared generator back in the same state before each creation. If names were drawn
    // from it, all five would be equal. The check asks for more than one distinct name, not five,
    // because independent draws may still coincide.
    engine::Random::InitState(3);
    names.insert(DataManager::GetPlayerInfo().Name);
  }
  EXPECT_GT(names.size(), 1U) << "five installs, one name";
}

TEST_F(DataManagerProfileTest, NameNumbersStayWithinTheirRange) {
  for (int install = 0; install < 200; ++install) {
    // Without a stored profile the next read has to generate a new one, giving 200 draws to hold
    // against the inclusive range 1234 to 9875.
    Store().DeleteKey("playerInfo");
    const std::string name = DataManager::GetPlayerInfo().Name;
    const int number = std::stoi(name.substr(name.find('-') + 1));
    ASSERT_GE(number, 1234) << name;
    ASSERT_LE(number, 9875) << name;
  }
}

TEST_F(DataManagerProfileTest, WritingTheProfileStoresItAndRaisesTheEvent) {
  int changes = 0;
  engine::Subscription counting = DataManager::PlayerInfoChanged().Subscribe([&] { ++changes; });
  DataManager::SetPlayerInfo(PlayerInfo("Ann", 4, 2));
  // Writing an equal profile raises the event again; unlike the coin setter, this one does not
  // compare with the old value.
  DataManager::SetPlayerInfo(PlayerInfo("Ann", 4, 2));
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(DataManager::GetPlayerInfo(), PlayerInfo("Ann", 4, 2));
}

TEST_F(DataManagerProfileTest, UnreadableProfileIsKeptAsideAndReplaced) {
  // One truncated text, two with a field of the wrong type and one that is an array instead of an
  // object. A single bad field is enough to discard the profile, so "Ann" is not kept in any of
  // them.
  for (const std::string text :
       {R"({"Name": "Ann", )", R"({"Name": 7, "Background": 1, "Symbol": 2})",
        R"({"Name": "Ann", "Background": "blue", "Symbol": 2})", R"(["Ann", 1, 2])"}) {
    Store().DeleteKey("playerInfo_unreadable");
    Store().SetString("playerInfo", text);
    engine::LogCapture log;
    const PlayerInfo replaced = DataManager::GetPlayerInfo();
    EXPECT_EQ(replaced.Name.rfind("Игрок-", 0), 0u) << text;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "playerInfo")) << text;
    EXPECT_EQ(Store().GetString("playerInfo_unreadable"), text);
    // The second read returns the same profile, so the replacement lasts instead of being drawn
    // anew each time.
    EXPECT_EQ(DataManager::GetPlayerInfo(), replaced) << text;
  }
}

TEST_F(DataManagerProfileTest, NewPlayerTakesTheRemoteStartMusicVolume) {
  // With no progress in the store, initialising the packs writes the start volume, here 0. The key
  // check shows that the 0 was really stored.
  PacksDataManager::InitPacks();
  EXPECT_EQ(DataManager::MusicVolume(), 0.0f);
  EXPECT_TRUE(Store().HasKey("MusicVolume"));
}

TEST_F(DataManagerProfileTest, ReturningPlayerKeepsTheDefaultMusicVolume) {
  PlayerAtLevel(5);
  // PlayerAtLevel() initialises the packs too, but with progress present nothing is written, and
  // the getter falls back to its default of 0.6.
  EXPECT_EQ(DataManager::MusicVolume(), 0.6f);
  EXPECT_FALSE(Store().HasKey("MusicVolume"));
}

TEST_F(DataManagerProfileTest, MusicVolumeEventFollowsEveryWrite) {
  std::vector<float> volumes;
  engine::Subscription listening =
      DataManager::MusicVolumeChangedEvent().Subscribe([&](float v) { volumes.push_back(v); });
  DataManager::SetMusicVolume(0.3f);
  // Repeating the same volume still notifies, so listeners must cope with a value they already
  // have.
  DataManager::SetMusicVolume(0.3f);
  EXPECT_EQ(volumes, (std::vector<float>{0.3f, 0.3f}));
}

TEST_F(DataManagerProfileTest, FeatureStartLevelsAreFixedOnTheFirstRead) {
  // Remote defaults: plants 10 (offset 0), tournament 30 (offset 10), bee race 20 (offset 5).
  PlayerAtLevel(3);
  // Level 3 is below all three remote start levels, so they are taken unchanged and the offsets
  // play no part.
  EXPECT_EQ(DataManager::PlantsStartLevel(), 10);
  EXPECT_EQ(DataManager::TournamentStartLevel(), 30);
  EXPECT_EQ(DataManager::BeeRaceStartLevel(), 20);

  // Drops the start levels fixed by the reads above, so the next ones are worked out afresh.
  Store().DeleteAll();
  PlayerAtLevel(25);
  // At level 25 the plants' 10 and the bee race's 20 are already passed, so the current level plus
  // the offset is used: 25 + 0 = 25 and 25 + 5 = 30. The tournament's 30 is still ahead and stays
  // as it is.
  EXPECT_EQ(DataManager::PlantsStartLevel(), 25);
  EXPECT_EQ(DataManager::TournamentStartLevel(), 30);
  EXPECT_EQ(DataManager::BeeRaceStartLevel(), 30);
  EXPECT_EQ(Store().GetInt("BeeRaceStartLevel"), 30);

  // The store is not emptied this time. Worked out afresh, level 31 would give 31 for plants and
  // 41 for the tournament, but the values stored by the earlier reads hold.
  PlayerAtLevel(31);
  EXPECT_EQ(DataManager::PlantsStartLevel(), 25);
  EXPECT_EQ(DataManager::TournamentStartLevel(), 30);
}

}  // namespace
