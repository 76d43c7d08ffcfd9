// Lays a circle-crossword level's words out as a small crossword: a fixed number of attempts seeded from the
// word list, so a level always gets the same layout, each growing a crossword from a longest word and placing
// the words that cross nothing beside it; the smallest, squarest layout wins, and banned shapes and the
// shapes of the last 30 levels are refused.
#pragma once

#include <cfloat>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Crossword/CrossWordWord.h"
#include "Crossword/CrosswordData.h"
#include "Crossword/CrosswordLevelData.h"
#include "Crossword/WordParameter.h"
#include "Crossword/WordsByLength.h"
#include "engine/Component.h"
#include "engine/Task.h"
#include "lang/Random.h"

class CrosswordBuilder : public engine::Component {
 public:
  static constexpr int DO_NOT_REPEAT_CROSSWORD_SHAPE_LEVELS_COUNT = 30;
  static constexpr int TARGET_CROSSING_COUNT = 2;
  static constexpr float WORDS_OUT_MULTIPLIER = 1.4f;
  static constexpr float DESIRABLE_CROSSWORD_ASPECT = 1.01f;
  static constexpr std::string_view kLastGeneratedCrosswordHashesKey = "LastGeneratedCrosswordHashes";
  // The level manager id the level's statistics name.
  static constexpr std::string_view kLevelManagerId = "crossword";

  // Where a separate word looks for a free run: down columns or along rows.
  enum class RunMode { Column, Row };

  // The builder that started last; nothing reads it.
  static CrosswordBuilder* Instance();

  // Lays out the next level (the calendar date's for a calendar game) with `iterationsCount` attempts and
  // gives its record, already complete.
  engine::Task<CrosswordLevelData> StartCrosswordGenerationIterations(int iterationsCount, std::string packId,
                                                                      bool isCalendarGame, bool useCrossing,
                                                                      bool useLength, bool hasExtraWord);
  // The record of a level given by its number, as the run above makes it.
  CrosswordLevelData GenerateLevel(int level, int iterationsCount, const std::string& packId,
                                   bool isCalendarGame, bool useCrossing, bool useLength, bool hasExtraWord);
  // The best layout of the words, seeded with `randomSeed`; the hash of the chosen shape joins the recent
  // ones. With no layout the attempts run again without the recent shapes, then also without the banned
  // ones. std::invalid_argument for words of which none has 3 letters, or an empty word.
  CrosswordData GenerateLayout(const std::vector<std::u16string>& words, int32_t randomSeed,
                               int iterationsCount, bool useCrossing, bool useLength);

  // The level's words and the seed the word list gives; with hasExtraWord and more than 3 words one word is
  // taken out as the extra word.
  static std::vector<std::string> GetTargetWords(int level, bool isCalendarGame, bool hasExtraWord,
                                                 int32_t& randomSeed);
  static std::string GetTargetLetters(int level, bool isCalendarGame);
  // The string hash of the words joined with ",".
  static int32_t WordsSeed(const std::vector<std::string>& words);

  const std::vector<int32_t>& CrosswordExceptionsList();
  const std::vector<int32_t>& LastGeneratedCrosswordHashes();
  // Keeps the last 30 and stores them.
  void SaveLastGeneratedCrosswordHashes(std::vector<int32_t> hashes);
  // Decimal integers separated by ","; a piece that does not parse counts 0 (one warning for the text).
  static std::vector<int32_t> ParseHashes(std::string_view text, std::string_view listName);

  // True when each letter of newWord can take a letter of firstWord of its own.
  static bool CheckWordLetters(std::u16string_view newWord, std::u16string_view firstWord);

  // The steps of an attempt, in the order they run.
  std::optional<CrosswordData> BuildCrossword(WordsByLength& words);
  std::shared_ptr<CrossWordWord> FindWordByParameter(const std::optional<WordParameter>& parameter,
                                                     WordDirection direction, WordsByLength& words);
  void PrepareWord(const std::shared_ptr<CrossWordWord>& word);
  void ProcessWord(const CrossWordWord& word, WordsByLength& words);
  std::optional<WordParameter> GetParameter(const LetterOnBoard& cell, WordDirection direction) const;
  // The word to hang on the parameter's cell and the index b of that cell within it.
  std::optional<std::u16string> GetTargetWord(WordsByLength& words, const WordParameter& parameter, int& b);
  std::vector<std::shared_ptr<LetterOnBoard>> GetWordLetters(std::u16string_view word, CellPosition first,
                                                             WordDirection direction);
  std::shared_ptr<LetterOnBoard> SetLetterOnBoard(char16_t letter, CellPosition position);
  void PlaceOutsideWords(WordsByLength* words, const std::u16string& extraWord);
  bool GetOutsideCrosswordCrosswordWord(std::u16string_view word, std::pair<int, int> range, RunMode mode,
                                        std::shared_ptr<CrossWordWord>& placed);
  static float EvaluateCrosswordQuality(int width, int height, int leftOut);
  void RebuildWordsToCenter();
  static WordsByLength GetWordsFromList(const std::vector<std::u16string>& words);

  // The working state, for tests.
  const std::unordered_map<CellPosition, std::shared_ptr<LetterOnBoard>>& Grid() const {
    return _crossWordNetStack;
  }
  std::unordered_map<CellPosition, std::shared_ptr<LetterOnBoard>>& Grid() { return _crossWordNetStack; }
  const std::vector<std::shared_ptr<CrossWordWord>>& Words() const { return _words; }
  // (minimum x, maximum x) and (maximum y, minimum y).
  std::pair<int, int>& IntervalX() { return _intervalX; }
  std::pair<int, int>& IntervalY() { return _intervalY; }
  int& MaxWordLength() { return _maxWordLength; }
  lang::Random& Random() { return _random; }
  void SetUseCrossing(bool useCrossing) { _useCrossing = useCrossing; }
  void SetUseLength(bool useLength) { _useLength = useLength; }
  int Iteration() const { return _iteration; }
  int Width() const { return _intervalX.second - _intervalX.first + 1; }
  int Height() const { return _intervalY.first - _intervalY.second + 1; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Runs the attempts; false when none gave a layout.
  bool RunAttempts(const WordsByLength& lengths, int32_t randomSeed, int iterationsCount);
  bool Occupied(CellPosition position) const { return _crossWordNetStack.contains(position); }
  bool Blocked(CellPosition position) const;
  bool Refused(int32_t hash);

  int32_t _maxWordLength = 0;
  float _minValue = FLT_MAX;
  std::pair<int, int> _intervalX;
  std::pair<int, int> _intervalY;
  bool _useCrossing = false;
  bool _useLength = false;
  std::unordered_map<CellPosition, std::shared_ptr<LetterOnBoard>> _crossWordNetStack;
  std::vector<std::shared_ptr<CrossWordWord>> _words;
  lang::Random _random{0};
  std::optional<CrosswordData> _bestWords;
  std::optional<std::vector<int32_t>> _crosswordExceptionsList;
  std::optional<std::vector<int32_t>> _lastGeneratedCrosswordHashes;
  int _iteration = 0;
  // Which shape lists refuse a layout: both, until a run finds nothing and lets them go in turn.
  bool _refuseRecent = true;
  bool _refuseBanned = true;
};
