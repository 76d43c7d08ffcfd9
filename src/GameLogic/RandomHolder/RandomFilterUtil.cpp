// Seed drawing that skips known bad seeds, and the lists of seeds the board and the words never use.
#include "GameLogic/RandomHolder/RandomFilterUtil.h"

#include <algorithm>

namespace RandomHolder {

int32_t RandomFilterUtil::NextNonFilteredSeed(lang::Random& baseRandom, std::span<const int32_t> filter) {
  int32_t seed = baseRandom.Next();
  while (std::find(filter.begin(), filter.end(), seed) != filter.end()) {
    seed = baseRandom.Next();
  }
  return seed;
}

}  // namespace RandomHolder
