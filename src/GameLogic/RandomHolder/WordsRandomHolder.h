// One seeded generator per word length for the words fabric, all drawn from one master seed of the pack,
// level, grade and salt, or taken from an explicit descriptor.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "lang/Random.h"
#include "levels/LevelDescriptor.h"

namespace RandomHolder {

class WordsRandomHolder {
 public:
  // master = the explicit descriptor's words seed, else the first unfiltered draw of a generator seeded with
  // seedSalt + hash(packId) + levelNumber + wordsDifficultyGradation (32-bit, wrapping); then one seed per
  // game-word length of the word store, shortest first, each master's next draw. A length's generator is
  // made from its seed when the length is first asked for: a level uses a few of the lengths.
  WordsRandomHolder(std::string_view packId, int32_t levelNumber, int32_t wordsDifficultyGradation,
                    int32_t seedSalt, const LevelDescriptor& descriptor);
  virtual ~WordsRandomHolder() = default;

  // The generator of that length, whose draws continue across calls; std::out_of_range for a length the
  // word store had no game words of. Valid as long as the holder.
  virtual lang::Random& GetRandomForWordLength(int32_t length);
  // The master seed the table was drawn from.
  int32_t Seed() const { return seed_; }

 protected:
  // No table (for holders that make their generators otherwise).
  WordsRandomHolder() = default;

 private:
  int32_t seed_ = 0;
  int32_t minLength_ = 0;
  std::vector<int32_t> lengthSeeds_;
  std::vector<std::optional<lang::Random>> _wordLengthRandomDictionary;
};

// Fresh, unpredictable generators for the daily and calendar words: every call gives a new one.
class RandomWordsRandomHolder : public WordsRandomHolder {
 public:
  RandomWordsRandomHolder() = default;

  // A new generator with a fresh seed, whatever the length; valid until the next call.
  lang::Random& GetRandomForWordLength(int32_t length) override;

 private:
  lang::Random current_;
};

}  // namespace RandomHolder
