// Tests of the packs of the interface language.
#include "shell/pack/PacksDataManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "Analytics/PlayedLevelsDataManager.h"
#include "engine/Log.h"
#include "shell/PlayerDataFixture.h"
#include "shell/ShellAnalyticsSources.h"

namespace {

// Each test drives the static PacksDataManager and checks the same result in up to three places:
// the pack objects, the stored strings and the pack_unlocked events sent. Two strings per language
// hold the player's state, UNLOCKED_PACKS_ and CURRENT_PACK_ followed by the language code. The
// fixture chooses "ru" first, and a test that needs an existing player writes those strings before
// InitPacks reads them. Solving levels changes only progress; the next pack opens in a later
// InitUnlockedPacks or InitPacks call, so tests make that call before they expect an unlock.
class PacksDataManagerTest : public shelltest::PlayerDataFixture {
 protected:
  PacksDataManagerTest() { UseLanguage("ru"); }
  void SolveLevels(const std::string& id, int count) {
    for (int i = 0; i < count; ++i) {
      PacksDataManager::IncrementPackProgress(id);
    }
  }
  // The events keep the order they were sent in, so tests can compare the whole list or take its
  // last entry as the newest unlock.
  std::vector<std::string> UnlockedEvents() const {
    std::vector<std::string> packs;
    for (const shelltest::SentEvent& event : Sent("pack_unlocked")) {
      packs.push_back(event.json);
    }
    return packs;
  }
};

TEST_F(PacksDataManagerTest, FirstStartListsEightyPacksWithOnlyTheFirstUnlocked) {
  PacksDataManager::InitPacks();

  const std::vector<PackData>& packs = PacksDataManager::Instance().Packs();
  ASSERT_EQ(packs.size(), 80u);
  EXPECT_EQ(packs.front().Id(), "ru_000001");
  EXPECT_EQ(packs.back().Id(), "ru_000080");
  // Packs start small and grow: the sixth and later ones hold 16 levels, and the numbering tests
  // below depend on these sizes.
  const std::vector<int> sizes = {4, 4, 4, 8, 12, 16, 16, 16};
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    EXPECT_EQ(packs[i].LevelsAmount(), sizes[i]) << packs[i].Id();
    EXPECT_EQ(packs[i].IsUnlocked(), i == 0) << packs[i].Id();
    EXPECT_EQ(packs[i].Type(), PackType::Regular);
  }
  EXPECT_EQ(packs.back().LevelsAmount(), 16);
  EXPECT_EQ(Store().GetString("UNLOCKED_PACKS_ru"), "ru_000001");
  // The first pack is open from the start and is written to the store, but it is not reported as
  // an unlock.
  EXPECT_TRUE(UnlockedEvents().empty());
  EXPECT_EQ(PacksDataManager::LastUnlockedPackId(), "ru_000001");
  EXPECT_EQ(PacksDataManager::LastAvailableGlobalLevelNumber(), 0);
}

TEST_F(PacksDataManagerTest, CompletingAPackUnlocksTheNextAndReportsIt) {
  PacksDataManager::InitPacks();
  int changes = 0;
  engine::Subscription counting = PacksDataManager::OnPackProgressChanged().Subscribe([&] { ++changes; });

  SolveLevels("ru_000001", 4);
  EXPECT_EQ(changes, 4);
  EXPECT_TRUE(PacksDataManager::IsCompletedPack("ru_000001"));
  // A completed pack does not open its successor by itself; that waits for InitUnlockedPacks.
  EXPECT_FALSE(PacksDataManager::GetPack("ru_000002")->IsUnlocked());

  PacksDataManager::InitUnlockedPacks();
  EXPECT_TRUE(PacksDataManager::GetPack("ru_000002")->IsUnlocked());
  EXPECT_FALSE(PacksDataManager::GetPack("ru_000003")->IsUnlocked());
  EXPECT_EQ(Store().GetString("UNLOCKED_PACKS_ru"), "ru_000001|ru_000002");
  // A progress record is the pack's id, its zero-based index and its count of solved levels, so
  // pack one with all 4 levels solved reads ru_000001|0|4.
  EXPECT_EQ(Store().GetString("CURRENT_PACK_ru"), "ru_000001|0|4");
  EXPECT_EQ(UnlockedEvents(), std::vector<std::string>{R"({"pack_id":"ru_000002"})"});
  EXPECT_EQ(PacksDataManager::LastUnlockedPackId(), "ru_000002");
  // Pack one holds global levels 0 to 3, so the next level to play is 4, the first of pack two.
  EXPECT_EQ(PacksDataManager::LastAvailableGlobalLevelNumber(), 4);
}

TEST_F(PacksDataManagerTest, CompletingTheLastListedPackListsAndUnlocksAnother) {
  PacksDataManager::InitPacks();
  // Each round completes the newest unlocked pack and opens one more, so round 80 completes
  // ru_000080, the last one listed, and the list has to grow for ru_000081 to exist.
  for (int index = 0; index < 80; ++index) {
    const std::string id = PacksDataManager::LastUnlockedPackId();
    SolveLevels(id, PacksDataManager::GetPackLevelsAmount(id));
    PacksDataManager::InitUnlockedPacks();
  }
  ASSERT_EQ(PacksDataManager::PacksNumber(), 81);
  EXPECT_EQ(PacksDataManager::LastUnlockedPackId(), "ru_000081");
  EXPECT_EQ(PacksDataManager::GetPackLevelsAmount("ru_000081"), 16);
  EXPECT_EQ(UnlockedEvents().back(), R"({"pack_id":"ru_000081"})");
}

TEST_F(PacksDataManagerTest, EveryStoredUnlockListsOneMorePack) {
  Store().SetString("UNLOCKED_PACKS_ru", "ru_000001|ru_000002|ru_000003|ru_000004|ru_000005");
  PacksDataManager::InitPacks();
  // An empty store gives 80 packs, and the five stored unlocks add one each: 80 + 5 = 85.
  EXPECT_EQ(PacksDataManager::PacksNumber(), 85);
  EXPECT_EQ(PacksDataManager::LastUnlockedPackIndex(), 4);
  // Packs already in the stored unlock list are not reported again.
  EXPECT_TRUE(UnlockedEvents().empty());
}

TEST_F(PacksDataManagerTest, AdvancedPlayerUnlocksEveryPackAfterACompletedOne) {
  // Packs one to three are complete at 4 of 4 and pack four has 2 of its 8 levels solved. No
  // unlock list is stored, so the unlocks must be worked out from the progress alone.
  Store().SetString("CURRENT_PACK_ru", "ru_000001|0|4$ru_000002|1|4$ru_000003|2|4$ru_000004|3|2");
  PacksDataManager::InitPacks();

  EXPECT_EQ(PacksDataManager::LastUnlockedPackId(), "ru_000004");
  EXPECT_FALSE(PacksDataManager::GetPack("ru_000005")->IsUnlocked());
  EXPECT_EQ(PacksDataManager::GetPack("ru_000004")->CurrentLevel(), 2);
  // The packs before it hold 4 + 4 + 4 = 12 levels, and its own 2 solved ones make 14, which maps
  // back to level 2 of pack four.
  EXPECT_EQ(PacksDataManager::GetLastAvailableGlobalLevelNumberOfPack("ru_000004"), 14);
  EXPECT_EQ(PacksDataManager::LastAvailableGlobalLevelNumber(), 14);
  EXPECT_EQ(PacksDataManager::GetLocalLevelId(14), "ru_000004_2");
  // Packs two, three and four are each reported; the first pack is not.
  EXPECT_EQ(UnlockedEvents().size(), 3u);
  EXPECT_EQ(Store().GetString("UNLOCKED_PACKS_ru"), "ru_000001|ru_000002|ru_000003|ru_000004");
}

TEST_F(PacksDataManagerTest, GlobalIndexesMapToPackLevels) {
  PacksDataManager::InitPacks();
  struct Case {
    int global;
    // Empty for an index outside the list: -1 lies before the first level and 1232 just past the
    // last.
    std::optional<std::string> local;
  };
  // 80 packs hold 4 + 4 + 4 + 8 + 12 + 75 × 16 = 1232 levels.
  for (const Case& c :
       {Case{-1, std::nullopt}, Case{0, "ru_000001_0"}, Case{3, "ru_000001_3"}, Case{4, "ru_000002_0"},
        Case{11, "ru_000003_3"}, Case{12, "ru_000004_0"}, Case{15, "ru_000004_3"}, Case{19, "ru_000004_7"},
        Case{20, "ru_000005_0"}, Case{31, "ru_000005_11"}, Case{32, "ru_000006_0"}, Case{48, "ru_000007_0"},
        Case{1231, "ru_000080_15"}, Case{1232, std::nullopt}}) {
    EXPECT_EQ(PacksDataManager::GetLocalLevelId(c.global), c.local) << c.global;
  }
}

// The record is kept by pack id and level number while the query gives a global number. Pack two
// begins at global level 4, so looking back from 5 has to cross into pack one to find it, which
// needs the pack list filled first.
TEST_F(PacksDataManagerTest, PlayedLevelStatisticsFindRecordsThroughTheNumbering) {
  AnalyticsSources::Use(std::make_shared<ShellAnalyticsSources>());
  PacksDataManager::InitPacks();
  PlayedLevelsDataManager::Init();
  PlayedLevelData earlier;
  earlier.packId = "ru_000001";
  earlier.levelNumber = 3;
  earlier.tries = 2;
  PlayedLevelsDataManager::SetPlayedLevelData(earlier);

  const std::vector<const PlayedLevelData*> previous =
      PlayedLevelsDataManager::GetPreviousPlayedLevelDatas(5, 3);
  ASSERT_EQ(previous.size(), 1u);
  EXPECT_EQ(previous[0]->tries, 2);
}

TEST_F(PacksDataManagerTest, ResettingAPackKeepsTheNextUnlocked) {
  PacksDataManager::InitPacks();
  SolveLevels("ru_000001", 4);
  PacksDataManager::InitUnlockedPacks();

  PacksDataManager::SetPackProgress(PackProgress("ru_000001", 0, 0, "ru"), false);
  // A second InitPacks rebuilds the packs from the store. Unlocks are stored apart from progress,
  // so pack two stays open although pack one is back at 0.
  PacksDataManager::InitPacks();
  EXPECT_EQ(PacksDataManager::GetPack("ru_000001")->CurrentLevel(), 0);
  EXPECT_TRUE(PacksDataManager::GetPack("ru_000002")->IsUnlocked());
  EXPECT_EQ(PacksDataManager::LastUnlockedPackId(), "ru_000002");
  // The number counts the 4 levels of pack one even though its progress was reset, plus the 0
  // solved in pack two.
  EXPECT_EQ(PacksDataManager::LastAvailableGlobalLevelNumber(), 4);
}

TEST_F(PacksDataManagerTest, StoredProgressDropsEmptyRecordsAndKeepsTheFirstOfAnId) {
  Store().SetString("CURRENT_PACK_ru", "ru_000001|0|3$$ru_000002|1|1$ru_000001|7|9");
  const std::vector<PackProgress> stored = PacksDataManager::GetPacksProgress();
  // The empty record between the two $ signs is dropped, but the repeated ru_000001 still counts
  // here; a lookup by id takes the first one, hence 3 and not 9.
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[0].ToString(), "ru_000001|0|3");
  EXPECT_EQ(stored[1].ToString(), "ru_000002|1|1");
  EXPECT_EQ(PacksDataManager::GetPackProgress("ru_000001"), 3);

  PacksDataManager::InitPacks();
  PacksDataManager::IncrementPackProgress("ru_000002");
  // Writing progress back leaves one record per id, so the later duplicate disappears from the
  // store.
  EXPECT_EQ(Store().GetString("CURRENT_PACK_ru"), "ru_000001|0|3$ru_000002|1|2");
  PacksDataManager::IncrementPackProgress("ru_000005");
  // A pack without a record gets one appended, with its index 4 and a first count of 1.
  EXPECT_EQ(Store().GetString("CURRENT_PACK_ru"), "ru_000001|0|3$ru_000002|1|2$ru_000005|4|1");
  EXPECT_EQ(PacksDataManager::GetPack("ru_000005")->CurrentLevel(), 1);
}

TEST_F(PacksDataManagerTest, SettingACountWritesItSilentlyWhenAsked) {
  PacksDataManager::InitPacks();
  int changes = 0;
  engine::Subscription counting = PacksDataManager::OnPackProgressChanged().Subscribe([&] { ++changes; });
  engine::LogCapture log;
  // The last argument suppresses the change notification only; the pack and the store are still
  // updated. The count is kept as given, here 5 for a pack of 4 levels.
  PacksDataManager::SetPackProgress("ru_000003", 5, true);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "SetPackProgress: True"));
  EXPECT_EQ(PacksDataManager::GetPack("ru_000003")->CurrentLevel(), 5);
  EXPECT_EQ(Store().GetString("CURRENT_PACK_ru"), "ru_000003|2|5");
}

TEST_F(PacksDataManagerTest, UnreadableProgressRecordReadsAsZeroesAndIsKept) {
  const std::string text = "ru_000001|x|3$ru_000002$ru_000003|2|1";
  Store().SetString("CURRENT_PACK_ru", text);
  engine::LogCapture log;
  const std::vector<PackProgress> stored = PacksDataManager::GetPacksProgress();
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[0].ToString(), "ru_000001|0|3");
  EXPECT_EQ(stored[1].ToString(), "ru_000002|0|0");
  EXPECT_EQ(stored[2].ToString(), "ru_000003|2|1");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CURRENT_PACK_ru"));
  // Reading alone already copies the raw text to a second key, before a later write can replace
  // the original.
  EXPECT_EQ(Store().GetString("CURRENT_PACK_ru_unreadable"), text);

  PacksDataManager::InitPacks();
  PacksDataManager::IncrementPackProgress("ru_000001");
  // The write stores the repaired records, with zeroes for the x and the missing fields, while the
  // copy keeps the original text.
  EXPECT_EQ(Store().GetString("CURRENT_PACK_ru"), "ru_000001|0|4$ru_000002|0|0$ru_000003|2|1");
  EXPECT_EQ(Store().GetString("CURRENT_PACK_ru_unreadable"), text);
}

TEST_F(PacksDataManagerTest, EachLanguageHasItsOwnPacks) {
  PacksDataManager::InitPacks();
  SolveLevels("ru_000001", 2);

  // The store outlives the run, which is how the Russian progress is found again at the end.
  NewRun();
  UseLanguage("en");
  PacksDataManager::InitPacks();
  EXPECT_EQ(PacksDataManager::GetPackId(0), "en_000001");
  EXPECT_EQ(PacksDataManager::GetPack("en_000001")->CurrentLevel(), 0);
  EXPECT_EQ(Store().GetString("UNLOCKED_PACKS_en"), "en_000001");

  NewRun();
  UseLanguage("ru");
  PacksDataManager::InitPacks();
  EXPECT_EQ(PacksDataManager::GetPack("ru_000001")->CurrentLevel(), 2);
  EXPECT_EQ(PacksDataManager::LastAvailableGlobalLevelNumber(), 2);
}

TEST_F(PacksDataManagerTest, UnlistedIdsAnswerDefaults) {
  // These two are asked before InitPacks, while no pack is listed.
  EXPECT_EQ(PacksDataManager::LastUnlockedPackId(), "");
  EXPECT_EQ(PacksDataManager::LastAvailableGlobalLevelNumber(), 0);
  PacksDataManager::InitPacks();
  EXPECT_EQ(PacksDataManager::GetPack("daily_game_2024_3_7"), nullptr);
  // An unlisted id gives the same index as the first pack, so only GetPack returning null tells
  // the two apart.
  EXPECT_EQ(PacksDataManager::GetPackIndex("daily_game_2024_3_7"), 0);
  EXPECT_EQ(PacksDataManager::GetLastAvailableGlobalLevelNumberOfPack("calendar_meta_2024_3_7"), 0);
  EXPECT_EQ(PacksDataManager::GetPackLevelsAmount("daily_game_2024_3_7"), 0);
  EXPECT_FALSE(PacksDataManager::IsCompletedPack("daily_game_2024_3_7"));
  EXPECT_EQ(PacksDataManager::GetPackId(-1), std::nullopt);
  EXPECT_EQ(PacksDataManager::GetPackId(80), std::nullopt);
  EXPECT_EQ(PacksDataManager::GetPackId(79), "ru_000080");
}

// Parse accepts every text and puts 0 for a number it can't read, while TryParse refuses anything
// but a non-empty id and exactly two numbers. A negative number or a leading space is still well
// formed, and a surplus fourth field is ignored by Parse.
TEST(PackProgressTest, TextFormRoundTripsAndBadNumbersReadAsZero) {
  EXPECT_EQ(PackProgress("ru_000004", 3, 2, "ru").ToString(), "ru_000004|3|2");
  struct Case {
    const char* text;
    const char* read;
    bool wellFormed;
  };
  for (const Case& c :
       {Case{"ru_000004|3|2", "ru_000004|3|2", true}, Case{"ru_000004|-1| 7", "ru_000004|-1|7", true},
        Case{"ru_000004|three|2", "ru_000004|0|2", false}, Case{"ru_000004|3", "ru_000004|3|0", false},
        Case{"ru_000004", "ru_000004|0|0", false}, Case{"ru_000004|3|2|9", "ru_000004|3|2", false},
        Case{"|3|2", "|3|2", false}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PackProgress::Parse(c.text).ToString(), c.read);
    EXPECT_EQ(PackProgress::TryParse(c.text).has_value(), c.wellFormed);
  }
  // Equality and hash use the id alone, so a hash set keeps a single record per pack whatever its
  // index and count.
  EXPECT_EQ(PackProgress("a", 1, 2), PackProgress("a", 5, 6));
  EXPECT_EQ(std::hash<PackProgress>{}(PackProgress("a", 1, 2)), std::hash<std::string>{}("a"));
}

}  // namespace
