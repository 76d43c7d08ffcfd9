// The play record of one completed level: how long it took, which words were accepted or refused, which
// level manager made it and with which parameters. Stored per local level id and read back by level
// generation and the timed events.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Analytics/AnalyticParameters.h"
#include "engine/JsonFields.h"
#include "levels/LevelDescriptor.h"

class PlayedLevelData {
 public:
  PlayedLevelData() = default;
  // A record of a play just begun: the counters 0.
  PlayedLevelData(std::string packId, int levelNumber, int globalLevel, std::optional<std::string> packWord,
                  std::string gameId, int tries, std::string levelManagerId,
                  ::LevelDescriptor levelDescriptor);

  // "{0}_{1}": the pack id and the 0-based level number in plain decimal ("p3_5").
  static std::string GetLocalLevelId(std::string_view packId, int levelNumber);
  std::string LocalLevelId() const { return GetLocalLevelId(packId, levelNumber); }

  // The 22 parameters of the level-complete event.
  AnalyticParameters AnalyticParam() const;
  // The 5 parameters every in-level event starts with; a new map the caller may extend.
  AnalyticParameters AnalyticEventParam() const;

  std::string packId;              // empty for the tutorial level made without a pack
  int acceptedWordsInputTime = 0;  // seconds
  int acceptedWordsCount = 0;
  std::string gameId;  // 32 hex digits, or "daily_game", "calendar_game", "tutorial_game"
  float avgWordLength = 0;
  int levelTime = 0;  // seconds
  int maxMistakeStrike = 0;
  int alreadyFilledAcceptedWords = 0;
  int levelWordsInputTime = 0;  // seconds
  int mistakesAmount = 0;
  int wordCount = 0;
  bool isWasActionTimeReset = false;
  std::vector<std::string> levelWords;
  int globalLevel = 0;
  int levelNumber = 0;
  int tries = 0;
  ::LevelDescriptor levelDescriptor;
  std::string levelManagerId;
  // Unset in a fresh record (level generation sets none); stored as the empty text, so set once read back.
  std::optional<std::string> packWord;

  friend bool operator==(const PlayedLevelData&, const PlayedLevelData&) = default;

  // The stored member order; texts stored earlier must keep reading back.
  static constexpr auto Fields() {
    using R = PlayedLevelData;
    return std::tuple{engine::Field("packId", &R::packId),
                      engine::Field("acceptedWordsInputTime", &R::acceptedWordsInputTime),
                      engine::Field("acceptedWordsCount", &R::acceptedWordsCount),
                      engine::Field("gameId", &R::gameId),
                      engine::Field("avgWordLength", &R::avgWordLength),
                      engine::Field("levelTime", &R::levelTime),
                      engine::Field("maxMistakeStrike", &R::maxMistakeStrike),
                      engine::Field("alreadyFilledAcceptedWords", &R::alreadyFilledAcceptedWords),
                      engine::Field("levelWordsInputTime", &R::levelWordsInputTime),
                      engine::Field("mistakesAmount", &R::mistakesAmount),
                      engine::Field("wordCount", &R::wordCount),
                      engine::Field("isWasActionTimeReset", &R::isWasActionTimeReset),
                      engine::Field("levelWords", &R::levelWords),
                      engine::Field("globalLevel", &R::globalLevel),
                      engine::Field("levelNumber", &R::levelNumber),
                      engine::Field("tries", &R::tries),
                      engine::Field("levelDescriptor", &R::levelDescriptor),
                      engine::Field("levelManagerId", &R::levelManagerId),
                      engine::Field("packWord", &R::packWord, engine::FieldAbsent::AsEmpty)};
  }
};
