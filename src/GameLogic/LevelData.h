// One fill-words level: a square board cut into words, each on its own cells.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "GameLogic/LevelWord.h"
#include "engine/JsonFields.h"

class LevelData {
 public:
  LevelData() = default;
  LevelData(int32_t gridDimen, std::vector<LevelWord> words, std::optional<std::string> packWord)
      : gridDimen(gridDimen), words(std::move(words)), packWord(std::move(packWord)) {}

  // The board's side: the board has GridDimen() x GridDimen() cells.
  int32_t GridDimen() const { return gridDimen; }
  // The level words in the order they were placed.
  const std::vector<LevelWord>& Words() const { return words; }
  // The word of a pack-word path; absent in every composed level.
  const std::optional<std::string>& PackWord() const { return packWord; }

  // The side, a blank and the words' log texts joined by ", ".
  std::string ToString() const {
    std::string text = std::to_string(gridDimen) + " ";
    for (std::size_t i = 0; i < words.size(); ++i) {
      text += (i == 0 ? "" : ", ") + words[i].ToString();
    }
    return text;
  }

  int32_t gridDimen = 0;
  std::vector<LevelWord> words;
  std::optional<std::string> packWord;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("gridDimen", &LevelData::gridDimen),
                      engine::Field("words", &LevelData::words),
                      engine::Field("packWord", &LevelData::packWord)};
  }
};
