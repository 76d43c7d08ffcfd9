// One seeded generator per word length for the words fabric.
#include "GameLogic/RandomHolder/WordsRandomHolder.h"

#include <stdexcept>
#include <string>

#include "FileParser/WordsDataManager.h"
#include "GameLogic/RandomHolder/RandomFilterUtil.h"
#include "lang/StringHash.h"

namespace RandomHolder {
namespace {

// Derives the generators that choose a level's words. WordsSeed yields a master seed, the
// constructor turns it into a table of seeds by word length, and GetRandomForWordLength builds a
// generator from its table entry on first use and returns that same one afterwards.
// RandomWordsRandomHolder bypasses the table and replaces its single generator on each call.
int32_t WordsSeed(std::string_view packId, int32_t levelNumber, int32_t wordsDifficultyGradation,
                  int32_t seedSalt, const LevelDescriptor& descriptor) {
  if (const auto* pinned = dynamic_cast<const ExplicitLevelDescriptor*>(&descriptor)) {
    return pinned->WordsSeed();
  }
  const uint32_t sum = static_cast<uint32_t>(seedSalt) + static_cast<uint32_t>(lang::StringHash::Of(packId)) +
                       static_cast<uint32_t>(levelNumber) + static_cast<uint32_t>(wordsDifficultyGradation);
  lang::Random base(static_cast<int32_t>(sum));
  return RandomFilterUtil::NextNonFilteredSeed(base, WordsRandomFilter::Filter);
}

}  // namespace

WordsRandomHolder::WordsRandomHolder(std::string_view packId, int32_t levelNumber,
                                     int32_t wordsDifficultyGradation, int32_t seedSalt,
                                     const LevelDescriptor& descriptor)
    : seed_(WordsSeed(packId, levelNumber, wordsDifficultyGradation, seedSalt, descriptor)) {
  lang::Random master(seed_);
  const WordsDataManager& store = WordsDataManager::Instance();
  minLength_ = store.GetMinWordSize();
  // The seeds are drawn up front in length order, so a length's seed does not depend on which
  // lengths are asked for first. With a shortest length of 3, length 5 gets the third draw, at
  // index 2.
  for (int32_t length = minLength_; length <= store.GetMaxWordSize(); ++length) {
    lengthSeeds_.push_back(master.Next());
  }
  // The table keeps this size, so a later reallocation cannot invalidate the references handed
  // out.
  _wordLengthRandomDictionary.resize(lengthSeeds_.size());
}

lang::Random& WordsRandomHolder::GetRandomForWordLength(int32_t length) {
  const int64_t at = int64_t{length} - minLength_;
  if (at < 0 || at >= static_cast<int64_t>(lengthSeeds_.size())) {
    throw std::out_of_range("No words generator for length " + std::to_string(length));
  }
  std::optional<lang::Random>& random = _wordLengthRandomDictionary[static_cast<std::size_t>(at)];
  if (!random) {
    random.emplace(lengthSeeds_[static_cast<std::size_t>(at)]);
  }
  return *random;
}

lang::Random& RandomWordsRandomHolder::GetRandomForWordLength(int32_t /*length*/) {
  // Overwrites the object that earlier calls returned, so a reference kept from before sees the
  // new generator.
  current_ = lang::Random();
  return current_;
}

}  // namespace RandomHolder
