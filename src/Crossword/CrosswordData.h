// A candidate layout: its words in placement order. Its hash is the shape hash that the banned and recent
// shape lists hold, so it must stay exactly as it is.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Crossword/CrossWordWord.h"

class CrosswordData {
 public:
  CrosswordData() = default;
  CrosswordData(std::vector<std::shared_ptr<CrossWordWord>> words,
                std::optional<std::vector<char16_t>> crosswordLetters)
      : words(std::move(words)), crosswordLetters(std::move(crosswordLetters)) {}

  int32_t GetHashCode() const;

  std::vector<std::shared_ptr<CrossWordWord>> words;
  // The builder always leaves it absent.
  std::optional<std::vector<char16_t>> crosswordLetters;
};
