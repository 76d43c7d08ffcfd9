// What kind of level to generate: board side, word length limits, word difficulty grade and word seed salt.
// Header-only records: the play statistics below this library keep a descriptor without linking it.
#pragma once

#include <string>
#include <tuple>

#include "engine/JsonFields.h"
#include "levels/WordSizeLimits.h"

// A board shape: side and word length limits.
class StaticLevelDescriptor {
 public:
  StaticLevelDescriptor() = default;
  StaticLevelDescriptor(int boardDimen, WordSizeLimits wordSizeLimits)
      : boardDimen(boardDimen), wordSizeLimits(wordSizeLimits) {}

  int BoardDimen() const { return boardDimen; }
  const ::WordSizeLimits& WordSizeLimits() const { return wordSizeLimits; }

  friend bool operator==(const StaticLevelDescriptor&, const StaticLevelDescriptor&) = default;

  int boardDimen = 0;
  ::WordSizeLimits wordSizeLimits;
};

class LevelDescriptor : public StaticLevelDescriptor {
 public:
  LevelDescriptor() = default;
  LevelDescriptor(int boardDimen, ::WordSizeLimits wordSizeLimits, int difficultyGradation,
                  int wordListSeedSalt)
      : StaticLevelDescriptor(boardDimen, wordSizeLimits),
        difficultyGradation(difficultyGradation),
        wordListSeedSalt(wordListSeedSalt) {}
  LevelDescriptor(const StaticLevelDescriptor& descriptor, int difficultyGradation, int wordListSeedSalt)
      : StaticLevelDescriptor(descriptor),
        difficultyGradation(difficultyGradation),
        wordListSeedSalt(wordListSeedSalt) {}
  virtual ~LevelDescriptor() = default;

  int DifficultyGradation() const { return difficultyGradation; }
  int WordListSeedSalt() const { return wordListSeedSalt; }
  // "BoardDimen 5 | WordSizeLimints Min 3 Max 5 | DifficultyGradation 2", as logs and failure reports show
  // it.
  std::string ToString() const {
    return "BoardDimen " + std::to_string(boardDimen) + " | WordSizeLimints " + wordSizeLimits.ToString() +
           " | DifficultyGradation " + std::to_string(difficultyGradation);
  }

  friend bool operator==(const LevelDescriptor&, const LevelDescriptor&) = default;

  int difficultyGradation = 0;
  int wordListSeedSalt = 0;

  // Stored under its declared kind: an explicit descriptor's own fields are not written.
  static constexpr auto Fields() {
    return std::tuple{engine::Field("boardDimen", &LevelDescriptor::boardDimen),
                      engine::Field("wordSizeLimits", &LevelDescriptor::wordSizeLimits),
                      engine::Field("difficultyGradation", &LevelDescriptor::difficultyGradation),
                      engine::Field("wordListSeedSalt", &LevelDescriptor::wordListSeedSalt)};
  }
};

// A descriptor pinned by explicit level data: the board and the words take their seeds from it directly, and
// it may reserve a pack-word path. Only its LevelDescriptor part is stored.
class ExplicitLevelDescriptor : public LevelDescriptor {
 public:
  ExplicitLevelDescriptor(int gridTemplateSeed, int wordsSeed, int boardDimen,
                          ::WordSizeLimits wordSizeLimits, int packWordLength, int difficultyGradation,
                          int wordListSeedSalt)
      : LevelDescriptor(boardDimen, wordSizeLimits, difficultyGradation, wordListSeedSalt),
        gridTemplateSeed(gridTemplateSeed),
        wordsSeed(wordsSeed),
        packWordLength(packWordLength) {}
  // The shape of `descriptor` with both seeds and the pack-word length 0.
  ExplicitLevelDescriptor(const StaticLevelDescriptor& descriptor, int difficultyGradation,
                          int wordListSeedSalt)
      : LevelDescriptor(descriptor, difficultyGradation, wordListSeedSalt) {}

  // The board generator's seed, used without filtering.
  int GridTemplateSeed() const { return gridTemplateSeed; }
  // The words' master seed, used without filtering.
  int WordsSeed() const { return wordsSeed; }
  // The length of the pack-word path to reserve; 0 for none.
  int PackPackWordLength() const { return packWordLength; }

  int gridTemplateSeed = 0;
  int wordsSeed = 0;
  int packWordLength = 0;
};
