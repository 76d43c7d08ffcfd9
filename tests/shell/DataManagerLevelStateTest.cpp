// Tests of DataManagerLevelState.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/JsonFields.h"
#include "engine/Log.h"
#include "levelstate/LevelState.h"
#include "shell/DataManager.h"
#include "shell/PlayerDataFixture.h"

namespace {

// Covers saving a half-played level under a key made of "LevelStateFor" and the pack id, and the
// two ways of reading it back: the whole level, or just its word counts. Both readers must agree
// on what is readable, and text neither can read has to be set aside rather than lost.
class DataManagerLevelStateTest : public shelltest::PlayerDataFixture {
 protected:
  // Builds a level with two words, of which "cat" is found. The single position {1, 0} is the
  // first cell of "dog", which agrees with its mask "d__".
  static LevelState InProgress() {
    const std::vector<LetterPosition> cat = {{0, 0}, {0, 1}, {1, 1}};
    const std::vector<LetterPosition> dog = {{1, 0}, {2, 0}, {2, 1}};
    LevelData level(3, {LevelWord("cat", cat), LevelWord("dog", dog)}, std::nullopt);
    return LevelState(level, {"cat"}, {{1, 0}}, {"act"},
                      {MaskableWord("cat", "cat"), MaskableWord("dog", "d__")});
  }
};

TEST_F(DataManagerLevelStateTest, SavedLevelIsKeptPerPackAcrossRuns) {
  const LevelState saved = InProgress();
  DataManager::SaveLevelState("ru_000002", saved, false);
  EXPECT_TRUE(
      Store().HasKey("LevelStateFor"
                     "ru_000002"));

  NewRun();
  const std::optional<LevelState> loaded = DataManager::LoadLevelState("ru_000002");
  ASSERT_TRUE(loaded.has_value());
  // Comparing the JSON covers all written fields at once, but a field left out of both texts would
  // go unnoticed. The next two lines therefore look at loaded members directly: the last letter of
  // "dog" lies at {2, 1}, so its Y is 1.
  EXPECT_EQ(engine::ToJsonText(*loaded), engine::ToJsonText(saved));
  EXPECT_EQ(loaded->levelData.Words()[1].Letters()[2].Position().Y(), 1);
  EXPECT_EQ(loaded->smallWordsList[1].Mask(), "d__");
  EXPECT_FALSE(DataManager::LoadLevelState("ru_000001").has_value());
}

TEST_F(DataManagerLevelStateTest, ClearingForgetsOnlyThatPack) {
  DataManager::SaveLevelState("ru_000001", InProgress(), false);
  // The second pack is saved with the other value of the last argument, and it must survive the
  // clearing of the first.
  DataManager::SaveLevelState("calendar_meta_2024_3_7", InProgress(), true);
  DataManager::ClearLevelState("ru_000001");
  EXPECT_FALSE(DataManager::LoadLevelState("ru_000001").has_value());
  EXPECT_TRUE(DataManager::LoadLevelState("calendar_meta_2024_3_7").has_value());
}

TEST_F(DataManagerLevelStateTest, EmptyOrUnreadableSavedLevelReadsAsNoneAndIsKept) {
  // Empty text counts as no saved level.
  Store().SetString("LevelStateForru_000001", "");
  EXPECT_FALSE(DataManager::LoadLevelState("ru_000001").has_value());

  // The JSON breaks off in the middle. Loading gives nothing, logs an error naming the key and
  // keeps the exact text under the key with "_unreadable" appended.
  Store().SetString("LevelStateForru_000001", "{\"levelData\": {\"gridDimen\": 3,");
  engine::LogCapture log;
  EXPECT_FALSE(DataManager::LoadLevelState("ru_000001").has_value());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LevelStateForru_000001"));
  EXPECT_EQ(Store().GetString("LevelStateForru_000001_unreadable"), "{\"levelData\": {\"gridDimen\": 3,");
}

// The calendar counts a saved level's words from its text; it must count what reading the level would.
TEST_F(DataManagerLevelStateTest, ProgressCountsTheWordsThatReadingTheLevelWouldRead) {
  const std::string saved = engine::ToJsonText(InProgress());
  struct Case {
    std::string text;
    int found;
    int words;
  };
  // Strings count as found words and objects as level words; other elements are skipped, so "a",
  // 3, "b", ["c"] gives 2. A repeated key replaces the earlier one entirely: the second levelData
  // has no words, so the last row gives 0, not 2. Lists of the same name nested deeper, as under
  // "x" or "analytic", do not count.
  const std::vector<Case> cases = {
      {saved, 1, 2},
      {R"({"levelWords": ["a", 3, "b", ["c"]], "levelData": {"words": [{}, 4, {"word": "x"}]}})", 2, 2},
      {R"({"levelWords": "a", "levelData": {"words": {"word": "x"}}})", 0, 0},
      {R"({"levelWords": ["a"], "levelWords": ["b", "c"], "levelData": [], "x": {"levelWords": ["d"]}})", 2,
       0},
      {R"({"levelData": {"words": [{}], "analytic": {"levelWords": ["x"], "words": [{}, {}]}}})", 0, 1},
      {R"({"levelData": {"words": [{}, {}]}, "levelData": {"gridDimen": 3}})", 0, 0},
  };
  for (const Case& c : cases) {
    Store().SetString("LevelStateForcalendar_meta_2026_3_5", c.text);
    const std::optional<SavedLevelProgress> progress =
        DataManager::LoadLevelStateProgress("calendar_meta_2026_3_5");
    const std::optional<LevelState> level = DataManager::LoadLevelState("calendar_meta_2026_3_5");
    // Fatal on purpose, since the lines below dereference both optionals.
    ASSERT_TRUE(progress.has_value() && level.has_value()) << c.text;
    EXPECT_EQ(progress->FoundWords, c.found) << c.text;
    EXPECT_EQ(progress->LevelWords, c.words) << c.text;
    // Besides the fixed numbers, the counts are held against the fully read level, so a change to
    // one reader alone makes this test fail.
    EXPECT_EQ(progress->FoundWords, static_cast<int>(level->levelWords.size())) << c.text;
    EXPECT_EQ(progress->LevelWords, static_cast<int>(level->levelData.Words().size())) << c.text;
  }
  EXPECT_FALSE(DataManager::LoadLevelStateProgress("calendar_meta_2026_3_6").has_value());
}

TEST_F(DataManagerLevelStateTest, ProgressOfAnUnreadableSavedLevelIsNoneAndTheTextIsKept) {
  // The object and 64 arrays make 65 levels of nesting, one more than is accepted.
  const std::string tooDeep = "{\"levelWords\": " + std::string(64, '[') + std::string(64, ']') + "}";
  // Unreadable covers more than broken syntax: an array or a string at the top level is valid JSON
  // but not an object, and "{} {}" has text after the first value.
  const std::vector<std::string> texts = {"{\"levelData\": {\"gridDimen\": 3,", "[1, 2]", "\"text\"", "{} {}",
                                          tooDeep};
  for (const std::string& text : texts) {
    Store().SetString("LevelStateForru_000001", text);
    // Removes the copy set aside by the previous round, so the check below sees what this text
    // produced.
    Store().DeleteKey("LevelStateForru_000001_unreadable");
    engine::LogCapture log;
    EXPECT_FALSE(DataManager::LoadLevelStateProgress("ru_000001").has_value()) << text;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LevelStateForru_000001")) << text;
    EXPECT_EQ(Store().GetString("LevelStateForru_000001_unreadable"), text);
  }
  // One array fewer gives exactly 64 levels, and both readers accept it. They have to share this
  // limit, or the count and the level would disagree about the same text.
  Store().SetString("LevelStateForru_000001", "{\"x\": " + std::string(63, '[') + std::string(63, ']') + "}");
  EXPECT_TRUE(DataManager::LoadLevelStateProgress("ru_000001").has_value());
  EXPECT_TRUE(DataManager::LoadLevelState("ru_000001").has_value());
}

}  // namespace
