// Tests of the plant clip loading on the asset folder with clips left out or broken: what the start-up
// loads per level, the failures reported, a level-up's next level and released clips, the offer's and an
// unlocked plant's clips, and the clip format's faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Subscription.h"
#include "engine/VideoClip.h"
#include "plant/PlantsConfigFixture.h"
#include "plant/PlantsDataManager.h"
#include "plant/PlantsOfferManager.h"

namespace {

using namespace plant;

// The constructor writes tables with four levels but loads nothing, so each test first decides
// which clips exist and then calls Start. Start, which hides the fixture's function of that name,
// initialises the manager and steps frames until the start-up loads have ended. Later loads are
// asked for by a call, an offer event, a level-up or an unlock, and Settle lets them finish.
// Loaded then reads the manager's list of assets, where a failed load keeps its entry, so tests
// can check order, doubles and failures.
class PlantsVideoClipTest : public planttest::PlantsConfigFixture {
 protected:
  PlantsVideoClipTest() {
    // Four levels, so a level-up from 2 to 3 has a level after it; the tutorial bag gives plant_2.
    std::string levels = "id,exp,oxygen,kvx,kvxc\n";
    for (const char* plant : {"plant_7", "plant_1", "plant_2"}) {
      for (int level = 1; level <= 4; ++level) {
        // The ids join plant and level, as in "plant_7-3", and each level asks 10 experience.
        levels += std::string(plant) + "-" + std::to_string(level) + ",10,5,1,2\n";
      }
    }
    WriteTable("Plants/PlantLevelsConfig", levels);
    WriteTable("Plants/PlantVideosConfig", planttest::VideoRows({"plant_7", "plant_1", "plant_2"}, 4));
    // The top level is set to match the four rows each plant has in the tables.
    SetRemote({{"plant_level_max", std::int32_t{4}}});
  }
  // A start of the game up to the end of its clip loading; the outcome of OnAllAssetsLoaded.
  std::vector<bool> Start() {
    Load();
    std::vector<bool> outcomes;
    // Subscribed before Init, so the outcome cannot be missed. Collecting into a list also shows a
    // second announcement, which a single flag would hide.
    engine::Subscription listening =
        Data().OnAllAssetsLoaded().Subscribe([&](bool loaded) { outcomes.push_back(loaded); });
    Data().Init();
    // Init only asks for the loads; they end in later frames, so nothing is ready when it returns.
    EXPECT_FALSE(Data().IsPlantVideoAssetsInitialized());
    EXPECT_TRUE(scenario_->RunUntil([this] { return Data().IsPlantVideoAssetsInitialized(); }, 400));
    return outcomes;
  }
  PlantsDataManager& Data() { return PlantsDataManager::Instance(); }
  // The kinds loaded for a plant level, in load order, failed ones marked "!".
  std::vector<std::string> Loaded(const std::string& plantId, int level) {
    std::vector<std::string> kinds;
    for (const PlantGraphicAssetAsyncOperationArgs& entry : Data().PlantGraphicAssets()) {
      if (entry.PlantLevelArgs.PlantId == plantId && entry.PlantLevelArgs.PlantLevel == level) {
        // A failed load stays in the list, so its handle has to be asked; counting entries alone
        // would take it for a loaded clip.
        const bool failed = entry.LoadHandle.Status() == engine::VideoClipStatus::Failed;
        kinds.push_back((failed ? "!" : "") + std::string(EnumMemberName(entry.PlantGraphicType)));
      }
    }
    return kinds;
  }
  // Enough frames for every load asked for to end: each clip takes a frame or two.
  void Settle() { scenario_->Step(200); }

  const std::vector<std::string> kSevenKinds{
      "Idle", "Sunbathing", "Music", "IdleToSunbathing", "IdleToMusic", "SunbathingToIdle", "MusicToIdle"};
};

TEST_F(PlantsVideoClipTest, TheStartLoadsTheLevelsInPlayAndTheTopLevelOnlyItsOwn) {
  WriteClips({"plant_7", "plant_1", "plant_2"}, 4);
  EXPECT_EQ(Start(), std::vector<bool>{true});
  EXPECT_EQ(Loaded("plant_7", 1), kSevenKinds) << "level 1 has no Grow, Idle first";
  EXPECT_TRUE(Data().IsPlantVideoClipAssetsLoaded("plant_7", 1));
  // The seven kinds of level 1 and Grow, which plays on reaching a level and so has no place at
  // the first.
  EXPECT_EQ(Loaded("plant_7", 2).size(), 8U);
  EXPECT_EQ(Loaded("plant_2", 1).size(), 7U) << "the tutorial bag's next plant";
  EXPECT_TRUE(Loaded("plant_1", 1).empty()) << "neither owned nor drawn next";
  EXPECT_TRUE(Loaded("plant_7", 3).empty());
  EXPECT_NE(Data().GetPlantVideoClipAsset("plant_7", 1, PlantGraphicType::Music), nullptr);
  EXPECT_EQ(Data().GetPlantVideoClipAsset("plant_7", 1, PlantGraphicType::Grow), nullptr);
  // The next test gets true here with level 1's Music and level 2's Idle and Grow failed, so this
  // form of the check does not ask for those. The stricter form below is false even though the
  // loads asked for succeeded.
  EXPECT_TRUE(Data().IsAllPlantVideoClipAssetsLoaded(true));
  EXPECT_FALSE(Data().IsAllPlantVideoClipAssetsLoaded(false));

  // At the top level only that level is loaded.
  Data().GetPlant("plant_7").Level = 4;
  // The level was changed in memory, and the next run reads it from the store, so it must be saved
  // first.
  Data().SavePlants();
  NewRun();
  Start();
  EXPECT_EQ(Loaded("plant_7", 4).size(), 8U);
  // No level follows the fourth, and the one before it is not loaded either.
  EXPECT_TRUE(Loaded("plant_7", 3).empty());
}

TEST_F(PlantsVideoClipTest, FailedClipsAreReportedOnceEachAndReadAsNotLoaded) {
  // The last argument names the clips to leave out, so these two loads find no file.
  WriteClips({"plant_7", "plant_1", "plant_2"}, 4, {"plant_7-1-Music", "plant_7-2-Grow"});
  // Overwrites a good clip with one that exists but is malformed, which makes three failures of
  // two sorts.
  folder_.Write("assets/Videos/plant_7-2-Idle.clip", R"({"length": 0, "width": 64, "height": 64})");
  engine::LogCapture capture;
  EXPECT_EQ(Start(), std::vector<bool>{false});
  int reports = 0;
  for (const engine::LogLine& line : capture.Lines()) {
    // Counted line by line, because a search for the text would also pass if a failure were
    // reported twice.
    reports += line.text.find("Loading of plant video addressable asset for id") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(reports, 3);
  EXPECT_TRUE(capture.Contains("for id 'plant_7', level '1'graphic type: Music is failed with exception: "));
  EXPECT_TRUE(capture.Contains("malformed clip: \"length\" is outside (0, 60] seconds"));
  EXPECT_FALSE(Data().IsPlantVideoClipAssetsLoaded("plant_7", 1));
  EXPECT_FALSE(Data().IsPlantVideoClipAssetLoaded("plant_7", 1, PlantGraphicType::Music));
  EXPECT_EQ(Data().GetPlantVideoClipAsset("plant_7", 1, PlantGraphicType::Music), nullptr);
  EXPECT_TRUE(Data().IsAllPlantVideoClipAssetsLoaded(true)) << "Idle is there";

  // Asked again once the clip is there, only the failed clip loads, and it replaces the failure.
  WriteClips({"plant_7"}, 1);
  Data().LoadPlantVideoClipAssetAsync("plant_7", 1);
  Settle();
  // The six good clips keep their places. The failed Music entry is dropped and its new load joins
  // at the end, where before it stood third.
  EXPECT_EQ(Loaded("plant_7", 1),
            (std::vector<std::string>{"Idle", "Sunbathing", "IdleToSunbathing", "IdleToMusic",
                                      "SunbathingToIdle", "MusicToIdle", "Music"}));
  EXPECT_TRUE(Data().IsPlantVideoClipAssetsLoaded("plant_7", 1));
}

TEST_F(PlantsVideoClipTest, ALevelUpLoadsTheLevelAfterAndReleasesTheOneBefore) {
  WriteClips({"plant_7", "plant_1", "plant_2"}, 4);
  Start();
  Plant& plant = Data().GetPlant("plant_7");
  plant.Level = 2;
  // The level was set directly, which loads nothing, so the clips for level 2 and the one after it
  // are asked for here.
  Data().LoadPlantVideoClipAssetsAsync(plant);
  Settle();
  ASSERT_EQ(Loaded("plant_7", 3).size(), 8U);
  // Taken once levels 1 to 3 are loaded, as the base for the count after the level-up.
  const int live = engine::VideoClip::LiveCount();
  // Just the 10 experience that level 2 asks, so the upgrade below goes through.
  Data().ProcessAddingPlantExperience("plant_7", 10);
  ASSERT_TRUE(Data().TryProcessUpgradingPlant("plant_7"));
  ASSERT_EQ(plant.Level, 3);
  Settle();
  EXPECT_EQ(Loaded("plant_7", 4).size(), 8U);
  EXPECT_TRUE(Loaded("plant_7", 2).empty());
  // The count covers the clip objects alive, so it shows that level 2's eight are really freed and
  // not merely taken off the list.
  EXPECT_EQ(engine::VideoClip::LiveCount(), live + 8 - 8) << "level 4 held, level 2 released";
  EXPECT_TRUE(Data().IsPlantVideoClipAssetsLoaded("plant_7", 3));
}

TEST_F(PlantsVideoClipTest, TheOfferedAndTheUnlockedPlantsClipsLoadAndTheUnlockWaitsForThem) {
  WriteClips({"plant_7", "plant_1", "plant_2"}, 4);
  Start();
  // A repeated Init listens once, and loads nothing it has.
  Data().Init();
  Settle();
  ASSERT_TRUE(Loaded("plant_1", 1).empty());
  // The event is raised by hand, so no offer has to be drawn; the data manager listens to it and
  // loads the plant that offer_1 sells.
  PlantsOfferManager::Instance().OnPlantOfferChanged().Invoke("offer_1");
  Settle();
  // Had the second Init subscribed again and loaded twice, the kinds would appear twice here.
  EXPECT_EQ(Loaded("plant_1", 1), kSevenKinds) << "once, though Init ran twice";
  EXPECT_EQ(Loaded("plant_1", 2).size(), 8U);

  std::vector<std::string> unlocked;
  engine::Subscription listening =
      Data().OnPlantUnlocked().Subscribe([&](std::string id) { unlocked.push_back(id); });
  Data().UnlockPlant("plant_2");
  // The plant is owned as soon as the call returns; the event is what waits for the clips.
  EXPECT_TRUE(Data().GetPlant("plant_2").IsUnlocked);
  Settle();
  scenario_->Step();
  EXPECT_EQ(unlocked, std::vector<std::string>{"plant_2"});
}

TEST_F(PlantsVideoClipTest, ClipsReadTheirFormatAndRefuseItsFaults) {
  // One layer with two keys, which differ in ease, scale and alpha so that each can be told apart
  // once read. It is also the sound base for the faults below.
  const nlohmann::json clip = nlohmann::json::parse(
      R"({"length":2.5,"width":512,"height":256,"layers":[{"name":"pot","shape":"roundedRect","size":[170,120],)"
      R"("radius":22,"keys":[{"time":0,"position":[256,440],"scale":[1,1],"rotation":0,"colour":"#C9744A",)"
      R"("alpha":1,"ease":"easeInOut"},{"time":2.5,"position":[256,430],"scale":[1,1.5],"rotation":4,)"
      R"("colour":"#C9744A","alpha":0.5,"ease":"linear"}]}]})");
  const std::shared_ptr<const engine::VideoClip> read = engine::VideoClip::FromJson(clip);
  EXPECT_DOUBLE_EQ(read->Length(), 2.5);
  EXPECT_EQ(read->Width(), 512);
  ASSERT_EQ(read->Layers().size(), 1U);
  const engine::VideoClipLayer& pot = read->Layers()[0];
  EXPECT_EQ(pot.shape, engine::VideoClipLayer::Shape::RoundedRect);
  ASSERT_EQ(pot.keys.size(), 2U);
  // "easeInOut" sets the flag on the key that carries it.
  EXPECT_TRUE(pot.keys[0].eased);
  EXPECT_FLOAT_EQ(pot.keys[1].scale.y, 1.5F);
  EXPECT_FLOAT_EQ(pot.keys[1].alpha, 0.5F);

  struct Case {
    const char* pointer;
    nlohmann::json value;
    const char* fault;
  };
  // Each case replaces one value: 4096 is beyond the 2048 pixels allowed, and a second key at time
  // -1 comes before the first at 0.
  const std::vector<Case> cases{
      {"/width", 4096, "the frame is outside 1 to 2048 pixels"},
      {"/layers/0/shape", "star", "unknown shape"},
      {"/layers/0/keys/1/time", -1, "keys out of time order"},
      {"/layers/0/keys/0/colour", "teal-ish", "\"colour\" is no HTML colour"},
      {"/layers/0/keys/0/ease", "bounce", "\"ease\" is neither linear nor easeInOut"},
      {"/layers/0/keys", nlohmann::json::array(), "\"keys\" is no list of 1 to 256 entries"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    // A fresh copy for each case, so that a fault does not carry over into the next and hide its
    // message.
    nlohmann::json broken = clip;
    broken[nlohmann::json::json_pointer(c.pointer)] = c.value;
    try {
      engine::VideoClip::FromJson(broken);
      // Reached only if the broken clip was accepted; without it such a case would pass unnoticed.
      // It does not end the test, so the other cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
      // The message is searched for the fault, so a clip refused for some other reason fails the
      // case.
      EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
    }
  }
}

}  // namespace
