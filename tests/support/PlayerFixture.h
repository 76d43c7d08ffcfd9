// A player of the game's logic without its screens: a data folder with a terms table and chosen shipped
// resources, a settings store, runs of the program with the packs of one language, live remote values and
// stored play records. Subsystem fixtures derive from it and add their own data.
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
#include "engine/Localization.h"
#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/Resources.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "services/FirebaseRemoteConfig.h"
#include "shell/ShellAnalyticsSources.h"
#include "shell/pack/PacksDataManager.h"
#include "support/SentEvents.h"

namespace testing_support {

class PlayerFixture : public ::testing::Test {
 protected:
  // `terms` is the terms table's text; `shipped` the data-relative paths of shipped files to copy.
  PlayerFixture(const std::string& terms, const std::vector<std::string>& shipped,
                const std::string& language) {
    folder_.Write("resources/Localization/terms.csv", terms);
    for (const std::string& relative : shipped) {
      folder_.Write(relative, Shipped(relative));
    }
    engine::Paths::SetDataDir(folder_.Path());
    engine::Resources::ClearCache();
    engine::Settings::Use(store_);
    scenario_ = std::make_unique<engine::Scenario>();
    UseLanguage(language);
  }
  ~PlayerFixture() override {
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
    const std::int64_t utc = scenario_->Clock().UtcTicks();
    scenario_.reset();
    engine::Resources::ClearCache();
    scenario_ = std::make_unique<engine::Scenario>();
    scenario_->Clock().SetUtcTicks(utc);
    services::FirebaseRemoteConfig::SetDefaultsAsync(remote_);
    UseLanguage(language_);
  }

  // Switches the language and rebuilds its packs and the played-level store, as loading does.
  void UseLanguage(const std::string& code) {
    ASSERT_TRUE(engine::Localization::SetCurrentLanguageCode(code));
    language_ = code;
    AnalyticsSources::Use(std::make_shared<ShellAnalyticsSources>());
    PacksDataManager::InitPacks();
    PlayedLevelsDataManager::Init();
  }
  const std::string& Language() const { return language_; }
  std::string FirstPack() const { return language_ + "_000001"; }
  // The first pack's next level becomes global level g (progress has no upper bound).
  void AtGlobalLevel(int g) { PacksDataManager::SetPackProgress(FirstPack(), g, true); }

  // A live remote value, as an activated fetch would bring it.
  void SetRemote(const std::string& key, std::string value) {
    remote_[key] = std::move(value);
    services::FirebaseRemoteConfig::SetDefaultsAsync(remote_);
  }

  // The stored play record of a global level, with its time and the rest as given.
  static void StoreRecord(int globalLevel, int levelTime, PlayedLevelData record = {}) {
    const std::string localId = *PacksDataManager::GetLocalLevelId(globalLevel);
    const std::size_t cut = localId.rfind('_');
    record.packId = localId.substr(0, cut);
    record.levelNumber = std::stoi(localId.substr(cut + 1));
    record.globalLevel = globalLevel;
    record.levelTime = levelTime;
    PlayedLevelsDataManager::SetPlayedLevelData(record);
  }

  // The payloads (JSON texts) of the analytics events of this run with that name, in order.
  static std::vector<std::string> Sent(const std::string& name) { return SentEventPayloads(name); }

  engine::Settings& Store() { return *store_; }
  engine::testing::TestFolder& Folder() { return folder_; }
  engine::Scenario& Run() { return *scenario_; }

 private:
  engine::testing::TestFolder folder_;
  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
  std::unique_ptr<engine::Scenario> scenario_;
  std::map<std::string, services::ConfigDefault, std::less<>> remote_;
  std::string language_;
};

}  // namespace testing_support
