// The circle-crossword level in progress: the words submitted so far, each level word's cells, the circle's
// letters and the level's statistics collector. Saved as JSON whose members keep their order.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Analytics/PlayedLevelAnalyst.h"
#include "Crossword/LetterOnBoard.h"

// Level words to their cells, in the order the words were added. A crossing cell is one object in the
// entry of the word that placed it first and its clone in the other's.
using LevelWordCells = std::vector<std::pair<std::string, std::vector<std::shared_ptr<LetterOnBoard>>>>;

class CrosswordLevelData {
 public:
  // Has the collector take the level's word count and average word length.
  CrosswordLevelData(std::vector<std::string> usedWords, LevelWordCells levelWords, std::string circleLetters,
                     PlayedLevelAnalyst analyst);

  // The level words already submitted.
  int CompletedWordsCount() const;
  PlayedLevelAnalyst& Analytic() { return analytic; }
  const PlayedLevelAnalyst& Analytic() const { return analytic; }

  // The saved form: "UsedWords", "LevelWords", "CircleLetters", "analytic" (its built flag first).
  nlohmann::ordered_json ToJson() const;
  // The record of a saved form, as stored (the collector's counts are not recomputed); none for null.
  // std::invalid_argument, naming the member, when a member has the wrong form.
  static std::optional<CrosswordLevelData> FromJson(const nlohmann::ordered_json& json);

  std::vector<std::string> UsedWords;
  LevelWordCells LevelWords;
  std::string CircleLetters;

 private:
  CrosswordLevelData() = default;

  PlayedLevelAnalyst analytic;
};
