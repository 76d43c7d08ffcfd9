// Puts a dictionary word on every path the board generator cut: a draw from the front share of the word
// store's list for the path's length that the grade allows, drawn again while the word is already in the
// level, is a recent level's word or is the pack word.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GameLogic/RandomHolder/WordsRandomHolder.h"
#include "GameLogic/Row.h"
#include "lang/Random.h"
#include "levels/LevelWord.h"

class WordsFabric {
 public:
  // The smallest share of a word list that is drawn from.
  static constexpr float MIN_WORDS_SPREAD = 0.3f;
  // Draws of one row that may repeat a word of the level before the fill fails.
  static constexpr int MaxDuplicateDraws = 1000;
  // Draws of one row that may hit a recent word or the pack word before the next candidate is taken anyway.
  static constexpr int MaxFilteredDraws = 1000;

  // One word per row, in row order, with share grade × 0.2 of each list. filteredWords (may be null) are the
  // recent levels' words. std::runtime_error when a length has no game words ("There is no words for N
  // length!"), when one row repeats a level word more than 1000 times (reported to crash reporting), and
  // (without a message) when the first pack-word path's length differs from the pack word's.
  static std::vector<LevelWord> FillLevel(const std::vector<Row>& rows, int difficultyGradation,
                                          const std::optional<std::string>& packWord,
                                          RandomHolder::WordsRandomHolder& randomHolder,
                                          const std::vector<std::string>* filteredWords);
  // The pack word on a pack-word path when there is one, else a drawn word, on the row's cells.
  static LevelWord GetLevelWord(const Row& row, float wordsDifficulty,
                                const std::optional<std::string>& packWord, lang::Random& random);
  // A word of that length from the first max(wordsDifficulty, 0.3) of its list (one draw); valid while the
  // word store is not reloaded.
  static const std::string& GetWordForRow(int pointsCount, float wordsDifficulty, lang::Random& random);
  // Some word of the list has this text (ordinal).
  static bool IsWordInList(const std::vector<LevelWord>& levelWords, std::string_view checkWord);
  // The filter is present and holds the word's text (ordinal).
  static bool IsFiltered(const std::vector<std::string>* filtered, const LevelWord& rowWord);
};
