// One hidden word of a level: its text and its letters in path order, each on its cell.
#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/JsonFields.h"
#include "lang/Utf.h"
#include "levels/Letter.h"
#include "levels/LetterPosition.h"
#include "levels/PositionEqualityComparer.h"

class LevelWord {
 public:
  LevelWord() = default;
  // Pairs character i of `word` (UTF-16 units) with positions[i]; std::invalid_argument, building nothing,
  // when the counts differ.
  LevelWord(std::string word, std::span<const LetterPosition> positions) : word(std::move(word)) {
    InitLettersArray(positions);
  }

  const std::string& Word() const { return word; }
  const std::vector<Letter>& Letters() const { return letters; }

  // True when `otherLetters` has as many letters and one on each cell of this word, in any order and with
  // any characters; false for nullptr.
  bool IsSamePositionsSet(const std::vector<Letter>* otherLetters) const {
    if (otherLetters == nullptr || otherLetters->size() != letters.size()) {
      return false;
    }
    PositionEqualityComparer comparer;
    return std::all_of(letters.begin(), letters.end(), [&](const Letter& own) {
      return std::any_of(otherLetters->begin(), otherLetters->end(),
                         [&](const Letter& other) { return comparer.Equals(own, other); });
    });
  }

  // True when both lists hold, index by index, the same character on the same cell; false for nullptr and
  // for two empty lists.
  bool LettersEquals(const std::vector<Letter>* otherLetters) const {
    if (otherLetters == nullptr || otherLetters->size() != letters.size() || letters.empty()) {
      return false;
    }
    return std::equal(
        letters.begin(), letters.end(), otherLetters->begin(), [](const Letter& a, const Letter& b) {
          return a._char == b._char && a.position.x == b.position.x && a.position.y == b.position.y;
        });
  }

  // Ordinal equality of the texts.
  bool WordEquals(const LevelWord& other) const { return word == other.word; }
  bool WordEquals(std::string_view other) const { return word == other; }

  // The word, a blank and its letters joined by ", ", for logs.
  std::string ToString() const {
    std::string text = word + " ";
    for (std::size_t i = 0; i < letters.size(); ++i) {
      text += (i == 0 ? "" : ", ") + letters[i].ToString();
    }
    return text;
  }

  std::string word;
  std::vector<Letter> letters;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("word", &LevelWord::word), engine::Field("letters", &LevelWord::letters)};
  }

 private:
  void InitLettersArray(std::span<const LetterPosition> positions) {
    std::u16string units = lang::Utf::ToUtf16(word);
    if (units.size() != positions.size()) {
      throw std::invalid_argument("word: >" + word +
                                  "< positions.Count: " + std::to_string(positions.size()));
    }
    letters.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
      letters.emplace_back(units[i], positions[i]);
    }
  }
};
