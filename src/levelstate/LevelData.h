// One fill-words level: a square board cut into words, each on its own cells.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Analytics/PlayedLevelAnalyst.h"
#include "engine/JsonFields.h"
#include "levels/LevelWord.h"

class LevelData {
 public:
  LevelData() = default;
  LevelData(int32_t gridDimen, std::vector<LevelWord> words, std::optional<std::string> packWord)
      : gridDimen(gridDimen), words(std::move(words)), packWord(std::move(packWord)) {}
  // A composed level with its statistics collector, which records the level's word count and mean length.
  LevelData(int32_t gridDimen, std::vector<LevelWord> words, std::optional<std::string> packWord,
            PlayedLevelAnalyst analytic)
      : gridDimen(gridDimen),
        words(std::move(words)),
        packWord(std::move(packWord)),
        analytic(std::move(analytic)) {
    std::vector<std::string> texts;
    texts.reserve(this->words.size());
    for (const LevelWord& word : this->words) {
      texts.push_back(word.Word());
    }
    this->analytic.FillLevelDataAnalytic(texts);
  }

  // The board's side: the board has GridDimen() x GridDimen() cells.
  int32_t GridDimen() const { return gridDimen; }
  // The level words in the order they were placed.
  const std::vector<LevelWord>& Words() const { return words; }
  // The word of a pack-word path; absent in every composed level.
  const std::optional<std::string>& PackWord() const { return packWord; }
  // The level's play-statistics collector, owned by the level.
  PlayedLevelAnalyst& Analytic() { return analytic; }
  const PlayedLevelAnalyst& Analytic() const { return analytic; }

  // The side, a blank and the words' log texts joined by ", ".
  std::string ToString() const {
    std::string text = std::to_string(gridDimen) + " ";
    for (std::size_t i = 0; i < words.size(); ++i) {
      text += (i == 0 ? "" : ", ") + words[i].ToString();
    }
    return text;
  }

  // The same side, pack word and words on the same cells; the collectors may differ.
  bool SameBoard(const LevelData& other) const {
    return gridDimen == other.gridDimen && packWord == other.packWord &&
           std::equal(words.begin(), words.end(), other.words.begin(), other.words.end(),
                      [](const LevelWord& a, const LevelWord& b) {
                        return a.WordEquals(b) && a.LettersEquals(&b.Letters());
                      });
  }

  int32_t gridDimen = 0;
  std::vector<LevelWord> words;
  std::optional<std::string> packWord;
  PlayedLevelAnalyst analytic;

  // The collector is stored with the board, so a resumed level goes on counting from its saved statistics.
  static constexpr auto Fields() {
    return std::tuple{
        engine::Field("gridDimen", &LevelData::gridDimen), engine::Field("words", &LevelData::words),
        engine::Field("packWord", &LevelData::packWord), engine::Field("analytic", &LevelData::analytic)};
  }
};
