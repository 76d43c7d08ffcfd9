// Tests of the plant state on the fixture tables, with the server clock and restarts: the first run, what
// is stored and read back, unlocking, interactions with their timers and skips, rewards and growth.
#include "plant/PlantsDataManager.h"

#include <gtest/gtest.h>

#include "core/Syncer.h"
#include "engine/Log.h"
#include "plant/PlantsConfigFixture.h"
#include "shell/DataManager.h"

namespace {

using namespace plant;
using lang::TimeSpan;

// Each test begins after a finished first run, because the constructor loads the tables and
// initialises the manager before the body starts. Restart ends that run and starts another on the
// same stored settings, so what a test finds afterwards has come through the stored text. Time is
// moved with Advance or by setting the scenario clock, and a stepped frame then lets the manager
// act on it. Events are counted or collected through subscriptions held as locals of the test.
class PlantsDataManagerTest : public planttest::PlantsConfigFixture {
 protected:
  PlantsDataManagerTest() { Run(); }

  // A run of the program: the tables, then the state.
  PlantsDataManager& Run() {
    // The tables must be in place before Init, which builds the plants, the selection and the
    // boosters from them.
    Load();
    PlantsDataManager& data = PlantsDataManager::Instance();
    data.Init();
    return data;
  }
  PlantsDataManager& Restart() {
    // NewRun must come before the tables are loaded again; the stored settings outlive it. Callers
    // go on with the returned reference.
    NewRun();
    return Run();
  }
  PlantsDataManager& Data() { return PlantsDataManager::Instance(); }
  // Reads the raw text behind the manager's back, so a test can check the stored format itself.
  std::string Stored(std::string_view key) { return engine::Settings::Current().GetString(key); }
};

TEST_F(PlantsDataManagerTest, TheFirstRunCreatesEveryPlantInTableOrderAndOwnsTheDefaultOne) {
  std::vector<std::string> ids;
  for (const Plant* plant : Data().GetPlantsAll()) {
    ids.push_back(plant->Id);
    EXPECT_EQ(plant->Level, 1);
    EXPECT_EQ(plant->InteractType, PlantInteractType::Music);
    EXPECT_EQ(plant->InteractTypePrevious, PlantInteractType::Sunbathing);
    EXPECT_EQ(plant->IsUnlocked, plant->Id == "plant_7") << plant->Id;
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"plant_7", "plant_1", "plant_2"}));
  // The selection starts on the default plant, with its 30 interaction minutes copied from the
  // table into the selection.
  EXPECT_EQ(Data().GetPlantSelectData(), (PlantSelectData{"plant_7", 30, 2, false, false}));
  // The fields run id, experience, level, interaction type, previous type, date. The 34 characters
  // end inside the date, after month and day, so the time of day is not compared.
  EXPECT_EQ(Stored(PlantsDataManager::PLANTS).substr(0, 34), "plant_7|0|1|Music|Sunbathing|03/10");
  EXPECT_EQ(Data().GetDailyBooster("booster_a").IsUnlocked, true);
  EXPECT_EQ(Data().GetDailyBooster("booster_b").IsUnlocked, false);
  EXPECT_FALSE(PlantsDataManager::PlantsIsEnoughForUnlockCollectionPopup());
}

TEST_F(PlantsDataManagerTest, ARestartReadsTheStoredStateBack) {
  Data().UnlockPlant("plant_2");
  // GetPlant gives the live record, so this changes memory alone; without the SavePlants after it
  // the 12 would be lost at the restart.
  Data().GetPlant("plant_2").Experience = 12;
  Data().SavePlants();
  Data().CreatePlantSelectData("plant_2");
  PlantsDataManager& data = Restart();
  EXPECT_TRUE(data.GetPlant("plant_2").IsUnlocked);
  EXPECT_EQ(data.GetPlant("plant_2").Experience, 12);
  EXPECT_EQ(data.GetPlantSelectData().Id, "plant_2");
  EXPECT_EQ(data.GetPlant("plant_7").InteractDateTime, Start()) << "whole seconds survive";
}

TEST_F(PlantsDataManagerTest, StoredListsThatHoldNothingOrSomethingUnreadable) {
  // '$' separates records, so this text splits into empty ones. The manager then creates the
  // plants as on a first run, which is why plant_7 is unlocked again.
  engine::Settings::Current().SetString(PlantsDataManager::PLANTS, "$$");
  PlantsDataManager& data = Restart();
  EXPECT_EQ(data.GetPlantsAll().size(), 3U) << "a '$'-only list counts as none";
  EXPECT_TRUE(data.GetPlant("plant_7").IsUnlocked);

  // Taken as text before the list is overwritten, so the record is one the manager wrote itself
  // and must be able to read.
  const std::string plant1 = data.GetPlant("plant_1").ToString();
  engine::Settings::Current().SetString(
      PlantsDataManager::PLANTS, "broken|1$" + plant1 + "$plant_old|5|2|Music|Music||0|0|True$" + plant1);
  // The capture has to exist before the restart, since the unreadable record is logged while Init
  // reads the list.
  engine::LogCapture capture;
  PlantsDataManager& again = Restart();
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Unreadable records of PLANTS"));
  // The unreadable record is set aside under its own key, so a later save of the good records does
  // not lose it.
  EXPECT_EQ(Stored("PLANTS_unreadable"), "broken|1");
  std::vector<std::string> ids;
  for (const Plant* plant : again.GetPlantsAll()) {
    ids.push_back(plant->Id);
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"plant_1", "plant_7", "plant_2"}))
      << "stored order first, the first of two ids wins, the tables' new plants join";
  // The default plant is unlocked when the whole list is created anew, as above with "$$"; here a
  // readable list exists, so plant_7 joins it like any other plant.
  EXPECT_FALSE(again.GetPlant("plant_7").IsUnlocked) << "a plant joining later starts locked";
  EXPECT_THROW(again.GetPlant("plant_old"), std::out_of_range);
  // The save rewrites the whole list, so finding plant_old afterwards shows that it is written
  // back and not merely left over from the text set above.
  again.SavePlants();
  EXPECT_NE(Stored(PlantsDataManager::PLANTS).find("plant_old|5|2"), std::string::npos)
      << "a record the tables lack is carried through saves";
}

TEST_F(PlantsDataManagerTest, TheSecondUnlockedPlantOpensTheCollection) {
  // The first run's own unlock of the default plant ends with the start-up loading.
  ASSERT_TRUE(
      scenario_->RunUntil([] { return PlantsDataManager::Instance().IsPlantVideoAssetsInitialized(); }, 400));
  std::vector<std::string> unlocked;
  // Declared after the vector its handler fills, so it is destroyed first.
  engine::Subscription listening =
      Data().OnPlantUnlocked().Subscribe([&](std::string id) { unlocked.push_back(id); });
  // The clips must be on disk before the unlock, which starts loading them at once.
  WriteClips({"plant_1"}, 3);
  Data().UnlockPlant("plant_1");
  EXPECT_TRUE(PlantsDataManager::PlantsIsEnoughForUnlockCollectionPopup());
  // No frame has run since the unlock, so the loads cannot have ended yet, while the plant is
  // already owned and stored.
  EXPECT_TRUE(unlocked.empty()) << "the event follows the clip loads";
  EXPECT_NE(
      Stored(PlantsDataManager::PLANTS).find("plant_1|0|1|Music|Sunbathing|03/10/2024 10:15:30|0|0|True"),
      std::string::npos)
      << "saved at once";
  // The 200 frames are a limit: if the loads never ended, the test would fail here instead of
  // hanging.
  ASSERT_TRUE(scenario_->RunUntil([&] { return !unlocked.empty(); }, 200));
  EXPECT_EQ(unlocked, std::vector<std::string>{"plant_1"});
  // An unlock loads the plant's own level and the one after it, so that the next growth has its
  // clips ready.
  EXPECT_TRUE(Data().IsPlantVideoClipAssetsLoaded("plant_1", 1));
  EXPECT_TRUE(Data().IsPlantVideoClipAssetsLoaded("plant_1", 2));
}

TEST_F(PlantsDataManagerTest, AnInteractionCompletesInTheFrameAfterItsTimeWithOneVideoSkip) {
  // plant_7 runs 30 minutes in the fixture; a 120-minute plant shows the video skip better.
  WriteTable("Plants/PlantsConfig",
             "id,loc,rarity,locked,card,reward,weight,minutes,price,exp,kvx,kvxc\n"
             "plant_7,Plants/plant_7,Common,plants/locked,plants/card,plants/reward,10,120,10,5,Coin,Coin\n"
             "plant_1,Plants/plant_1,Rare,plants/locked,plants/card,plants/reward,20,60,3,6,Rocket,Coin\n"
             "plant_2,Plants/plant_2,Common,plants/locked,plants/card,plants/reward,30,90,4,7,,\n");
  // The stored selection carries plant_7's old 30 minutes. Without this delete the restart would
  // read them back instead of taking the 120 from the new table.
  engine::Settings::Current().DeleteKey(PlantsDataManager::PLANT_SELECT_DATA);
  PlantsDataManager& data = Restart();
  int completed = 0;
  engine::Subscription listening = data.OnPlantInteractCompleted().Subscribe([&] { ++completed; });
  data.StartPlantInteract("plant_7");
  // 120 minutes of 60 seconds, with nothing elapsed and nothing skipped yet.
  EXPECT_EQ(data.GetSecondsLeftBeforePlantCompleteInteract("plant_7"), 7200);
  ASSERT_TRUE(data.IsPlantInteractSkipRewardedVideoCanShow());
  // The skip takes 1800 of the 7200 seconds, which leaves 5400, or 90 minutes. The next two calls
  // count the video for the day and mark this interaction as skipped; one video is far from the
  // day's five, so it is the mark that refuses a second one.
  data.SetPlantSkipTimeBeforeInteract("plant_7", Config().GetSecondsSkipPlantInteractForRewardedVideo());
  data.AddPlantInteractSkipRewardedVideo();
  data.SetPlantInteractIsSkippedByRewardedVideo(true);
  EXPECT_FALSE(data.IsPlantInteractSkipRewardedVideoCanShow()) << "once per interaction";

  // One second short of the 90 minutes. The minutes left are rounded down, so they already read 0
  // while the interaction is still running.
  Advance(TimeSpan(1, 29, 59));
  scenario_->Step();
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(data.GetMinutesLeftNumberBeforePlantCompleteInteract("plant_7"), 0);
  // Elapsed time equal to the time needed is enough; the completion itself happens in the stepped
  // frame, not when the clock moves.
  Advance(TimeSpan(0, 0, 1));
  scenario_->Step();
  EXPECT_EQ(completed, 1) << "90 minutes after the start";
  EXPECT_EQ(data.GetPlantSelectData().HasReward, true);
  EXPECT_EQ(data.GetPlant("plant_7").Experience, 5);
  // Completion turns the types round: the other interaction comes next and the one just finished
  // becomes the previous.
  EXPECT_EQ(data.GetPlant("plant_7").InteractType, PlantInteractType::Sunbathing);
  EXPECT_EQ(data.GetPlant("plant_7").InteractTypePrevious, PlantInteractType::Music);

  // Init meets an interaction that is over but whose reward is still waiting. It must not complete
  // it a second time, or the experience would be 10 and the count 2.
  PlantsDataManager& after = Restart();
  EXPECT_TRUE(after.GetPlantSelectData().HasReward) << "the reward waits across a restart";
  EXPECT_EQ(after.GetPlant("plant_7").Experience, 5) << "the experience is added once";
  EXPECT_EQ(after.GetPlantInteractsCount(), 1);
}

TEST_F(PlantsDataManagerTest, APaidSkipCostsEachStartedMinuteAndTheFirstIsFree) {
  struct Case {
    int secondsLeft;
    int price;
  };
  Data().CreatePlantSelectData("plant_7");
  // Changes the live selection, so that each minute costs 10 and the prices below are easy to
  // read.
  Data().GetPlantSelectData().InteractMinutePrice = 10;
  Data().StartPlantInteract("plant_7");
  // The price is the whole minutes left plus one, times 10: 61 and 60 seconds both give 1 + 1 = 2
  // minutes and 20, while 59 and 0 give 0 + 1 and 10.
  for (const Case& c : {Case{61, 20}, Case{60, 20}, Case{59, 10}, Case{0, 10}}) {
    // The clock stands still at the start, so the time left is set through the skipped seconds:
    // for 61 left, 1800 - 61 = 1739 are skipped.
    Data().GetPlant("plant_7").SkipSecondsBeforeInteract = 30 * 60 - c.secondsLeft;
    EXPECT_EQ(Data().GetPriceForSkipWaitingBeforeCompletePlantInteract("plant_7"), c.price) << c.secondsLeft;
  }
  // Less than the price of 20, so the first skip can succeed only by being free.
  DataManager::SetCoins(15);
  Data().GetPlant("plant_7").SkipSecondsBeforeInteract = 30 * 60 - 61;
  EXPECT_TRUE(Data().TryProcessPaymentForSkipWaitingToPlantInteract("plant_7"));
  EXPECT_EQ(DataManager::Coins(), 15) << "the first skip is free";
  EXPECT_TRUE(Data().IsTutorialPlantInteractBought());
  // The free skip is used up, and a refused payment must leave the coins as they were.
  EXPECT_FALSE(Data().TryProcessPaymentForSkipWaitingToPlantInteract("plant_7")) << "20 > 15";
  EXPECT_EQ(DataManager::Coins(), 15);
  // Enough this time: 25 - 20 leaves 5.
  DataManager::SetCoins(25);
  EXPECT_TRUE(Data().TryProcessPaymentForSkipWaitingToPlantInteract("plant_7"));
  EXPECT_EQ(DataManager::Coins(), 5);
}

TEST_F(PlantsDataManagerTest, VideoSkipsResetOnlyAtInitOnANewDayOfTheMonth) {
  // These calls add to the day's count without marking an interaction as skipped, so the refusal
  // below comes from the daily limit.
  for (int i = 0; i < 5; ++i) {
    Data().AddPlantInteractSkipRewardedVideo();
  }
  EXPECT_FALSE(Data().IsPlantInteractSkipRewardedVideoCanShow()) << "five a day";
  // A full day passes and a frame runs, yet the count stays, because it is Init that compares the
  // day and clears it.
  Advance(TimeSpan(1, 0, 0, 0));
  scenario_->Step();
  EXPECT_FALSE(Data().IsPlantInteractSkipRewardedVideoCanShow()) << "not within a run";
  EXPECT_TRUE(Restart().IsPlantInteractSkipRewardedVideoCanShow());
}

TEST_F(PlantsDataManagerTest, LevelsRiseWithExperienceUpToTheTop) {
  // The fixture's levels ask 10, 20 and 30 experience; level 3 is its top.
  Plant& plant = Data().GetPlant("plant_7");
  // Level 2 asks 20 of the 50 experience, so one upgrade leaves 30, which is just what level 3
  // asks.
  plant.Level = 2;
  plant.Experience = 50;
  std::vector<int> levels;
  engine::Subscription listening =
      Data().OnPlantLevelChanged().Subscribe([&](PlantLevelArgs args) { levels.push_back(args.PlantLevel); });
  // True at level 2 and false at level 3 below, so the answer tells whether a level is left to
  // rise to.
  EXPECT_TRUE(Data().IsPlantHasMaxLevel("plant_7"));
  EXPECT_TRUE(Data().TryProcessUpgradingPlant("plant_7"));
  EXPECT_EQ(plant.Level, 3);
  EXPECT_EQ(plant.Experience, 30) << "the rest of the experience stays";
  EXPECT_EQ(levels, std::vector<int>{3});

  EXPECT_TRUE(Data().IsPlantHasMaxExperience("plant_7"));
  EXPECT_FALSE(Data().IsPlantHasMaxLevel("plant_7"));
  // The experience is full, but there is no level above 3, so nothing changes and no event is
  // raised.
  EXPECT_FALSE(Data().TryProcessUpgradingPlant("plant_7"));
  Data().ProcessAddingPlantExperience("plant_7", 5);
  EXPECT_EQ(plant.Experience, 30) << "no experience at a full top level";
  EXPECT_EQ(levels, std::vector<int>{3});
}

TEST_F(PlantsDataManagerTest, ARewardByLevelCreditsOxygenAndTheResourceUnlessItIsNone) {
  // Starting from zero lets the totals be read directly: level 2 of plant_7 gives 10, and level 3
  // of plant_2 adds 15 to make 25. No booster is active, so no bonus is mixed in.
  DataManager::SetOxygens(0);
  const int coins = DataManager::Coins();
  Data().ProcessPlayerRewardByLevel("plant_7", 2);  // plant_7 pays no resource
  EXPECT_EQ(DataManager::Oxygens(), 10);
  EXPECT_EQ(DataManager::Coins(), coins);
  Data().ProcessPlayerRewardByLevel("plant_2", 3);  // plant_2 pays Letter 1 in the fill-words edition
  EXPECT_EQ(DataManager::Oxygens(), 25);
}

}  // namespace

namespace {

// The worked chain: A 30 min +5, B 60 min +10, C 120 min +20, only A unlocked.
class PlantsDailyBoosterTest : public PlantsDataManagerTest {
 protected:
  // The base constructor has already run with the fixture's boosters and stored them, so that list
  // is deleted and a restart builds this chain from the new table. The frame stepped at the end
  // gets the first frame's day check out of the way before a test begins.
  PlantsDailyBoosterTest() {
    WriteTable("Plants/PlantDailyBoostersConfig",
               "id,s,l,t,m,minutes,bonus,unlocked\nA,plants/bag,plants/bag,plants/bag,plants/bag,30,5,True\n"
               "B,plants/bag,plants/bag,plants/bag,plants/bag,60,10,False\n"
               "C,plants/bag,plants/bag,plants/bag,plants/bag,120,20,False\n");
    engine::Settings::Current().DeleteKey(PlantsDataManager::PLANT_DAILY_BOOSTERS);
    Restart();
    scenario_->Step();
  }
  // Sets an absolute time on 10 March and steps one frame, so timers that are due at that minute
  // have been handled on return.
  void At(int hours, int minutes) {
    scenario_->Clock().SetUtcTicks(lang::DateTime(2024, 3, 10, hours, minutes, 0).Ticks());
    scenario_->Step();
  }
};

TEST_F(PlantsDailyBoosterTest, ActivationsLengthenThePeriodAndTheBonusLastsTheDay) {
  int completed = 0;
  engine::Subscription listening = Data().OnPlantDailyBoosterCompleted().Subscribe([&] { ++completed; });
  // A is unlocked but not activated, and an unlocked booster alone gives no bonus.
  EXPECT_EQ(Data().GetDailyBoosterBonusOxygens(), 0);
  At(10, 20);
  Data().StartDailyBooster("A");
  EXPECT_EQ(engine::Settings::Current().GetInt(PlantsDataManager::PLANT_DAILY_BOOSTER_SECONDS_TO_COMPLETE),
            1800);
  EXPECT_TRUE(Data().GetDailyBooster("B").IsUnlocked);
  EXPECT_EQ(Data().GetDailyBoosterBonusOxygens(), 5);
  At(10, 40);
  Data().StartDailyBooster("B");
  // B adds its 60 minutes to A's 30, which makes 5400 seconds counted from 10:20. At 10:40, 1200
  // of them are gone, so 4200 are left and the period ends at 11:50.
  EXPECT_EQ(Data().GetSecondsLeftBeforePlantDailyBoosterComplete(), 5400 - 20 * 60) << "the start stays";
  // The bonus is that of the booster activated last, not the sum of 5 and 10.
  EXPECT_EQ(Data().GetDailyBoosterBonusOxygens(), 10);
  At(11, 49);
  EXPECT_EQ(completed, 0);
  At(11, 50);
  EXPECT_EQ(completed, 1);
  At(12, 5);
  EXPECT_EQ(Data().GetDailyBoosterBonusOxygens(), 10) << "kept after the period";
  DataManager::SetOxygens(0);
  Data().ProcessPlayerRewardByLevel("plant_7", 1);
  // Level 1 of plant_7 gives 5, and the day's bonus of 10 is added even though the period is over.
  EXPECT_EQ(DataManager::Oxygens(), 5 + 10);

  Restart();
  scenario_->Step();
  EXPECT_EQ(completed, 1) << "a completed period is not completed again after a restart";
  At(23, 50);
  Data().StartDailyBooster("C");
  // All three boosters were activated today, so the new period lasts 30 + 60 + 120 = 210 minutes,
  // or 12600 seconds, from 23:50.
  EXPECT_EQ(Data().GetSecondsLeftBeforePlantDailyBoosterComplete(), 12600)
      << "a new period counts the whole day";
  EXPECT_EQ(Data().GetDailyBoosterBonusOxygens(), 20);
  // Midnight falls ten minutes into that period. The reset puts the unlocks back to the table's,
  // so A stays open and B closes, but it leaves the period running.
  scenario_->Clock().SetUtcTicks(lang::DateTime(2024, 3, 11, 0, 0, 0).Ticks());
  scenario_->Step();
  EXPECT_EQ(Data().GetDailyBoosterBonusOxygens(), 0) << "cleared at midnight";
  EXPECT_TRUE(Data().GetDailyBooster("A").IsUnlocked);
  EXPECT_FALSE(Data().GetDailyBooster("B").IsUnlocked);
  EXPECT_TRUE(Data().GetPlantDailyBoosterSelectData().IsStarted) << "the running period goes on";
}

TEST_F(PlantsDailyBoosterTest, AfterThreeDaysClosedTheFirstFrameResetsOnce) {
  Data().StartDailyBooster("A");
  int resets = 0;
  NewRun();
  // The clock is moved between the runs, so the new run's first look at the time is already three
  // days on.
  scenario_->Clock().SetUtcTicks(lang::DateTime(2024, 3, 13, 9, 30, 0).Ticks());
  Run();
  // Subscribing after Run is early enough, because the reset is raised in the first frame and not
  // in Init.
  engine::Subscription listening = Data().OnPlantDailyBoostersResets().Subscribe([&] { ++resets; });
  scenario_->Step(3);
  EXPECT_EQ(resets, 1);
  // The stored time is the midnight of the current day, so the days missed cost one reset together
  // and the next two frames find nothing to do.
  EXPECT_EQ(engine::Settings::Current().GetString(PlantsDataManager::PLANT_DAILY_BOOSTER_RESET_DATE_TIME),
            "03/13/2024 00:00:00");
  EXPECT_FALSE(Data().GetDailyBooster("A").IsActivated);
}

}  // namespace
