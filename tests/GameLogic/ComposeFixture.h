// A player of level generation: a data folder with the tutorial words' terms and the shipped model, a
// settings store, a run with the packs of one language, remote values set live or pinned, and stored play
// records.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FileParser/WordsDataManager.h"
#include "FileParser/WordsParser.h"
#include "FileParser/WordsUtils.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "services/ServiceCallLog.h"
#include "support/PlayerFixture.h"

namespace composetest {

class ComposeFixture : public testing_support::PlayerFixture {
 protected:
  ComposeFixture()
      : PlayerFixture(
            "Term,ru,en,pt-BR\n"
            "Tutorial word 1,дом,cat,sol\n"
            "Tutorial word 2,кот,dog,mar\n"
            "Tutorial word 3,сад,sun,céu\n",
            {"resources/GameMode/GameModeSettings.json", "resources/QuexvaneKVX.json",
             "resources/Model/model_v1.json"},
            "ru") {}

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
      Folder().Write("files/" + Language() + "/" + file, std::string(bytes.begin(), bytes.end()));
    }
    struct Runner : engine::Component {};
    Runner& runner = engine::GameObject::Create("WordsLoader").AddComponent<Runner>();
    WordsParser parser;
    engine::Coroutine loading = runner.StartCoroutine(parser.LoadWords());
    return Run().RunUntil([&] { return !loading.IsRunning(); }, 20);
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
};

}  // namespace composetest
