// The shipped plant and battle-pass tables load with every asset and no error line, and hold the rows the
// plant logic looks up; every sound entry they set is in the shipped sound list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "engine/Scenario.h"
#include "engine/Templates.h"
#include "engine/VideoClip.h"
#include "engine/VideoFrame.h"
#include "plant/BattlePassRewardIcons.h"
#include "plant/PlantTypes.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsSoundManager.h"
#include "shell/AudioStreamCache.h"
#include "shell/PopupSounds.h"

namespace {

using namespace plant;

// One load fills the manager, then each table is walked through the lookups the game uses. The row
// counts are written out as literals, so adding or removing a plant, an offer or a pass means
// changing them here too.
TEST(ShippedPlantDataTest, LoadsWithoutAnErrorAndHoldsEveryRowThePlantLogicNeeds) {
  // The cache is emptied before the data folder is set, so an asset loaded by an earlier test in
  // the same process cannot stand in for a shipped one.
  engine::Resources::ClearCache();
  engine::Paths::SetDataDir(TAMBERLYN_SOURCE_DATA_DIR);
  engine::Scenario scenario;
  BattlePassRewardIcons::Register();
  // The capture has to exist before the manager loads, because the lines logged during the load
  // are checked right after it.
  engine::LogCapture capture;
  PlantsConfigManager& manager =
      engine::GameObject::Create("PlantsConfigManager").AddComponent<PlantsConfigManager>();
  const engine::Task<> load = manager.InitAsync();
  // No frame is stepped between the call and this check, so the load must finish within InitAsync
  // itself. The test ends here if it did not, as the lookups below need the filled tables.
  ASSERT_TRUE(load.IsCompletedSuccessfully());
  for (const engine::LogLine& line : capture.Lines()) {
    EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }

  EXPECT_EQ(manager.PlantConfigs().Size(), 12U);
  EXPECT_EQ(manager.GetDefaultPlantId(), "plant_7");
  EXPECT_EQ(manager.GetPlantLevelMax(), 7);
  for (const auto& [id, plant] : manager.PlantConfigs()) {
    SCOPED_TRACE(id);
    EXPECT_NE(plant.CardLockedSprite(), nullptr);
    EXPECT_NE(plant.CardRenderTexture(), nullptr);
    EXPECT_NE(plant.RewardRenderTexture(), nullptr);
    // The range repeats the level maximum checked above. Twelve plants with seven levels give 84
    // level rows and 84 video rows, and with six views each 504 scale rows.
    for (int level = 1; level <= 7; ++level) {
      // The results are dropped here: a row counts as present when its lookup does not throw.
      EXPECT_NO_THROW(manager.GetPlantLevelConfig(id, level));
      EXPECT_NO_THROW(manager.GetPlantVideoConfigsByLevel(id, level));
      for (const char* view : {"PlantBagPopup", "PlantBagRewardPopup", "PlantCollectionPopup",
                               "PlantInteractedChangePopup", "PlantChangePopup", "PlantRewardView"}) {
        EXPECT_NO_THROW(manager.GetPlantVideoScaleConfig(id, level, view)) << view;
      }
    }
  }

  const PlantBagConfig& tutorial = manager.GetPlantBagConfig("tutorial_bag");
  // An assertion rather than an expectation, because element 0 is read on the next line and again
  // for every offer further down.
  ASSERT_EQ(tutorial.PlantIds().size(), 1U);
  EXPECT_NE(tutorial.PlantIds()[0], "plant_7") << "the first bag brings a new plant";
  EXPECT_LT(tutorial.Price(), 350);
  // The draw is random, so one pass would prove little. If the tutorial bag were one of four
  // equally likely bags, twenty draws would miss it only about 0.3 percent of the time.
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_NE(manager.GetPlantBagConfigRandom(false).Id(), "tutorial_bag");
  }
  for (const char* id : {"tutorial_bag", "garden_bag", "meadow_bag", "jungle_bag"}) {
    EXPECT_NO_THROW(manager.GetPlantBagRarityConfigsById(id)) << id;
    // The tutorial bag needs one plant, the other three at least four. The id is wrapped in a
    // string_view because comparing two char pointers with == would compare addresses, not text.
    EXPECT_GE(manager.GetPlantBagConfig(id).PlantIds().size(),
              std::string_view(id) == "tutorial_bag" ? 1U : 4U);
  }
  // An offer may sell neither the default plant nor the one the tutorial bag gives. Twelve plants
  // less those two make ten, the number of offers expected below.
  for (const auto& [id, offer] : manager.PlantOfferConfigs()) {
    EXPECT_NE(offer.PlantId(), "plant_7");
    EXPECT_NE(offer.PlantId(), tutorial.PlantIds()[0]);
  }
  EXPECT_EQ(manager.PlantOfferConfigs().Size(), 10U);

  EXPECT_EQ(manager.BattlePassConfigs().Size(), 4U);
  for (const auto& [id, pass] : manager.BattlePassConfigs()) {
    SCOPED_TRACE(id);
    const auto rewards = manager.GetBattlePassRewardConfigsByBattlePassId(id);
    // If rewards are matched by finding the pass id within the reward id, a pass "p_1" would also
    // collect the rewards of "p_10" and the count would exceed 15. The assertion also guards the
    // call to front() below.
    ASSERT_EQ(rewards.size(), 15U) << "no pass id lies inside another pass's reward ids";
    EXPECT_EQ(rewards.front()->RequiredLevels, 1);
    // Starts at 1 so that each reward has a predecessor. Levels must strictly rise, so no two
    // rewards share one, and with the first at level 1 the fifteenth needs at least level 15.
    for (std::size_t i = 1; i < rewards.size(); ++i) {
      EXPECT_GT(rewards[i]->RequiredLevels, rewards[i - 1]->RequiredLevels);
    }
    for (const BattlePassRewardConfig* reward : rewards) {
      // Each reward carries two types, the plain one and the offer one, and both need a resource
      // row with a prefab.
      EXPECT_NE(manager.GetBattlePassResourcesConfig(reward->RewardType()).RewardResourcePrefab, nullptr);
      EXPECT_NE(manager.GetBattlePassResourcesConfig(reward->OfferRewardType()).RewardResourcePrefab,
                nullptr);
    }
    EXPECT_NO_THROW(manager.GetBattlePassColorsConfig(id));
    EXPECT_TRUE(engine::Templates::Contains(pass.WidgetIconPrefabKey));
    EXPECT_TRUE(engine::Templates::Contains(pass.RewardIconPrefabKey));
  }
  engine::Paths::SetDataDir({});
}

// Every sound entry of the configuration template names a sound of the shipped list, and the Music
// interaction loops the plant's own music through the controller it keeps.
TEST(ShippedPlantDataTest, EverySoundEntryOfTheTemplateIsShippedAndMusicLoopsThePlantsOwn) {
  engine::Resources::ClearCache();
  engine::Paths::SetDataDir(TAMBERLYN_SOURCE_DATA_DIR);
  engine::Scenario scenario;
  engine::LogCapture capture;
  PlantsConfigManager::RegisterTemplate();
  // The manager comes from its template here, not from AddComponent as in the test above, so the
  // sound entries read below are the ones set on the template.
  ASSERT_NE(engine::Templates::Instantiate(PlantsConfigManager::kTemplateName), nullptr);
  engine::GameObject::Create("Sounds").AddComponent<AudioStreamCache>();
  // A frame passes before the manager's instance and the sound cache are first read.
  scenario.Step();
  const PlantsConfigManager& config = *PlantsConfigManager::Instance();
  for (const SoundData* entry : {&config.GetWateringSoundData(), &config.GetMusicSoundData()}) {
    SCOPED_TRACE(entry->name);
    EXPECT_NE(AudioStreamCache::Get(entry->name), nullptr) << "listed in sounds.json";
    SoundController played = PopupSounds::Play(*entry);
    // The clip is dereferenced on the next line, so a null one has to end the test here.
    ASSERT_NE(played.Clip(), nullptr) << "its file is shipped";
    EXPECT_EQ(played.Clip()->Name(), entry->name);
    // Stopped before the next entry plays, so the two sounds do not overlap.
    played.Stop();
  }

  PlantsSoundManager& sounds = PlantsSoundManager::Instance();
  // Init comes before the first sound is played, and a frame is stepped after the play before the
  // controller is examined.
  sounds.Init();
  sounds.PlayInteractSound(PlantInteractType::Music);
  scenario.Step();
  const SoundController* controller = sounds.InteractSoundController();
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(controller->Clip(), nullptr);
  EXPECT_EQ(controller->Clip()->Name(), "plant_music");
  EXPECT_TRUE(controller->Loop());
  EXPECT_TRUE(controller->IsPlaying());
  sounds.StopSound(false);
  // Stopping also drops the kept controller, so the pointer taken above must not be used past this
  // point.
  EXPECT_EQ(sounds.InteractSoundController(), nullptr);
  // Read last, so that errors logged while playing and stopping are caught as well as those from
  // the set-up.
  for (const engine::LogLine& line : capture.Lines()) {
    EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }
  engine::Paths::SetDataDir({});
}

// The shipped clips, read as the game reads them: looping clips end on the frame they start with, and each
// transition starts on its source loop's first frame and ends on its target's, pixel for pixel.
TEST(ShippedPlantClipsTest, LoopSeamsAndTransitionsArePixelEqual) {
  const std::filesystem::path videos =
      std::filesystem::path(TAMBERLYN_SOURCE_DATA_DIR) / "assets/Plants/Videos";
  // A missing or broken clip file makes the JSON parser throw, which fails the test instead of
  // yielding an empty clip.
  const auto read = [&videos](const std::string& name) {
    std::ifstream file(videos / (name + ".clip"));
    return engine::VideoClip::FromJson(nlohmann::json::parse(file));
  };
  const auto first = [](const engine::VideoClip& clip) {
    return engine::VideoFrame::Render(clip, 0).GetPixels32();
  };
  // Rendered at the clip's full length, the very end of its time range, which is where a seam with
  // the next clip would show.
  const auto last = [](const engine::VideoClip& clip) {
    return engine::VideoFrame::Render(clip, clip.Length()).GetPixels32();
  };
  for (int plant = 1; plant <= 12; ++plant) {
    // The smallest and the largest plant; the tool's check covers every level's keys.
    for (int level : {1, 7}) {
      const std::string prefix = "plant_" + std::to_string(plant) + "-" + std::to_string(level) + "-";
      SCOPED_TRACE(prefix);
      std::map<std::string, std::shared_ptr<const engine::VideoClip>> clips;
      for (const char* kind : {"Idle", "Sunbathing", "Music", "IdleToSunbathing", "IdleToMusic",
                               "SunbathingToIdle", "MusicToIdle"}) {
        clips[kind] = read(prefix + kind);
        EXPECT_GE(clips[kind]->Length(), 2);
        EXPECT_LE(clips[kind]->Length(), 4);
      }
      for (const char* loop : {"Idle", "Sunbathing", "Music"}) {
        // Compared inside EXPECT_TRUE, so a mismatch reports the clip's name and not two whole
        // pixel buffers.
        EXPECT_TRUE(first(*clips[loop]) == last(*clips[loop])) << loop;
      }
      // Every transition has Idle at one end; no pair joins Sunbathing and Music directly.
      for (const auto& [source, target] : std::vector<std::pair<std::string, std::string>>{
               {"Idle", "Sunbathing"}, {"Sunbathing", "Idle"}, {"Idle", "Music"}, {"Music", "Idle"}}) {
        // The key is put together from the pair, "Idle" and "Music" giving "IdleToMusic". It must
        // be among the kinds read above, because operator[] would insert a null pointer for an
        // unknown key and the dereference would fail.
        const engine::VideoClip& transition = *clips[source + "To" + target];
        EXPECT_TRUE(first(transition) == first(*clips[source])) << source << "To" << target << " start";
        EXPECT_TRUE(last(transition) == first(*clips[target])) << source << "To" << target << " end";
      }
    }
  }
}

}  // namespace
