// Tests of the bags on the worked draw's bag: the seeded rarity and plant draws, the prediction, both seed
// life cycles, the shiny bag's several draws, the rotation after the tutorial bag and the percentages.
#include <gtest/gtest.h>

#include "engine/ScriptedRandom.h"
#include "lang/Random.h"
#include "plant/PlantsConfigFixture.h"
#include "plant/PlantsDataManager.h"
#include "shell/DataManager.h"

namespace {

using namespace plant;

// Replaces five of the base fixture's tables with small hand-computed ones, then loads and
// initialises the plant data, so each test starts in a running program with the tutorial bag on
// sale. The tests steer a draw through the stored seed: PutOnSale writes the bag and seed into the
// settings, the draw reads them, and Seed shows whether the draw replaced the stored value.
class PlantsBagTest : public planttest::PlantsConfigFixture {
 protected:
  PlantsBagTest() {
    // a (Common, 5), b (Common, 15), c (Rare, 10); the bag's rarities Common 80, Uncommon 10, Rare 20.
    WriteTable("Plants/PlantsConfig",
               "id,loc,rarity,locked,card,reward,weight,minutes,price,exp,kvx,kvxc\n"
               "plant_7,P,Common,plants/locked,plants/card,plants/reward,1,30,2,5,,\n"
               "a,P,Common,plants/locked,plants/card,plants/reward,5,30,2,5,,\n"
               "b,P,Common,plants/locked,plants/card,plants/reward,15,30,2,5,,\n"
               "c,P,Rare,plants/locked,plants/card,plants/reward,10,30,2,5,,\n");
    std::string levels = "id,exp,oxygen,kvx,kvxc\n";
    for (const char* plant : {"plant_7", "a", "b", "c"}) {
      for (int level = 1; level <= 3; ++level) {
        levels += std::string(plant) + "-" + std::to_string(level) + ",10,5,1,1\n";
      }
    }
    WriteTable("Plants/PlantLevelsConfig", levels);
    WriteTable("Plants/PlantVideosConfig", planttest::VideoRows({"plant_7", "a", "b", "c"}, 3));
    // Fills the nine columns s1 to s9. The leading and trailing commas join it to the quoted shiny
    // price before it and the plant list after it.
    const std::string art =
        ",plants/bag,plants/bag,plants/bag,plants/bag,plants/bag,plants/bag,plants/bag,"
        "plants/bag,plants/bag,";
    WriteTable("Plants/PlantBagsConfig",
               "id,popup,collection,price,shiny,s1,s2,s3,s4,s5,s6,s7,s8,s9,plants\n"
               "tutorial_bag,p,c,\"Oxygen,100\",\"Oxygen,50\"" +
                   art +
                   "a\n"
                   "worked,p,c,\"Oxygen,300\",\"Oxygen,150\"" +
                   art +
                   "\"a,b,c\"\n"
                   "owned,p,c,\"Oxygen,400\",\"Oxygen,200\"" +
                   art + "plant_7\n");
    // The worked bag has an Uncommon row but no Uncommon plant, so only 80 + 20 = 100 counts: a
    // draw of 1 to 80 is Common and 81 to 100 is Rare.
    WriteTable("Plants/PlantBagRaritiesConfig",
               "id,rarity,weight\ntutorial_bag-Common,Common,100\nworked-Common,Common,80\n"
               "worked-Uncommon,Uncommon,10\nworked-Rare,Rare,20\nowned-Common,Common,100\n");
    Run();
  }
  // The tables must be loaded before Init. After NewRun a test has to call this again, because
  // NewRun loads nothing.
  PlantsDataManager& Run() {
    Load();
    PlantsDataManager::Instance().Init();
    return PlantsDataManager::Instance();
  }
  PlantsDataManager& Data() { return PlantsDataManager::Instance(); }
  // Asked for afresh on each call, since NewRun puts another settings object in use.
  engine::Settings& Store() { return engine::Settings::Current(); }
  std::int32_t Seed() { return Store().GetInt(PlantsDataManager::PLANT_BAG_RANDOM_SEED); }
  // A seed whose first draw from 1 to 100 is r.
  static std::int32_t SeedGiving(int r) {
    // Tries seeds upward from 0, so the same r gives the same seed each time. r must lie within 1
    // to 100, or no seed matches and the search does not end.
    for (std::int32_t seed = 0;; ++seed) {
      if (lang::Random(seed).Next(1, 101) == r) {
        return seed;
      }
    }
  }
  // Writes the two settings directly, so the bag changes without a purchase or a rotation.
  void PutOnSale(const std::string& bag, std::int32_t seed) {
    Store().SetString(PlantsDataManager::CURRENT_PLANT_BAG_ID, bag);
    Store().SetInt(PlantsDataManager::PLANT_BAG_RANDOM_SEED, seed);
  }
};

TEST_F(PlantsBagTest, TheWorkedDrawAndItsPrediction) {
  Store().SetInt(PlantsDataManager::TUTORIAL_PLANT_BAG_BOUGHT, 1);
  // 83 is past Common's 80 and so falls in Rare's part, where c is the only plant. The rarity, the
  // prediction and the draw must agree, which also shows that the first two leave the seed alone.
  PutOnSale("worked", SeedGiving(83));
  EXPECT_EQ(Data().GetRandomPlantRarityFromBag("worked"), PlantRarityType::Rare);
  EXPECT_EQ(Data().GetPredictPlantIdByPlantBagRandomSeed(), "c");
  const PlantRewardArgs rare = Data().ProcessRandomPlantRewardsByOpenedPlantBag("worked");
  EXPECT_EQ(rare.PlantId, "c");
  EXPECT_TRUE(rare.IsUnlocked);
  EXPECT_EQ(rare.Experience, 2) << "the minimum while some plant is locked";
  EXPECT_TRUE(Data().GetPlant("c").IsUnlocked);
  EXPECT_EQ(Data().GetPlant("c").Experience, 0) << "an unlocking draw adds no experience";

  // Set again because the draw above replaced the seed. 40 is within Common's 80; among the Common
  // plants a covers 1 to 5 and b covers 6 to 20, so 8 picks b.
  PutOnSale("worked", SeedGiving(40));
  EXPECT_EQ(Data().GetRandomPlantRarityFromBag("worked"), PlantRarityType::Common);
  EXPECT_EQ(Data().GetPredictPlantIdByPlantBagRandomSeed(), "b") << "r' = 8 of 20 passes a's weight 5";
  EXPECT_EQ(Data().ProcessRandomPlantRewardsByOpenedPlantBag("worked").PlantId, "b");
  EXPECT_NE(Seed(), SeedGiving(40)) << "a draw from a bag other than the tutorial bag renews the seed";
  // Counting Uncommon's weight in the total would give 80 of 110, about 72.7, instead of 80.
  EXPECT_FLOAT_EQ(Data().GetPlantBagRewardProbabilityPercent("worked", PlantRarityType::Common), 80);
  EXPECT_FLOAT_EQ(Data().GetPlantBagRewardProbabilityPercent("worked", PlantRarityType::Rare), 20);
}

TEST_F(PlantsBagTest, TheTutorialBagKeepsItsSeedWithinARunAndRotationFollowsItsPurchase) {
  EXPECT_EQ(Data().GetCurrentPlantBagId(), "tutorial_bag");
  const std::int32_t seed = Seed();
  DataManager::SetOxygens(500);
  Data().ProcessPaymentForOpenPlantBag("tutorial_bag");
  EXPECT_EQ(DataManager::Oxygens(), 400);
  // The tutorial bag holds only a, so the plant alone would not show which seed was used; the
  // comparison of the stored seed does.
  EXPECT_EQ(Data().ProcessRandomPlantRewardsByOpenedPlantBag("tutorial_bag").PlantId, "a");
  EXPECT_EQ(Seed(), seed);
  EXPECT_EQ(Data().ProcessRandomPlantRewardsByOpenedPlantBag("tutorial_bag").PlantId, "a")
      << "the same plant";
  EXPECT_EQ(Seed(), seed);

  std::vector<std::string> changed;
  engine::Subscription listening =
      Data().OnPlantBagChanged().Subscribe([&](std::string id) { changed.push_back(id); });
  {
    // The values are taken in this order, so the bag must be chosen before the seed is made. The
    // script ends with the block and does not reach the second step.
    engine::ScriptedRandom random({1, 7, 9});  // the bag (worked, owned: index 1), then the seed's halves
    scenario_->Step();
  }
  EXPECT_EQ(changed, std::vector<std::string>{"owned"}) << "the first frame after the purchase";
  // 7 << 16 is 458752; with 9 in the low half it is 458761, and the count of one makes 458762.
  EXPECT_EQ(Seed(), (7 << 16 | 9) + 1) << "the seed adds the count of seeds made before (one, at the start)";
  scenario_->Step();
  EXPECT_EQ(changed.size(), 1U) << "the next change waits its period";
}

TEST_F(PlantsBagTest, EachStartWhileTheTutorialBagIsOnSaleDrawsANewSeed) {
  const std::int32_t first = Seed();
  // The settings file is kept, so the count of seeds made carries over: one from the constructor's
  // start and one from this start.
  NewRun();
  Run();
  EXPECT_NE(Seed(), first);
  EXPECT_EQ(Store().GetInt(PlantsDataManager::PLANT_BAG_RANDOM_SEED_GENERATE_INDEX), 2);
}

TEST_F(PlantsBagTest, AShinyBagPaysOnceAndDrawsSeveralTimes) {
  Store().SetInt(PlantsDataManager::TUTORIAL_PLANT_BAG_BOUGHT, 1);
  PutOnSale("owned", 5);
  // The shiny price of 200 applies because plant_7, the bag's only plant, is already unlocked: 500
  // - 200 = 300.
  ASSERT_TRUE(Data().IsPlantBagPlantsUnlockedAll("owned"));
  DataManager::SetOxygens(500);
  Data().ProcessPaymentForOpenPlantBag("owned");
  EXPECT_EQ(DataManager::Oxygens(), 300) << "the shiny price";
  std::vector<std::string> opened;
  std::set<std::int32_t> seeds;
  engine::Subscription listening = Data().OnPlantBagOpened().Subscribe([&](std::string id) {
    opened.push_back(id);
    // Read inside the callback to catch the seed in force at that moment. Four events yield three
    // different seeds, so two of the events see the same one.
    seeds.insert(Seed());
  });
  const std::vector<PlantRewardArgs> rewards =
      Data().ProcessSeveralRandomPlantRewardsByOpenedPlantBag("owned", 3);
  ASSERT_EQ(rewards.size(), 3U);
  for (const PlantRewardArgs& reward : rewards) {
    EXPECT_EQ(reward.PlantId, "plant_7");
    EXPECT_FALSE(reward.IsUnlocked);
  }
  EXPECT_EQ(opened.size(), 4U);
  EXPECT_EQ(seeds.size(), 3U) << "each draw renews the seed";
  // a, b and c are still locked, so each draw gives the minimum of 2, and three draws make 6.
  EXPECT_EQ(Data().GetPlant("plant_7").Experience, 6);
}

TEST_F(PlantsBagTest, ADrawOnAFullPlantFailsAndStillRenewsTheSeed) {
  Store().SetInt(PlantsDataManager::TUTORIAL_PLANT_BAG_BOUGHT, 1);
  PutOnSale("owned", 5);
  // A reference to the live record, so the two assignments change what the draw sees. Level 3 is
  // the last in the table and 10 is the experience it asks for, which leaves no room for more.
  Plant& full = Data().GetPlant("plant_7");
  full.Level = 3;
  full.Experience = 10;
  int opened = 0;
  engine::Subscription listening = Data().OnPlantBagOpened().Subscribe([&](std::string) { ++opened; });
  const PlantRewardArgs reward = Data().ProcessRandomPlantRewardsByOpenedPlantBag("owned");
  // An empty plant id is how a failed draw is reported; no opened event goes with it.
  EXPECT_TRUE(reward.PlantId.empty());
  EXPECT_EQ(opened, 0);
  EXPECT_NE(Seed(), 5);
}

}  // namespace
