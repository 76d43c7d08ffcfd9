// The statistics collector of one level: counts every entered word and the time between entries, sends the
// in-level events, and when the level is solved builds, sends and stores the level's play record. Saved with
// the level in progress and continued from its saved counters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Analytics/PlayedLevelData.h"
#include "engine/JsonFields.h"
#include "levels/LevelDescriptor.h"

class PlayedLevelAnalyst {
 public:
  static constexpr int IgnoreLevelTimeAfterSeconds = 180;
  static constexpr int ActionTimeInsteadIgnoredSeconds = 30;
  static constexpr std::string_view DidntBuildErrorText = "Analytic data didn't build";

  // An empty collector, the form a restore reads the saved members into.
  PlayedLevelAnalyst() = default;
  // Starts a play: a new game id, tries from the stored record of the level (0 without one), the clock now.
  PlayedLevelAnalyst(std::string packId, int levelNumber, int globalLevel, std::string levelManagerId,
                     std::optional<std::string> packWord, ::LevelDescriptor descriptor,
                     std::vector<std::string> levelWords);

  // Called by the level record: its word count and mean word length in UTF-16 units (0 without words).
  void FillLevelDataAnalytic(const std::vector<std::string>& words);

  // One per word the grid tests; each runs the action clock.
  void InputAcceptedWord(std::string_view word);
  void InputAlreadyFilledAcceptedWord(std::string_view word);
  void InputMistake(std::string_view word);
  void InputLevelWord(std::string_view word);
  void InputLevelWordWrongPosition(std::string_view word);
  // A hint was used: an event, no counter and no clock.
  void LetterBonusUsed();
  void WordBonusUsed();

  // Copies the counters into the record and marks it built.
  void Build();
  // A record for a level solved without play, every word found in `levelTime` seconds.
  void FakeBuild(int levelTime);
  // The level-complete event and its milestones; a non-fatal report when not built.
  void Send();
  // Stores the record unless its local id already has one; a non-fatal report when not built.
  void Save();

  int LevelWordsCount() const { return static_cast<int>(levelWords.size()); }
  // The built flag, which the circle game's saved level keeps beside the saved members.
  bool IsDataBuilt() const { return _isDataBuilt; }
  void RestoreDataBuilt(bool built) { _isDataBuilt = built; }
  // Valid as long as the collector.
  const PlayedLevelData& GetGameData() const { return gameData; }

  // The saved members, in saved order; the built flag is not saved.
  static constexpr auto Fields() {
    using A = PlayedLevelAnalyst;
    return std::tuple{engine::Field("acceptedWordsCount", &A::acceptedWordsCount),
                      engine::Field("acceptedWordsInputTime", &A::acceptedWordsInputTime),
                      engine::Field("alreadyFilledAcceptedWords", &A::alreadyFilledAcceptedWords),
                      engine::Field("currentMistakeStrike", &A::currentMistakeStrike),
                      engine::Field("gameData", &A::gameData),
                      engine::Field("isWasActionTimeReset", &A::isWasActionTimeReset),
                      engine::Field("lastActionTime", &A::lastActionTime),
                      engine::Field("levelTime", &A::levelTime),
                      engine::Field("levelWordInWrongPosition", &A::levelWordInWrongPosition),
                      engine::Field("levelWordsInputTime", &A::levelWordsInputTime),
                      engine::Field("maxMistakeStrike", &A::maxMistakeStrike),
                      engine::Field("mistakesAmount", &A::mistakesAmount),
                      engine::Field("levelWords", &A::levelWords)};
  }

 protected:
  PlayedLevelData gameData;

 private:
  // Whole seconds since the last action, counted into the level time.
  int OnAction();
  // The accepted-word step: the clock, the streak ended, the word counted; the increment.
  int AcceptWord();
  bool ReportIfNotBuilt() const;

  bool _isDataBuilt = false;
  int acceptedWordsCount = 0;
  int acceptedWordsInputTime = 0;
  int alreadyFilledAcceptedWords = 0;
  int currentMistakeStrike = 0;
  bool isWasActionTimeReset = false;
  int64_t lastActionTime = 0;  // tick count, milliseconds
  int levelTime = 0;
  std::vector<std::string> levelWordInWrongPosition;
  int levelWordsInputTime = 0;
  int maxMistakeStrike = 0;
  int mistakesAmount = 0;
  std::vector<std::string> levelWords;
};
