// A data folder holding a small set of the fifteen plant and battle-pass tables, its sprites and render
// textures, and a live configuration component loading them; the sounds heard.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/Resources.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "lang/DateTime.h"
#include "lang/TimeSpan.h"
#include "plant/PlantsConfigManager.h"
#include "services/FirebaseRemoteConfig.h"

namespace planttest {

// Two plants of each of two bags, the tutorial bag's one plant, a chain of boosters, two passes whose ids
// nest (bp1 inside bp12).
inline constexpr const char* kGraphicTypes[] = {
    "Idle",       "Grow", "Sunbathing", "Music", "IdleToSunbathing", "IdleToMusic", "SunbathingToIdle",
    "MusicToIdle"};

// The video table's rows of the plants at levels 1 to `levels`, each clip under
// Videos/<plant>-<level>-<kind>.
inline std::string VideoRows(const std::vector<std::string>& plants, int levels) {
  // Gives eight rows per plant and level, in the order of kGraphicTypes. The first row for plant_2
  // at level 2 is plant_2-2-Idle,Idle,Videos/plant_2-2-Idle. The asset column leaves out the
  // assets folder and the .clip ending, which WriteClips adds when it makes the files.
  std::string videos = "id,type,asset\n";
  for (const std::string& plant : plants) {
    for (int level = 1; level <= levels; ++level) {
      const std::string row = plant + "-" + std::to_string(level);
      for (const char* type : kGraphicTypes) {
        videos += row + "-" + type + "," + type + ",Videos/" + row + "-" + type + "\n";
      }
    }
  }
  return videos;
}

// The video placement rows of the plants at levels 1 to `levels` for every view that shows a plant.
inline std::string VideoScaleRows(const std::vector<std::string>& plants, int levels) {
  // Gives six rows per plant and level, one for each view, with ids such as
  // plant_2-1-PlantRewardView. The pairs are quoted because they contain the comma that separates
  // columns.
  std::string scales = "id,position,pivot,scale\n";
  for (const std::string& plant : plants) {
    for (int level = 1; level <= levels; ++level) {
      for (const char* view : {"PlantBagPopup", "PlantBagRewardPopup", "PlantCollectionPopup",
                               "PlantInteractedChangePopup", "PlantChangePopup", "PlantRewardView"}) {
        scales +=
            plant + "-" + std::to_string(level) + "-" + view + ",\"0.0,10.5\",\"0.5,0.5\",\"0.8,0.8\"\n";
      }
    }
  }
  return scales;
}

// Maps a table's name, without folder prefix or extension, to its text. The text is built anew on
// each call, so a test that has overwritten a table can write the original set back.
inline std::map<std::string, std::string> FixtureTables() {
  std::string levels = "id,exp,oxygen,kvx,kvxc\n";
  for (const char* plant : {"plant_7", "plant_1", "plant_2"}) {
    for (int level = 1; level <= 3; ++level) {
      const std::string row = std::string(plant) + "-" + std::to_string(level);
      // Experience and oxygen grow with the level, so a look-up that returns the wrong level
      // shows: level 1 asks for 10 and gives 5, level 3 asks for 30 and gives 15.
      levels += row + "," + std::to_string(level * 10) + "," + std::to_string(level * 5) + ",1,2\n";
    }
  }
  const std::string videos = VideoRows({"plant_7", "plant_1", "plant_2"}, 3);
  // Some cells are odd on purpose and tests depend on them. plants/missing has no file, Bogus
  // names no resource, plant_7 has an empty kvx cell, bag_a's plant list has a space and an empty
  // entry, and bag_b has a Common weight though its only plant is Rare. Tidying them up would
  // remove the cases under test.
  return {
      {"Plants/PlantsConfig",
       "id,loc,rarity,locked,card,reward,weight,minutes,price,exp,kvx,kvxc\n"
       "plant_7,Plants/plant_7,Common,plants/locked,plants/card,plants/reward,10,30,2,5,,Coin\n"
       "plant_1,Plants/plant_1,Rare,plants/locked,plants/card,plants/missing,20,60,3,6,Rocket,Bogus\n"
       "plant_2,Plants/plant_2,Common,plants/missing,plants/card,plants/reward,30,90,4,7,Letter,Word\n"},
      {"Plants/PlantLevelsConfig", levels},
      {"Plants/PlantVideosConfig", videos},
      {"Plants/PlantRaritiesConfig",
       "rarity,loc,main,locked,reward\nCommon,Plants/common,#80C0A0,#000000AA,#FFF\nRare,Plants/rare,#3060FF,"
       "#000,#FF00FF80\n"},
      {"Plants/PlantInteractsConfig", "type,loc\nSunbathing,Plants/sun\nMusic,Plants/music\n"},
      {"Plants/PlantBagsConfig",
       "id,popup,collection,price,shiny,s1,s2,s3,s4,s5,s6,s7,s8,s9,plants\n"
       "tutorial_bag,Plants/bag_t,Plants/bag_t_c,\"Oxygen,100\",\"Oxygen,50\",plants/bag,plants/bag,plants/"
       "bag,"
       "plants/bag,plants/bag,plants/bag,plants/bag,plants/bag,plants/bag,plant_2\n"
       "bag_a,Plants/bag_a,Plants/bag_a_c,\"Oxygen,300\",\"Coin,150\",plants/bag,plants/bag,plants/bag,"
       "plants/bag,plants/bag,plants/bag,plants/bag,plants/bag,plants/bag,\"plant_7, plant_1,,plant_2\"\n"
       "bag_b,Plants/bag_b,Plants/bag_b_c,\"Oxygen,400\",\"Oxygen,200\",plants/bag,plants/bag,plants/bag,"
       "plants/bag,plants/bag,plants/bag,plants/bag,plants/bag,plants/bag,plant_1\n"},
      {"Plants/PlantBagRaritiesConfig",
       "id,rarity,weight\ntutorial_bag-Common,Common,100\nbag_a-Common,Common,70\nbag_a-Rare,Rare,30\n"
       "bag_b-Common,Common,50\nbag_b-Rare,Rare,50\n"},
      {"Plants/PlantDailyBoostersConfig",
       "id,s,l,t,m,minutes,bonus,unlocked\nbooster_a,plants/bag,plants/bag,plants/bag,plants/bag,30,5,True\n"
       "booster_b,plants/bag,plants/bag,plants/bag,plants/bag,60,10,false\n"},
      {"Plants/PlantLayoutsConfig", "id,min,max\nPlantView-Music-2,\"0.0,0.25\",\"1.0,0.75\"\n"},
      {"Plants/PlantVideoScalesConfig",
       "id,position,pivot,scale\nplant_7-1-PlantRewardView,\"0.0,10.5\",\"0.5,0.5\",\"1.0,1.0\"\n"},
      {"Plants/PlantOffersConfig",
       "id,plant,loc,popup,help,card\noffer_1,plant_1,Plants/offer_1,plants/bag,plants/bag,plants/bag\n"
       "offer_2,plant_2,Plants/offer_2,plants/bag,plants/bag,plants/bag\n"},
      {"BattlePasses/BattlePassesConfig",
       "id,loc,badges,icon,final,popup,widget,reward,startRc,finishRc,start,finish,rewards\n"
       "bp1,BattlePasses/bp1,BattlePasses/badges,i,f,p,w,r,bp1_start,bp1_finish,01/03/2024,01/06/"
       "2024,bp1_rw\n"
       "bp12,BattlePasses/bp12,BattlePasses/badges,i,f,p,w,r,bp12_start,bp12_finish,01/12/2024,01/03/2025,"
       "bp12_rw\n"},
      {"BattlePasses/BattlePassRewardsConfig",
       "id,levels,kvx,kvxc,reward,okvx,okvxc,offer\nbp1-0,1,Coin,Coin,50,Rocket,Rocket,2\n"
       "bp1-1,3,Oxygen,Letter,20,Word,Word,1\nbp12-0,1,Coin,Coin,10,Coin,Coin,20\n"},
      {"BattlePasses/BattlePassColorsConfig",
       "id,bg,slider,reward,claimed,premium\nbp1,#102030,#405060,#708090,#A0B0C0,#D0E0F0\n"},
      {"BattlePasses/BattlePassResourcesConfig",
       "item,prefab\nCoin,RewardIcon_Coin\nOxygen,RewardIcon_Oxygen\n"},
  };
}

// Base of the plant tests. The constructor fills a temporary data folder, points the engine at it
// and starts a first run, but loads no tables, so a test can still rewrite some with WriteTable
// before it calls Load. NewRun imitates a restart: folder, settings file and wall time stay, while
// the scenario, the resource cache and the settings object are replaced. The destructor undoes the
// global settings so that the next test starts from its own folder.
class PlantsConfigFixture : public ::testing::Test {
 protected:
  PlantsConfigFixture() {
    folder_.Write("assets/sprites/borders.json", "{}");
    // The shipped edition and service-layer assets, which the edition picks and the remote defaults read.
    for (const char* asset : {"resources/GameMode/GameModeSettings.json", "resources/QuexvaneKVX.json"}) {
      // Copied in binary mode so that the bytes stay as shipped.
      std::ifstream shipped(std::filesystem::path(TAMBERLYN_SOURCE_DATA_DIR) / asset, std::ios::binary);
      std::ostringstream text;
      text << shipped.rdbuf();
      folder_.Write(asset, text.str());
    }
    // Only the keys plants/locked and plants/bag get a sprite, which is what makes plants/missing
    // fail to load.
    folder_.Write("assets/sprites/plants/locked.svg", R"(<svg width="10" height="10"></svg>)");
    folder_.Write("assets/sprites/plants/bag.svg", R"(<svg width="20" height="20"></svg>)");
    // The sizes of the two textures differ, so a test can tell the card from the reward; 256 is
    // the width the loading test expects.
    folder_.Write("assets/rendertextures/plants/card.json", R"({"width": 256, "height": 320})");
    folder_.Write("assets/rendertextures/plants/reward.json", R"({"width": 512, "height": 512})");
    for (const auto& [name, text] : FixtureTables()) {
      WriteTable(name, text);
    }
    // The cache is shared by the whole process, so it is emptied before the folder changes;
    // otherwise a key could still give what an earlier test loaded.
    engine::Resources::ClearCache();
    engine::Paths::SetDataDir(folder_.Path());
    // Comes last because it opens the settings file inside the folder and needs the data folder
    // set.
    NewRun();
  }
  ~PlantsConfigFixture() override {
    // The scenario goes first, while the settings and data folder it ran with are still in place.
    // Only then are the global settings, cache and folder reset.
    scenario_.reset();
    engine::Settings::Use(nullptr);
    engine::Resources::ClearCache();
    engine::Paths::SetDataDir({});
  }

  // A new run of the program against the same settings file, at the same wall time.
  void NewRun() {
    // The time must be read before the reset below, because the clock belongs to the old scenario.
    // The constructor's call finds no scenario and begins at Start.
    const std::int64_t utc = scenario_ != nullptr ? scenario_->Clock().UtcTicks() : Start().Ticks();
    // The old scenario is gone before the new one is built, so the two never exist together.
    scenario_.reset();
    engine::Resources::ClearCache();
    // Opened from the file again instead of reusing store_, so a test sees what a restarted
    // program would read.
    store_ = engine::Settings::Open(folder_.Path() / engine::Settings::kFileName);
    engine::Settings::Use(store_);
    scenario_ = std::make_unique<engine::Scenario>();
    scenario_->Clock().SetUtcTicks(utc);
    for (const char* icon : {"RewardIcon_Coin", "RewardIcon_Oxygen"}) {
      // An empty builder is enough: BattlePassResourcesConfig refers to these icons by name, and
      // they only have to be found.
      engine::Templates::Register(icon, [](engine::GameObject&) {});
    }
  }
  // One short valid clip for every row of VideoRows(plants, levels), except the keys in `missing`.
  void WriteClips(const std::vector<std::string>& plants, int levels,
                  const std::vector<std::string>& missing = {}) {
    const std::string clip =
        R"({"length":2,"width":64,"height":64,"layers":[{"name":"dot","shape":"ellipse","size":[8,8],)"
        R"("keys":[{"time":0,"position":[32,32],"scale":[1,1],"rotation":0,"colour":"#80C0A0","alpha":1,)"
        R"("ease":"linear"}]}]})";
    for (const std::string& plant : plants) {
      for (int level = 1; level <= levels; ++level) {
        for (const char* type : kGraphicTypes) {
          // The same key as the video table's id column, such as plant_7-1-Idle. Entries of
          // `missing` must match it in full, so leaving out a whole level takes eight entries.
          const std::string key = plant + "-" + std::to_string(level) + "-" + type;
          if (std::find(missing.begin(), missing.end(), key) == missing.end()) {
            folder_.Write("assets/Videos/" + key + ".clip", clip);
          }
        }
      }
    }
  }
  // Replaces the text of a table, for example Plants/PlantsConfig. Call it before Load, which is
  // what reads the tables.
  void WriteTable(const std::string& name, const std::string& text) {
    folder_.Write("resources/" + name + ".csv", text);
  }
  // Hands the values over as the remote service's defaults, so tests get them without a
  // connection. This may be done after Load, as the tunables are looked up when asked for.
  void SetRemote(std::map<std::string, services::ConfigDefault, std::less<>> values) {
    services::FirebaseRemoteConfig::SetDefaultsAsync(values);
  }
  // A new component, its tables loaded.
  plant::PlantsConfigManager& Load() {
    // A failure while loading does not come out of this call; it stays in task_, where the test
    // has to look for it. The reference returned can therefore be to a component that is not
    // initialised.
    plant::PlantsConfigManager& manager =
        engine::GameObject::Create("PlantsConfigManager").AddComponent<plant::PlantsConfigManager>();
    task_ = manager.InitAsync();
    return manager;
  }

  // Needs an earlier Load, since the instance is used without a check for null.
  const plant::PlantsConfigManager& Config() const { return *plant::PlantsConfigManager::Instance(); }
  // A sound file for every sound of the shipped sound list and nothing else, so that only an entry the list
  // names can be heard.
  void WriteShippedSoundList() {
    // The list is read from the source data, not from the test folder, so the files made here
    // follow the real list. Their content is only the start of a WAV header with no samples.
    std::ifstream shipped(std::filesystem::path(TAMBERLYN_SOURCE_DATA_DIR) / "files/sounds.json");
    for (const nlohmann::json& sound : nlohmann::json::parse(shipped)) {
      folder_.Write(
          "files/sounds/" + sound.at("name").get<std::string>() + "." + sound.at("Ext").get<std::string>(),
          "RIFF....WAVEfmt ");
    }
  }
  // The clips started since `from` plays were recorded.
  static std::vector<std::string> HeardSince(std::size_t from) {
    // Take the number of recorded plays before the action and pass it as `from`: with 3 before and
    // 5 after, this gives the clips at 3 and 4. When nothing was played since, the result is
    // empty.
    std::vector<std::string> heard;
    const std::vector<engine::AudioPlay>& plays = engine::Audio::SilentPlays();
    for (std::size_t i = from; i < plays.size(); ++i) {
      heard.push_back(plays[i].clip);
    }
    return heard;
  }
  // Moves the wall clock (and so the server clock) on.
  void Advance(lang::TimeSpan span) {
    // Moves the time only and runs no frame; a test that waits for something to happen then calls
    // Step on the scenario. NewRun carries the moved time over.
    scenario_->Clock().SetUtcTicks(scenario_->Clock().UtcTicks() + span.Ticks());
  }

  // Tests depend on this date: it lies inside bp1's season of 1 March to 1 June 2024 and before
  // bp12's start on 1 December.
  static lang::DateTime Start() { return lang::DateTime(2024, 3, 10, 10, 15, 30); }

  // Declared first and so destroyed last, after the settings and scenario that use files in it.
  engine::testing::TestFolder folder_;
  std::shared_ptr<engine::Settings> store_;
  // Null only until the first NewRun, which uses that to tell the first start from a restart.
  std::unique_ptr<engine::Scenario> scenario_;
  // The outcome of the latest Load, either completed or faulted.
  engine::Task<> task_;
};

}  // namespace planttest
