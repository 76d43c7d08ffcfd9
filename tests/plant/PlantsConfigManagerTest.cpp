// Tests of the configuration component on a small set of tables: what each loader fills, the failures that
// stop the load and those that only log, the look-ups and lists, the choices and the remote tunables.
#include "plant/PlantsConfigManager.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/ScriptedRandom.h"
#include "plant/PlantsConfigFixture.h"

namespace {

using planttest::PlantsConfigFixture;
using namespace plant;

// Unlike the bag tests, this fixture loads nothing in advance. Each test first writes the tables
// it wants to differ, opens a log capture if it checks messages from the load, and then calls
// Load. The tests separate three outcomes: a bad cell that is logged and replaced by a fallback,
// an empty table that is logged and passed over, and an error that faults the task and ends the
// load.
class PlantsConfigManagerTest : public PlantsConfigFixture {};

TEST_F(PlantsConfigManagerTest, LoadsEveryTableIntoItsRecords) {
  PlantsConfigManager& manager = Load();
  // No frame has been stepped, so the whole load must have run inside Load.
  ASSERT_TRUE(task_.IsCompletedSuccessfully()) << "local assets complete within the call";
  EXPECT_TRUE(manager.IsInitialized());
  EXPECT_EQ(PlantsConfigManager::Instance(), &manager);

  const PlantConfig& rose = manager.GetPlantConfig("plant_1");
  EXPECT_EQ(rose.RarityType(), PlantRarityType::Rare);
  EXPECT_EQ(rose.InteractMinutes(), 60);
  EXPECT_EQ(rose.interactResourceRewardTypeKvx, ResourceItem::Rocket);
  ASSERT_NE(rose.CardLockedSprite(), nullptr);
  EXPECT_EQ(rose.CardLockedSprite()->Name(), "plants/locked");
  ASSERT_NE(rose.CardRenderTexture(), nullptr);
  EXPECT_EQ(rose.CardRenderTexture()->Size().x, 256);
  EXPECT_EQ(rose.RewardRenderTexture(), nullptr) << "a key that does not load leaves the field empty";
  // The empty kvx cell of plant_7 gives None, which differs from the fallback for a word that
  // names no member.
  EXPECT_EQ(manager.GetPlantConfig("plant_7").interactResourceRewardTypeKvx, ResourceItem::None);

  EXPECT_EQ(manager.GetPlantLevelConfig("plant_7", 3).RequiredExperience(), 30);
  EXPECT_EQ(manager.GetPlantVideoConfig("plant_7", 3, PlantGraphicType::Grow).AssetKey,
            "Videos/plant_7-3-Grow");
  // Eight digits are read as red, green, blue, alpha, so #FF00FF80 ends in 0x80 = 128 of 255.
  EXPECT_EQ(manager.GetPlantRarityConfig(PlantRarityType::Rare).RewardCardColor(),
            (engine::Color{1, 0, 1, 128 / 255.0F}));
  EXPECT_EQ(manager.GetPlantInteractConfig(PlantInteractType::Music).LocalizationKey(), "Plants/music");

  const PlantBagConfig& bag = manager.GetPlantBagConfig("bag_a");
  // The cell reads "plant_7, plant_1,,plant_2": the space is trimmed, the empty entry dropped and
  // the order kept.
  EXPECT_EQ(bag.PlantIds(), (std::vector<std::string>{"plant_7", "plant_1", "plant_2"}));
  // One cell holds both type and amount: "Oxygen,300" gives Oxygen and 300. The shiny price uses
  // Coin, so mixing up the two cells would show.
  EXPECT_EQ(bag.PriceType(), ResourceItem::Oxygen);
  EXPECT_EQ(bag.Price(), 300);
  EXPECT_EQ(bag.ShinyPriceType(), ResourceItem::Coin);
  EXPECT_EQ(bag.ShinyPrice(), 150);
  ASSERT_NE(bag.ShinyAnimationOpenedSprite(), nullptr);

  EXPECT_EQ(manager.GetPlantBagRarityConfig("bag_a", PlantRarityType::Rare).Weight(), 30);
  EXPECT_FALSE(manager.GetPlantDailyBoosterConfig("booster_b").IsUnlocked());
  // The table gives 60 minutes, and 60 * 60 = 3600 seconds.
  EXPECT_EQ(manager.GetSecondsBeforeDailyBoosterComplete("booster_b"), 3600);
  // The three arguments form the row's id, PlantView-Music-2.
  EXPECT_EQ(manager.GetPlantLayoutConfig("PlantView", PlantInteractType::Music, 2).AnchorsMax(),
            (PlantTableVector{1.0F, 0.75F}));
  EXPECT_EQ(manager.GetPlantVideoScaleConfig("plant_7", 1, "PlantRewardView").Position,
            (PlantTableVector{0.0F, 10.5F}));
  EXPECT_EQ(manager.GetPlantOfferConfig("offer_2").PlantId(), "plant_2");

  const BattlePassConfig& pass = manager.GetBattlePassConfig("bp12");
  // Re-based on the fixture's 10 March 2024, past that year's finish: the next season, which here is the
  // table's own.
  EXPECT_EQ(pass.StartDateTimeDefault, lang::DateTime(2024, 12, 1));
  // Dates are read day first, so 01/03/2025 is 1 March and not 3 January. The season runs over the
  // new year, and the finish must stay in the year after the start.
  EXPECT_EQ(pass.FinishDateTimeDefault, lang::DateTime(2025, 3, 1));
  EXPECT_EQ(manager.GetBattlePassRewardConfig("bp1", 1).Reward, 20);
  // Six digits leave the alpha at 1.
  EXPECT_EQ(manager.GetBattlePassColorsConfig("bp1").SliderColor,
            (engine::Color{0x40 / 255.0F, 0x50 / 255.0F, 0x60 / 255.0F, 1}));
  // Found because NewRun registered a template under this name; without it the prefab would have
  // nothing to refer to.
  const PlantObjectTemplate* icon =
      manager.GetBattlePassResourcesConfig(ResourceItem::Oxygen).RewardResourcePrefab;
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Name(), "RewardIcon_Oxygen");
}

// The keys fail for different reasons: plant_99 is not in the table, level 4 is above the three
// levels written, and Epic and Rocket are real members without a row. The look-ups throw for these
// instead of returning an empty record, so callers must ask only for keys they know exist.
TEST_F(PlantsConfigManagerTest, AnUnknownKeyFailsHard) {
  PlantsConfigManager& manager = Load();
  EXPECT_THROW(manager.GetPlantConfig("plant_99"), std::out_of_range);
  EXPECT_THROW(manager.GetPlantLevelConfig("plant_7", 4), std::out_of_range);
  EXPECT_THROW(manager.GetPlantRarityConfig(PlantRarityType::Epic), std::out_of_range);
  EXPECT_THROW(manager.GetBattlePassResourcesConfig(ResourceItem::Rocket), std::out_of_range);
}

TEST_F(PlantsConfigManagerTest, CellsThatNameNoMemberOrColourLogAndTheRowIsAdded) {
  // The first colour lacks its #, while the other two are valid short forms. Only the main colour
  // should fail.
  WriteTable("Plants/PlantRaritiesConfig",
             "rarity,loc,main,locked,reward\nRare,Plants/rare,000000,#000,#fff\n");
  WriteTable("BattlePasses/BattlePassResourcesConfig", "item,prefab\nGem,RewardIcon_Coin\n");
  // Opened before Load, because the messages are written during the load.
  engine::LogCapture capture;
  PlantsConfigManager& manager = Load();
  EXPECT_TRUE(manager.IsInitialized());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                               "Can not parse enum ResourceItem from string of Plants/PlantsConfig"));
  // plant_1's Bogus cell falls back to Coin, not to None as an empty cell does.
  EXPECT_EQ(manager.GetPlantConfig("plant_1").interactResourceRewardTypeKvxc, ResourceItem::Coin);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                               "Can not parse color hex 0 from string of Plants/PlantRaritiesConfig"));
  // A colour that cannot be read has zero alpha too, so it is fully transparent; the valid #000
  // would be opaque black.
  EXPECT_EQ(manager.GetPlantRarityConfig(PlantRarityType::Rare).MainColor(), (engine::Color{0, 0, 0, 0}));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Can not parse enum ResourceItem from string of Gem"))
      << "the reward tables' error names the cell";
  // Gem also falls back to Coin, so its row is stored under Coin and is found there.
  EXPECT_NE(manager.GetBattlePassResourcesConfig(ResourceItem::Coin).RewardResourcePrefab, nullptr);
}

TEST_F(PlantsConfigManagerTest, AnEmptyTableLogsAndTheNextTableLoads) {
  // Two ways to have no rows, a header alone and a file that does not exist. Both log the same
  // message, and neither stops the load.
  WriteTable("Plants/PlantLayoutsConfig", "id,min,max\n");
  std::filesystem::remove(folder_.Path() / "resources/Plants/PlantOffersConfig.csv");
  engine::LogCapture capture;
  PlantsConfigManager& manager = Load();
  EXPECT_TRUE(manager.IsInitialized());
  EXPECT_TRUE(
      capture.Contains(engine::LogLevel::Error, "String of Plants/PlantLayoutsConfig not parsed and empty"));
  EXPECT_TRUE(
      capture.Contains(engine::LogLevel::Error, "String of Plants/PlantOffersConfig not parsed and empty"));
  EXPECT_TRUE(manager.PlantOfferConfigs().Empty());
  // The battle passes load in full, both rows, although two plant tables were empty.
  EXPECT_EQ(manager.BattlePassConfigs().Size(), 2U);
}

// These errors end the load, in contrast to the cells that only log. Each case breaks one table
// and then checks how far the load got.
TEST_F(PlantsConfigManagerTest, ACellThatCannotGiveItsValueOrARepeatedKeyStopsTheLoad) {
  struct Case {
    const char* table;
    const char* text;
    bool rewardsLoaded = false;  // the failing table comes after the rewards table
  };
  // In order: a word for a number, a repeated id, a number above the 32-bit limit of 2147483647, a
  // word other than true or false, one number where a pair is needed, a price without an amount,
  // and a date not written as day/month/year. In the last case neither Gem nor Stone is a
  // resource, so both fall back to Coin and the second repeats the key.
  const Case cases[] = {
      {"Plants/PlantLevelsConfig", "id,exp,oxygen,kvx,kvxc\nplant_7-1,ten,1,1,1\n"},
      {"Plants/PlantLevelsConfig", "id,exp,oxygen,kvx,kvxc\nplant_7-1,1,1,1,1\nplant_7-1,2,2,2,2\n"},
      {"Plants/PlantLevelsConfig", "id,exp,oxygen,kvx,kvxc\nplant_7-1,3000000000,1,1,1\n"},
      {"Plants/PlantDailyBoostersConfig", "id,s,l,t,m,minutes,bonus,unlocked\nb,x,x,x,x,30,5,yes\n"},
      {"Plants/PlantLayoutsConfig", "id,min,max\nPlantView-Music-2,0,1\n"},
      {"Plants/PlantBagsConfig", "id,a,b,price\nbag,a,b,Oxygen\n"},
      {"BattlePasses/BattlePassesConfig",
       "a,b,c,d,e,f,g,h,i,j,k,l,m\nbp,a,b,c,d,e,f,g,h,i,2024-03-05,01/06/2024,x\n"},
      {"BattlePasses/BattlePassResourcesConfig", "item,prefab\nGem,RewardIcon_Coin\nStone,RewardIcon_Coin\n",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case needs its own run, since a component that already holds rows would fail on
    // repeated keys whatever the table says.
    NewRun();
    for (const auto& [name, text] : planttest::FixtureTables()) {
      // The table broken by the previous case is still in the folder, so the full set is written
      // back before this case breaks its own.
      WriteTable(name, text);
    }
    WriteTable(c.table, c.text);
    PlantsConfigManager& manager = Load();
    // The error is held in the task, so Load returns normally and the test goes on to inspect the
    // component.
    EXPECT_TRUE(task_.IsFaulted());
    EXPECT_FALSE(manager.IsInitialized());
    // The rewards table shows where the load stopped: it stays empty when an earlier table fails,
    // and is filled in the last case, whose table comes after it.
    EXPECT_EQ(manager.BattlePassRewardConfigs().Empty(), !c.rewardsLoaded) << "no later table is loaded";
  }
}

// A component can load its tables once. The second attempt meets keys it already holds, and a
// repeated key ends a load.
TEST_F(PlantsConfigManagerTest, ASecondLoadFailsAtTheFirstRowAndChangesNothing) {
  PlantsConfigManager& manager = Load();
  ASSERT_TRUE(manager.IsInitialized());
  WriteTable("Plants/PlantLevelsConfig", "id,exp,oxygen,kvx,kvxc\nplant_7-1,99,1,1,1\n");
  engine::Task<> again = manager.InitAsync();
  EXPECT_TRUE(again.IsFaulted());
  EXPECT_TRUE(manager.IsInitialized());
  EXPECT_EQ(manager.PlantConfigs().Size(), 3U);
  // Still 10 from the first load and not the 99 written since, so the failed attempt left the old
  // rows usable.
  EXPECT_EQ(manager.GetPlantLevelConfig("plant_7", 1).RequiredExperience(), 10);
}

TEST_F(PlantsConfigManagerTest, ListsFollowRarityGraphicTypeAndTableOrder) {
  PlantsConfigManager& manager = Load();
  std::vector<std::string> sorted;
  for (const PlantConfig* config : manager.GetAllPlantConfigsSortedByRarity()) {
    sorted.push_back(config->Id());
  }
  // The table order is plant_7, plant_1, plant_2. The Common plants come first and keep their
  // order between themselves, followed by the Rare plant_1.
  EXPECT_EQ(sorted, (std::vector<std::string>{"plant_7", "plant_2", "plant_1"}));

  const std::vector<const PlantVideoConfig*> clips = manager.GetPlantVideoConfigsByLevel("plant_2", 2);
  // One clip for each of the eight kinds, and only those of level 2, out of the plant's 24.
  ASSERT_EQ(clips.size(), 8U);
  EXPECT_EQ(clips.front()->Id, "plant_2-2-Idle");
  EXPECT_EQ(clips.back()->Id, "plant_2-2-MusicToIdle");

  const auto rarities = manager.GetPlantBagRarityConfigsById("bag_b");
  // bag_b has rows for Common and Rare, but its only plant, plant_1, is Rare, so the Common row is
  // left out. bag_a has plants of both rarities and keeps both rows.
  ASSERT_EQ(rarities.size(), 1U) << "only the rarities the bag's plants have";
  EXPECT_EQ(rarities[0]->Id(), "bag_b-Rare");
  EXPECT_EQ(manager.GetPlantBagRarityConfigsById("bag_a").size(), 2U);

  std::vector<std::string> rewards;
  for (const BattlePassRewardConfig* reward : manager.GetBattlePassRewardConfigsByBattlePassId("bp1")) {
    rewards.push_back(reward->Id);
  }
  EXPECT_EQ(rewards, (std::vector<std::string>{"bp1-0", "bp1-1", "bp12-0"})) << "bp12's ids contain bp1";
}

TEST_F(PlantsConfigManagerTest, TheBagsPlantOrderIsFixedByItsId) {
  PlantsConfigManager& manager = Load();
  const std::vector<std::string> order = manager.GetAllPlantIdsFromBagShuffled("bag_a");
  // The exact order is written out on purpose: the table lists plant_7, plant_1, plant_2, so this
  // checks that a shuffle took place, and that it gives this result from the bag's id alone. A
  // change to the shuffle or to how it is seeded fails here.
  EXPECT_EQ(order, (std::vector<std::string>{"plant_2", "plant_1", "plant_7"}));
  NewRun();
  EXPECT_EQ(Load().GetAllPlantIdsFromBagShuffled("bag_a"), order) << "the same after a restart";
}

TEST_F(PlantsConfigManagerTest, RandomChoicesDrawWithTheSharedGenerator) {
  PlantsConfigManager& manager = Load();
  {
    // Each call takes one scripted value as its index. The tutorial bag is the table's first row,
    // so index 0 giving bag_a shows that it was removed before the draw.
    engine::ScriptedRandom random({0, 1});
    EXPECT_EQ(manager.GetPlantBagConfigRandom(false).Id(), "bag_a");
    EXPECT_EQ(manager.GetPlantBagConfigRandom(false).Id(), "bag_b") << "never the tutorial bag";
  }
  {
    // With true, index 0 gives the tutorial bag.
    engine::ScriptedRandom random({0});
    EXPECT_EQ(manager.GetPlantBagConfigRandom(true).Id(), "tutorial_bag");
  }
  {
    // The three ids reduce to offer_1 and offer_2, so index 1 is offer_2; with the repeat kept it
    // would have been offer_1. The call without a list takes the second value, 0, and gets the
    // table's first offer.
    engine::ScriptedRandom random({1, 0});
    EXPECT_EQ(manager.GetPlantOfferConfigRandom({"offer_1", "offer_1", "offer_2"})->Id(), "offer_2")
        << "duplicates count once";
    EXPECT_EQ(manager.GetPlantOfferConfigRandom()->Id(), "offer_1");
  }
}

TEST_F(PlantsConfigManagerTest, WithoutOffersTheOfferChoiceLogsAndGivesNone) {
  WriteTable("Plants/PlantOffersConfig", "id,plant,loc,popup,help,card\n");
  PlantsConfigManager& manager = Load();
  // Opened after Load, so it holds only what the choice itself logs and not the load's message
  // about the empty table.
  engine::LogCapture capture;
  // Having no offers is reported with null and not with an exception, so callers must check the
  // result before using it.
  EXPECT_EQ(manager.GetPlantOfferConfigRandom(), nullptr);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "no plant offer"));
}

TEST_F(PlantsConfigManagerTest, TunablesTakeTheRemoteValueOrTheirDefaultWithOneWarningPerKey) {
  PlantsConfigManager& manager = Load();
  // With no remote value set the defaults apply, turned from minutes into seconds: 172800 is 48
  // hours, 86400 is 24 hours, and 1200 minutes is 20 hours.
  EXPECT_EQ(manager.GetSecondsBeforePlantBagChanges(), 172800);
  EXPECT_EQ(manager.GetSecondsBeforePlantOfferChanges(), 86400);
  EXPECT_EQ(manager.GetSecondsBeforePlantOfferAutoShow(), 1200 * 60);
  EXPECT_EQ(manager.GetSecondsSkipPlantInteractForRewardedVideo(), 1800);
  EXPECT_EQ(manager.GetOxygenForLevelComplete(), 15);
  EXPECT_EQ(manager.GetPlantLevelMax(), 3) << "the fixture authors three levels";

  // Two values can be used: level 2 is within the three written, and bag_b exists. The others are
  // refused: a period of 0, a count of -1, a plant that is not in the table, and a minimum of 9
  // above a maximum of 4, where each number is possible alone but the pair is not.
  SetRemote({{"plant_level_max", std::string("2")},
             {"time_in_minutes_before_plant_bag_changes", std::int64_t{0}},
             {"plants_max_number_in_bag", std::string("-1")},
             {"plant_min_experience_in_bag", std::string("9")},
             {"plant_max_experience_in_bag", std::string("4")},
             {"default_plant_id", std::string("plant_99")},
             {"plant_tutorial_bag_id", std::string("bag_b")}});
  engine::LogCapture capture;
  EXPECT_EQ(manager.GetPlantLevelMax(), 2);
  EXPECT_EQ(manager.GetSecondsBeforePlantBagChanges(), 172800);
  // Read a second time on purpose: the refused value must give the default again without a second
  // warning.
  EXPECT_EQ(manager.GetSecondsBeforePlantBagChanges(), 172800);
  EXPECT_EQ(manager.GetPlantsMaxNumberInBag(), 3);
  // Both ends go back to their defaults, 2 and 8; keeping one remote value could still leave a
  // range that makes no sense.
  EXPECT_EQ(manager.GetPlantMinExperienceInBag(), 2);
  EXPECT_EQ(manager.GetPlantMaxExperienceInBag(), 8);
  EXPECT_EQ(manager.GetDefaultPlantId(), "plant_7");
  EXPECT_EQ(manager.GetPlantTutorialBagId(), "bag_b");
  // The two accepted values add no warning, and the repeated read of the bag period adds none
  // either, which leaves five.
  std::size_t warnings = 0;
  for (const engine::LogLine& line : capture.Lines()) {
    warnings += line.level == engine::LogLevel::Warning ? 1 : 0;
  }
  EXPECT_EQ(warnings, 5U) << "bag period, bag count, minimum, maximum and default plant, each once";

  // The remote value can lower the top level but not raise it past the level table: 2 was taken, 4
  // gives 3. Otherwise a plant could reach a level without a row, and that look-up throws.
  SetRemote({{"plant_level_max", std::string("4")}});
  EXPECT_EQ(manager.GetPlantLevelMax(), 3) << "above the authored levels";
}

}  // namespace
