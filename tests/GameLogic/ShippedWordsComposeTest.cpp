// Every level of every listed pack composes with each language's shipped word files, played in order so
// that each level keeps the words of the levels before it out, as in a player's run.
#include <gtest/gtest.h>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "ComposeFixture.h"
#include "GameLogic/LevelComposer.h"

namespace {

// Composes the levels of the listed packs for one language per test instance, using the shipped
// terms and word files. The constructor puts the terms in place, and the test then loads the words
// before it asks for any level. Each composed level is stored as a played record before the next
// is composed, so the levels depend on each other and must run in order. Failures are gathered
// instead of ending the test, so one run names all the levels that can't be composed.
class ShippedWordsComposeTest : public composetest::ComposeFixture,
                                public ::testing::WithParamInterface<const char*> {
 protected:
  ShippedWordsComposeTest() {
    // Written before NewRun, so that the new run starts with the shipped terms in place.
    Folder().Write("resources/Localization/terms.csv", Shipped("resources/Localization/terms.csv"));
    NewRun();
  }

  // Loads the language's word files exactly as shipped.
  bool LoadShippedWords(const std::string& code) {
    for (const char* file : {"frequencies.txt", "game_words.txt"}) {
      Folder().Write("files/" + code + "/" + file, Shipped("files/" + code + "/" + file));
    }
    // The parser's loading is a coroutine and needs a component to run on; this empty one serves
    // only as its host.
    struct Runner : engine::Component {};
    Runner& runner = engine::GameObject::Create("WordsLoader").AddComponent<Runner>();
    WordsParser parser;
    engine::Coroutine loading = runner.StartCoroutine(parser.LoadWords());
    // The loading must end within the limit and must also leave words of length 3 in the store, so
    // a coroutine that ends without loading anything counts as a failure.
    return Run().RunUntil([&] { return !loading.IsRunning(); }, 60) &&
           WordsDataManager::Instance().ContainsWordsForAmount(3);
  }
};

TEST_P(ShippedWordsComposeTest, EveryLevelOfEveryListedPackComposes) {
  const std::string code = GetParam();
  UseLanguage(code);
  ASSERT_TRUE(LoadShippedWords(code));
  UseLanguage(code);
  // A copy, so the progress written in the loop can't change the list being walked.
  const std::vector<PackData> packs = PacksDataManager::Instance().Packs();
  ASSERT_EQ(packs.size(), static_cast<std::size_t>(PacksDataManager::kPacksAheadOfUnlocked + 1));
  int composed = 0;
  std::vector<std::string> failures;
  for (const PackData& pack : packs) {
    for (int level = 0; level < pack.LevelsAmount(); ++level) {
      // ComposeLevelData takes only the pack id, so the level to compose has to be set through the
      // stored progress first.
      PacksDataManager::SetPackProgress(pack.Id(), level, true);
      const int globalLevel = PacksDataManager::GetLastAvailableGlobalLevelNumberOfPack(pack.Id());
      try {
        const LevelData data = LevelComposer::ComposeLevelData(pack.Id());
        PlayedLevelData record;
        for (const LevelWord& word : data.Words()) {
          record.levelWords.push_back(word.Word());
        }
        // Reached only when composing succeeded: a level that throws leaves no record, and later
        // levels then don't avoid its words.
        StoreRecord(globalLevel, 60, record);
        ++composed;
      } catch (const std::exception& e) {
        failures.push_back(pack.Id() + " level " + std::to_string(level + 1) + ": " + e.what());
      }
    }
  }
  EXPECT_EQ(failures, std::vector<std::string>{});
  // Guards against passing with few or no levels, which would leave the failure list empty too.
  EXPECT_GT(composed, 1000);
  std::cout << code << ": " << composed << " levels of " << packs.size() << " packs composed\n";
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedWordsComposeTest,
                         ::testing::Values("ru", "en", "de", "id", "pt-BR"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           // GoogleTest allows no hyphen in a test name, so "pt-BR" becomes
                           // "ptBR".
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
