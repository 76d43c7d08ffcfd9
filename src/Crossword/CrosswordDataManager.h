// The circle-crossword game's progress in the settings store: the level in progress and the calendar levels
// of each interface language, the circle's shuffle seed, the extra-words collector's counters, and three
// values that live only while the program runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Crossword/CrosswordLevelData.h"
#include "lang/DateTime.h"

class CrosswordDataManager {
 public:
  static constexpr std::string_view kSavedLevelDataKey = "saved_level_data_";
  static constexpr std::string_view kSavedDailyLevelDataKey = "saved_daily_level_data_";
  static constexpr std::string_view kShuffleSeedKey = "shuffle_seed_";
  static constexpr std::string_view kCollectedWordsKey = "collected_words";
  static constexpr std::string_view kWordsCollectorIterationsKey = "collected_words_iterations_";
  static constexpr std::string_view kLastAvailableLevelKey = "LastAvailableLevel";
  // Appended to a level's key for a stored text that is no playable level, which is kept there.
  static constexpr std::string_view kUnreadableSuffix = "_unreadable";

  // The interface language's level in progress; none when absent, null or unreadable.
  static std::optional<CrosswordLevelData> LevelData();
  // Writes the record, or null for none.
  static void SetLevelData(const std::optional<CrosswordLevelData>& levelData);
  static void SaveLevelData(const CrosswordLevelData& levelDataForSave);
  static void ResetLevelData();
  static void SetDailyLevelData(lang::DateTime selectedDate, const CrosswordLevelData& levelData);
  static std::optional<CrosswordLevelData> GetDailyLevelData(lang::DateTime selectedDate);

  static int32_t ShuffleSeed();
  static void SetShuffleSeed(int32_t seed);
  // One counter for every language.
  static int32_t CollectedWords();
  static void SetCollectedWords(int32_t count);
  static int32_t WordsCollectorIterations();
  static void SetWordsCollectorIterations(int32_t count);
  static void SetLastAvailableLevel(int32_t level);

  static const std::string& ExtraWord();
  static void SetExtraWord(std::string word);
  static int32_t LoadLevelsCallAmount();
  static void SetLoadLevelsCallAmount(int32_t amount);
  static double LetterInputSpeed();
  static void SetLetterInputSpeed(double speed);

  // The keys of the interface language.
  static std::string LevelDataKey();
  static std::string DailyLevelDataKey(lang::DateTime selectedDate);
  static std::string ShuffleSeedKey();
  static std::string WordsCollectorIterationsKey();
  static std::string LastAvailableLevelKey();
  // The date as "yy-MM-dd".
  static std::string DateKeyText(lang::DateTime date);

  // The text's level: none for null; none, with an error line and the text kept under key +
  // kUnreadableSuffix, when it does not parse or is no playable crossword (no words, cells that do not spell
  // their word, two letters on one cell).
  static std::optional<CrosswordLevelData> ReadLevel(std::string_view key);
};
