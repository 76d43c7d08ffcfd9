// The circle-crossword progress store.
#include "Crossword/CrosswordDataManager.h"

#include <cstdio>
#include <stdexcept>
#include <unordered_map>

#include "core/Console.h"
#include "engine/Json.h"
#include "engine/Localization.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "lang/Utf.h"

namespace {

// Stores progress as JSON text and integers in the settings, mostly under keys ending in the
// interface language code, and holds three more values in the process state. Levels go out through
// Write and come back through ReadLevel, which parses the text, lets CrosswordLevelData check its
// form and Unplayable check the crossword, and moves a rejected text to a second key. No level is
// cached: a read parses the stored text again, so a changed level must be saved again to last.
struct CrosswordMemory {
  std::string ExtraWord;
  int32_t LoadLevelsCallAmount = 0;
  double LetterInputSpeed = 0;
};

CrosswordMemory& Memory() {
  return engine::Process::Current().State<CrosswordMemory>();
}

// Asked anew for each key, so after a language switch the next read or write goes to the other
// language's entries.
std::string Language() {
  return engine::Localization::CurrentLanguageCode();
}

// Why the record cannot be played, or empty.
std::string Unplayable(const CrosswordLevelData& level) {
  if (level.LevelWords.empty()) {
    return "it has no words";
  }
  // One map serves all the words, because crossing words must agree on the cell they share. If
  // "CAT" puts T on a cell and "TEN" starts there, the second emplace adds nothing and the letters
  // match; an E on that cell would refuse the level.
  std::unordered_map<CellPosition, char16_t> letters;
  for (const auto& [word, cells] : level.LevelWords) {
    std::u16string spelled;
    for (const auto& cell : cells) {
      spelled.push_back(cell->letter);
      const auto [at, added] = letters.emplace(cell->onBoardPosition, cell->letter);
      if (!added && at->second != cell->letter) {
        return "two letters stand on one cell of \"" + word + "\"";
      }
    }
    // The letters are collected as UTF-16 units and converted as a whole, since the word is held
    // in UTF-8, where one letter may take several bytes.
    if (word.empty() || lang::Utf::ToUtf8(spelled) != word) {
      return "the cells of \"" + word + "\" do not spell it";
    }
  }
  return {};
}

// No level is written as the JSON text "null", so the key stays in the settings. ReadLevel takes
// that text as an ordinary absence and logs nothing.
void Write(std::string_view key, const std::optional<CrosswordLevelData>& level) {
  engine::Settings::Current().SetString(key, level ? level->ToJson().dump() : "null");
}

}  // namespace

// Although it reads, this may also change the settings: a rejected text is moved away from its
// key. A missing key and a stored null return early, before that step.
std::optional<CrosswordLevelData> CrosswordDataManager::ReadLevel(std::string_view key) {
  engine::Settings& settings = engine::Settings::Current();
  if (!settings.HasKey(key)) {
    return std::nullopt;
  }
  const std::string text = settings.GetString(key);
  std::string problem;
  std::optional<CrosswordLevelData> level;
  if (std::optional<nlohmann::ordered_json> json = engine::ParseOrderedJson(text, &problem, {})) {
    // FromJson throws on a member of the wrong form. Catching it here turns damaged data into a
    // logged problem instead of an exception in the caller.
    try {
      level = CrosswordLevelData::FromJson(*json);
      if (!level) {
        return std::nullopt;
      }
      problem = Unplayable(*level);
    } catch (const std::exception& e) {
      problem = e.what();
    }
  } else if (problem.empty()) {
    problem = "it is no JSON text";
  }
  if (problem.empty()) {
    return level;
  }
  // The text is copied before its key is deleted, so it is never absent from both places. With the
  // key gone, the next read finds nothing and does not log the error again. A later rejected text
  // under the same key replaces the one kept here.
  const std::string kept = std::string(key) + std::string(kUnreadableSuffix);
  Debugging::Console::LogError("The saved crossword level under " + std::string(key) + " cannot be played (" +
                               problem + "); it is kept under " + kept);
  settings.SetString(kept, text);
  settings.DeleteKey(key);
  return std::nullopt;
}

std::optional<CrosswordLevelData> CrosswordDataManager::LevelData() {
  return ReadLevel(LevelDataKey());
}

void CrosswordDataManager::SetLevelData(const std::optional<CrosswordLevelData>& levelData) {
  Write(LevelDataKey(), levelData);
}

void CrosswordDataManager::SaveLevelData(const CrosswordLevelData& levelDataForSave) {
  SetLevelData(levelDataForSave);
}

// Clears only the current language's level in progress; calendar levels, the shuffle seed and the
// counters stay.
void CrosswordDataManager::ResetLevelData() {
  SetLevelData(std::nullopt);
}

void CrosswordDataManager::SetDailyLevelData(lang::DateTime selectedDate,
                                             const CrosswordLevelData& levelData) {
  Write(DailyLevelDataKey(selectedDate), levelData);
}

// Finds only a level saved under the same date and the same interface language.
std::optional<CrosswordLevelData> CrosswordDataManager::GetDailyLevelData(lang::DateTime selectedDate) {
  return ReadLevel(DailyLevelDataKey(selectedDate));
}

int32_t CrosswordDataManager::ShuffleSeed() {
  return engine::Settings::Current().GetInt(ShuffleSeedKey());
}
void CrosswordDataManager::SetShuffleSeed(int32_t seed) {
  engine::Settings::Current().SetInt(ShuffleSeedKey(), seed);
}

int32_t CrosswordDataManager::CollectedWords() {
  return engine::Settings::Current().GetInt(kCollectedWordsKey);
}
void CrosswordDataManager::SetCollectedWords(int32_t count) {
  engine::Settings::Current().SetInt(kCollectedWordsKey, count);
}

// Kept per language, unlike the collected-words count, so a language switch changes this value but
// not that one.
int32_t CrosswordDataManager::WordsCollectorIterations() {
  return engine::Settings::Current().GetInt(WordsCollectorIterationsKey());
}
void CrosswordDataManager::SetWordsCollectorIterations(int32_t count) {
  engine::Settings::Current().SetInt(WordsCollectorIterationsKey(), count);
}

// Overwrites the stored number without comparing, so a lower level replaces a higher one.
void CrosswordDataManager::SetLastAvailableLevel(int32_t level) {
  engine::Settings::Current().SetInt(LastAvailableLevelKey(), level);
}

const std::string& CrosswordDataManager::ExtraWord() {
  return Memory().ExtraWord;
}
void CrosswordDataManager::SetExtraWord(std::string word) {
  Memory().ExtraWord = std::move(word);
}
int32_t CrosswordDataManager::LoadLevelsCallAmount() {
  return Memory().LoadLevelsCallAmount;
}
void CrosswordDataManager::SetLoadLevelsCallAmount(int32_t amount) {
  Memory().LoadLevelsCallAmount = amount;
}
double CrosswordDataManager::LetterInputSpeed() {
  return Memory().LetterInputSpeed;
}
void CrosswordDataManager::SetLetterInputSpeed(double speed) {
  Memory().LetterInputSpeed = speed;
}

std::string CrosswordDataManager::LevelDataKey() {
  return std::string(kSavedLevelDataKey) + Language();
}

std::string CrosswordDataManager::DailyLevelDataKey(lang::DateTime selectedDate) {
  return std::string(kSavedDailyLevelDataKey) + Language() + "_date_" + DateKeyText(selectedDate);
}

std::string CrosswordDataManager::ShuffleSeedKey() {
  return std::string(kShuffleSeedKey) + Language();
}

std::string CrosswordDataManager::WordsCollectorIterationsKey() {
  return std::string(kWordsCollectorIterationsKey) + Language();
}

// This prefix has no closing underscore, so code "en" gives "LastAvailableLevelen". Adding one
// would cut off the values already stored.
std::string CrosswordDataManager::LastAvailableLevelKey() {
  return std::string(kLastAvailableLevelKey) + Language();
}

// Only the last two digits of the year are kept, so the same day a century apart gives the same
// text. Month 3 becomes "03"; the usual result is 8 characters and the closing zero, which fits
// the buffer.
std::string CrosswordDataManager::DateKeyText(lang::DateTime date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-%02d", date.Year() % 100, date.Month(), date.Day());
  return text;
}
