// The saved circle-crossword progress: the level record's JSON form, the keys per language and date, the
// collector's counters and the refusal of saved levels that cannot be played.
#include <gtest/gtest.h>

#include <string>

#include "Crossword/CrosswordDataManager.h"
#include "CrosswordFixture.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace crosswordtest {
namespace {

// Checks CrosswordDataManager from both ends: tests write through its setters and read the engine
// settings directly, or put raw text into the settings and read it back through the getters.
// Crossing() supplies a small two-word level to save, compare or damage, and Stored() fetches the
// text lying under a key. The fixture gives each test a new in-memory store with English as the
// language, so per-language keys carry "en" until a test switches.
class CrosswordDataManagerTest : public CrosswordFixture {
 protected:
  // "tee" across and "ten" down from its first letter: the crossing cell is one object in "tee" and its
  // clone in "ten".
  static CrosswordLevelData Crossing() {
    // isCross stands before the position, isClear and isHinted after it. This cell is crossing,
    // clear and not hinted, and the next is the opposite in all three, so the pair shows every
    // flag in both states.
    auto t = std::make_shared<LetterOnBoard>(u't', true, CellPosition{0, 2}, true, false);
    auto e1 = std::make_shared<LetterOnBoard>(u'e', false, CellPosition{1, 2}, false, true);
    auto e2 = std::make_shared<LetterOnBoard>(u'e', false, CellPosition{2, 2}, true, false);
    auto down = LetterOnBoard::Clone(*t);
    auto e3 = std::make_shared<LetterOnBoard>(u'e', false, CellPosition{0, 1}, true, false);
    auto n = std::make_shared<LetterOnBoard>(u'n', false, CellPosition{0, 0}, true, false);
    PlayedLevelAnalyst analyst("en_000001", 3, 7, "crossword", std::nullopt, LevelDescriptor(),
                               {"tee", "ten"});
    return CrosswordLevelData({"ten"}, {{"tee", {t, e1, e2}}, {"ten", {down, e3, n}}}, "nte", analyst);
  }
  static std::string Stored(const std::string& key) { return engine::Settings::Current().GetString(key); }
};

TEST_F(CrosswordDataManagerTest, ACrossingLevelRoundTripsWithItsNamesOrderAndCollector) {
  const CrosswordLevelData level = Crossing();
  CrosswordDataManager::SaveLevelData(level);
  const std::string text = Stored("saved_level_data_en");
  // Finding the text at position 0 makes this a prefix check, which pins the order of fields and
  // words as well as their presence. It depends on an ordered JSON type: one sorted by key would
  // put CircleLetters first.
  EXPECT_EQ(
      text.find(R"({"UsedWords":["ten"],"LevelWords":{"tee":[{"letter":"t","isCross":true,"isClear":true,)"
                R"("isHinted":false,"onBoardPosition":{"x":0,"y":2}},{"letter":"e","isCross":false,)"
                R"("isClear":false,"isHinted":true,)"),
      0u)
      << text;
  EXPECT_NE(text.find(R"(],"ten":[{"letter":"t")"), std::string::npos);
  EXPECT_NE(text.find(R"("CircleLetters":"nte","analytic":{"_isDataBuilt":false,"acceptedWordsCount":0,)"),
            std::string::npos);

  const std::optional<CrosswordLevelData> read = CrosswordDataManager::LevelData();
  ASSERT_TRUE(read.has_value());
  // Comparing the dumps covers every field that is written, but a field left out of the JSON would
  // go unnoticed here.
  EXPECT_EQ(read->ToJson().dump(), level.ToJson().dump());
  EXPECT_EQ(read->LevelWords[1].first, "ten");
  EXPECT_EQ(read->Analytic().GetGameData().packId, "en_000001");
  EXPECT_EQ(read->Analytic().GetGameData().wordCount, 2);
  // "ten" counts as completed because its name is in UsedWords, although its cells are still
  // clear: the count does not come from the cells.
  EXPECT_EQ(read->CompletedWordsCount(), 1);
}

TEST_F(CrosswordDataManagerTest, AFreshPlayerHasNothingAndNoneIsStoredAsNull) {
  EXPECT_FALSE(CrosswordDataManager::LevelData().has_value());
  EXPECT_EQ(CrosswordDataManager::ShuffleSeed(), 0);
  EXPECT_EQ(CrosswordDataManager::CollectedWords(), 0);
  EXPECT_EQ(CrosswordDataManager::WordsCollectorIterations(), 0);
  CrosswordDataManager::SaveLevelData(Crossing());
  // Resetting leaves the key in place holding the JSON text null, so a reader must take both a
  // missing key and null as no level.
  CrosswordDataManager::ResetLevelData();
  EXPECT_EQ(Stored("saved_level_data_en"), "null");
  EXPECT_FALSE(CrosswordDataManager::LevelData().has_value());
  EXPECT_TRUE(engine::Settings::Current().HasKey("saved_level_data_en"));
}

TEST_F(CrosswordDataManagerTest, LevelsSeedsAndCyclesBelongToALanguageAndTheCollectedCountToAll) {
  CrosswordDataManager::SaveLevelData(Crossing());
  CrosswordDataManager::SetShuffleSeed(17);
  CrosswordDataManager::SetCollectedWords(4);
  CrosswordDataManager::SetWordsCollectorIterations(2);
  CrosswordDataManager::SetLastAvailableLevel(12);
  // Switching language keeps the store and changes only which keys are read. The English level,
  // seed and cycles seem absent under "ru" and are found again after switching back, while the
  // collected count of 4 shows under both.
  UseLanguage("ru");
  EXPECT_FALSE(CrosswordDataManager::LevelData().has_value());
  EXPECT_EQ(CrosswordDataManager::ShuffleSeed(), 0);
  EXPECT_EQ(CrosswordDataManager::CollectedWords(), 4);
  EXPECT_EQ(CrosswordDataManager::WordsCollectorIterations(), 0);
  EXPECT_EQ(engine::Settings::Current().GetInt("collected_words_iterations_en"), 2);
  // This key joins the language without an underscore, unlike its neighbours, and must keep that
  // spelling for stored values to be found.
  EXPECT_EQ(engine::Settings::Current().GetInt("LastAvailableLevelen"), 12);
  UseLanguage("en");
  EXPECT_TRUE(CrosswordDataManager::LevelData().has_value());
  EXPECT_EQ(CrosswordDataManager::ShuffleSeed(), 17);
}

TEST_F(CrosswordDataManagerTest, CalendarLevelsAreKeptPerDateAndLanguage) {
  const lang::DateTime march5(2024, 3, 5);
  const lang::DateTime march6(2024, 3, 6);
  EXPECT_EQ(CrosswordDataManager::DateKeyText(march5), "24-03-05");
  // The date part has two digits each for year, month and day, so 5 March 2024 gives 24-03-05,
  // placed after the language.
  EXPECT_EQ(CrosswordDataManager::DailyLevelDataKey(march5), "saved_daily_level_data_en_date_24-03-05");
  CrosswordDataManager::SetDailyLevelData(march5, Crossing());
  EXPECT_TRUE(CrosswordDataManager::GetDailyLevelData(march5).has_value());
  EXPECT_FALSE(CrosswordDataManager::GetDailyLevelData(march6).has_value());
  UseLanguage("de");
  EXPECT_FALSE(CrosswordDataManager::GetDailyLevelData(march5).has_value());
}

TEST_F(CrosswordDataManagerTest, ValuesOfTheRunLiveInMemoryOnly) {
  CrosswordDataManager::SetExtraWord("cat");
  CrosswordDataManager::SetLoadLevelsCallAmount(3);
  CrosswordDataManager::SetLetterInputSpeed(0.25);
  EXPECT_EQ(CrosswordDataManager::ExtraWord(), "cat");
  // The new run keeps the same settings store, so a value that had been written there would
  // survive this call.
  NewRun();
  EXPECT_EQ(CrosswordDataManager::ExtraWord(), "");
  EXPECT_EQ(CrosswordDataManager::LoadLevelsCallAmount(), 0);
  EXPECT_EQ(CrosswordDataManager::LetterInputSpeed(), 0.0);
}

TEST_F(CrosswordDataManagerTest, ASavedLevelWithoutTheBuiltFlagReadsAsNotBuilt) {
  nlohmann::ordered_json json = Crossing().ToJson();
  json["analytic"].erase("_isDataBuilt");
  // The 41 must come back out of the reread record, which shows that the missing flag did not
  // cause the rest of the analytic part to be dropped.
  json["analytic"]["levelTime"] = 41;
  engine::Settings::Current().SetString("saved_level_data_en", json.dump());
  const std::optional<CrosswordLevelData> read = CrosswordDataManager::LevelData();
  ASSERT_TRUE(read.has_value());
  EXPECT_FALSE(read->Analytic().IsDataBuilt());
  EXPECT_NE(read->ToJson().dump().find(R"("levelTime":41)"), std::string::npos);
}

TEST_F(CrosswordDataManagerTest, AnUnplayableSavedLevelIsKeptAsideAndReadsAsNone) {
  const std::string good = Crossing().ToJson().dump();
  // Changes the first occurrence only. A pattern absent from the good text makes replace throw
  // std::out_of_range, so a case cannot silently pass the undamaged level.
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // In order: broken JSON, an array for an object, no level words, cells spelling "tem" under
  // "ten", two letters in one cell, the "n" moved onto the "e" at (1,2), a string for a list, and
  // a number for a boolean.
  const std::string cases[] = {
      "{not json",
      "[1, 2]",
      R"({"UsedWords":[],"LevelWords":{},"CircleLetters":"abc"})",
      replaced(R"("letter":"n")", R"("letter":"m")"),
      replaced(R"("letter":"n")", R"("letter":"nn")"),
      replaced(R"({"x":0,"y":0})", R"({"x":1,"y":2})"),
      replaced(R"("UsedWords":["ten"])", R"("UsedWords":"ten")"),
      replaced(R"("isCross":true)", R"("isCross":1)"),
  };
  for (const std::string& text : cases) {
    engine::Settings::Current().SetString("saved_level_data_en", text);
    engine::LogCapture log;
    EXPECT_FALSE(CrosswordDataManager::LevelData().has_value()) << text;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "saved_level_data_en_unreadable")) << text;
    // The refused text is kept unchanged, and each case replaces what the previous one left under
    // this key. The original key is removed, so the next read finds no level.
    EXPECT_EQ(Stored("saved_level_data_en_unreadable"), text);
    EXPECT_FALSE(engine::Settings::Current().HasKey("saved_level_data_en"));
  }
}

}  // namespace
}  // namespace crosswordtest
