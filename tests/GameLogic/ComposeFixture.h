// A player of level generation: a data folder with a terms table and the shipped model, a settings store, a
// run with the packs of one language, remote values set live or pinned, and stored play records.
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
#include "FileParser/WordsDataManager.h"
#include "FileParser/WordsParser.h"
#include "FileParser/WordsUtils.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/Resources.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "services/FirebaseRemoteConfig.h"
#include "services/ServiceCallLog.h"
#include "shell/ShellAnalyticsSources.h"
#include "shell/pack/PacksDataManager.h"
#include "support/SentEvents.h"

namespace composetest {

class ComposeFixture : public ::testing::Test {
 protected:
  ComposeFixture() {
    folder_.Write("resources/Localization/terms.csv",
                  "Term,ru,en,pt-BR\n"
                  "Tutorial word 1,дом,cat,sol\n"
                  "Tutorial word 2,кот,dog,mar\n"
                  "Tutorial word 3,сад,sun,céu\n");
    for (const char* resource : {"resources/GameMode/GameModeSettings.json", "resources/QuexvaneKVX.json",
                                 "resources/Model/model_v1.json"}) {
      folder_.Write(resource, Shipped(resource));
    }
    engine::Paths::SetDataDir(folder_.Path());
    engine::Resources::ClearCache();
    engine::Settings::Use(store_);
    scenario_ = std::make_unique<engine::Scenario>();
    UseLanguage("ru");
  }
  ~ComposeFixture() override {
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

  // A new run of the program against the same store and remote values.
  void NewRun() {
    scenario_.reset();
    engine::Resources::ClearCache();
    scenario_ = std::make_unique<engine::Scenario>();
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
  std::string FirstPack() const { return language_ + "_000001"; }
  // The first pack's next level becomes global level g (progress has no upper bound).
  void AtGlobalLevel(int g) { PacksDataManager::SetPackProgress(FirstPack(), g, true); }

  // Replaces the word store's game words; the lists keep the given order.
  static void UseGameWords(const std::vector<std::vector<std::string>>& lists) {
    WordsDataManager& store = WordsDataManager::Instance();
    store.Clear();
    for (const std::vector<std::string>& words : lists) {
      store.AddGameWords(words);
    }
  }
  // `count` made-up game words of each length from `shortest` to `longest`, distinct within a length.
  static std::vector<std::vector<std::string>> SyntheticWords(int shortest, int longest, int count) {
    std::vector<std::vector<std::string>> lists;
    for (int length = shortest; length <= longest; ++length) {
      std::vector<std::string> words;
      for (int i = 0; i < count; ++i) {
        std::string word;
        for (int k = 0; k < length; ++k) {
          word += static_cast<char>('a' + (i * 7 + k * 3 + length) % 26);
        }
        words.push_back(word);
      }
      lists.push_back(words);
    }
    return lists;
  }

  // Writes the language's two word files (scrambled as shipped) and loads them as the loading sequence does;
  // false when the load did not end.
  bool LoadWordFiles(const std::string& frequencies, const std::string& gameWords) {
    for (const auto& [file, text] :
         {std::pair{"frequencies.txt", frequencies}, std::pair{"game_words.txt", gameWords}}) {
      const std::vector<std::uint8_t> bytes = Words::Utils::Zip(text);
      folder_.Write("files/" + language_ + "/" + file, std::string(bytes.begin(), bytes.end()));
    }
    struct Runner : engine::Component {};
    Runner& runner = engine::GameObject::Create("WordsLoader").AddComponent<Runner>();
    WordsParser parser;
    engine::Coroutine loading = runner.StartCoroutine(parser.LoadWords());
    return scenario_->RunUntil([&] { return !loading.IsRunning(); }, 20);
  }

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

  // The crash-reporting calls of this run: "RecordException" or "Log", their message texts in order.
  static std::vector<std::string> CrashReports(const std::string& operation) {
    std::vector<std::string> messages;
    for (const services::ServiceCall& call :
         services::ServiceCallLog::Instance().CallsOf("crashlytics", operation)) {
      messages.push_back(std::get<std::string>(*call.Argument("message")));
    }
    return messages;
  }

  // The payloads (JSON texts) of the analytics events of this run with that name, in order.
  static std::vector<std::string> Sent(const std::string& name) {
    return testing_support::SentEventPayloads(name);
  }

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

}  // namespace composetest
