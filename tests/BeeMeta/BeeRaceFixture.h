// A player of the bee race: a data folder with nickname files and avatar pictures, a settings store, a run
// with the packs of one language, live remote values, stored play records and a scripted generator.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Analytics/PlayedLevelData.h"
#include "Analytics/PlayedLevelsDataManager.h"
#include "BeeMeta/BeeMetaManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/Resources.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "lang/DateTime.h"
#include "lang/TimeSpan.h"
#include "services/FirebaseRemoteConfig.h"
#include "shell/DataManager.h"
#include "shell/ShellAnalyticsSources.h"
#include "shell/pack/PacksDataManager.h"
#include "support/SentEvents.h"

namespace beetest {

class BeeRaceFixture : public ::testing::Test {
 protected:
  BeeRaceFixture() {
    folder_.Write("resources/Localization/terms.csv", "Term,ru,en\nplayer,Игрок,Player\n");
    for (const char* resource : {"resources/GameMode/GameModeSettings.json", "resources/QuexvaneKVX.json"}) {
      folder_.Write(resource, Shipped(resource));
    }
    folder_.Write("resources/PlayerIconsData.json",
                  R"({"Backgrounds":["b0","b1"],"Symbols":["s0","s1","s2"]})");
    folder_.Write("files/en/male_nicknames.txt", "Adam\r\nBen\n\nCaleb\n");
    folder_.Write("files/en/female_nicknames.txt", "Alice\nBeth\n");
    folder_.Write("files/ru/male_nicknames.txt", "Олег\n");
    folder_.Write("files/ru/female_nicknames.txt", "Ольга\n");
    engine::Paths::SetDataDir(folder_.Path());
    engine::Resources::ClearCache();
    engine::Settings::Use(store_);
    NewRun();
    // A stored profile, so that no draw of the race is taken by making one.
    DataManager::SetPlayerInfo(PlayerInfo("Me", 0, 0));
  }
  ~BeeRaceFixture() override {
    scenario_.reset();
    engine::Resources::ClearCache();
    engine::Paths::SetDataDir({});
    engine::Settings::Use(nullptr);
  }

  static std::string Shipped(const std::string& relative) {
    std::ifstream file(std::filesystem::path(TAMBERLYN_SOURCE_DATA_DIR) / relative, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // A new run of the program against the same store, remote values and wall clock.
  void NewRun() {
    const std::int64_t utc = scenario_ ? scenario_->Clock().UtcTicks() : kStart.Ticks();
    scenario_.reset();
    engine::Resources::ClearCache();
    scenario_ = std::make_unique<engine::Scenario>();
    scenario_->Clock().SetUtcTicks(utc);
    services::FirebaseRemoteConfig::SetDefaultsAsync(remote_);
    UseLanguage(language_);
    DataManager::SetBeeRaceStartLevel(1);
    // The program's wiring starts the engine at start-up, so its level listener is live from the first level.
    BeeMetaManager::Initialize();
  }
  void UseLanguage(const std::string& code) {
    ASSERT_TRUE(engine::Localization::SetCurrentLanguageCode(code));
    language_ = code;
    AnalyticsSources::Use(std::make_shared<ShellAnalyticsSources>());
    PacksDataManager::InitPacks();
    PlayedLevelsDataManager::Init();
  }
  void SetRemote(const std::string& key, std::string value) {
    remote_[key] = std::move(value);
    services::FirebaseRemoteConfig::SetDefaultsAsync(remote_);
  }
  // The first pack's next level becomes global level g.
  void AtGlobalLevel(int g) { PacksDataManager::SetPackProgress(language_ + "_000001", g, true); }

  // The stored play record of a global level with its time and board side.
  static void StoreRecord(int globalLevel, int levelTime, int boardDimen) {
    PlayedLevelData record;
    const std::string localId = *PacksDataManager::GetLocalLevelId(globalLevel);
    const std::size_t cut = localId.rfind('_');
    record.packId = localId.substr(0, cut);
    record.levelNumber = std::stoi(localId.substr(cut + 1));
    record.globalLevel = globalLevel;
    record.levelTime = levelTime;
    record.levelDescriptor.boardDimen = boardDimen;
    PlayedLevelsDataManager::SetPlayedLevelData(record);
  }

  // Moves the wall clock, and so the server clock, on by `seconds` without running frames.
  void Wait(double seconds) {
    scenario_->Clock().SetUtcTicks(scenario_->Clock().UtcTicks() +
                                   static_cast<std::int64_t>(seconds * lang::TimeSpan::TicksPerSecond));
  }

  // Runs the race's preparation to its end.
  void Prepare() {
    struct Runner : engine::Component {};
    Runner& runner = engine::GameObject::Create("BeeRace").AddComponent<Runner>();
    engine::Coroutine preparing = runner.StartCoroutine(BeeMetaManager::PrepareMetaData());
    ASSERT_TRUE(scenario_->RunUntil([&] { return !preparing.IsRunning(); }, 10));
  }

  static std::vector<std::string> Sent(const std::string& name) {
    return testing_support::SentEventPayloads(name);
  }

  engine::Settings& Store() { return *store_; }
  engine::Scenario& Run() { return *scenario_; }

  static inline const lang::DateTime kStart = lang::DateTime(2026, 3, 2, 10, 0, 0);

 private:
  engine::testing::TestFolder folder_;
  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
  std::unique_ptr<engine::Scenario> scenario_;
  std::map<std::string, services::ConfigDefault, std::less<>> remote_;
  std::string language_ = "en";
};

}  // namespace beetest
