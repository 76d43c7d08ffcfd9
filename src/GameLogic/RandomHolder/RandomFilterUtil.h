// Seed drawing that skips known bad seeds, and the lists of seeds the board and the words never use.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "lang/Random.h"

namespace RandomHolder {

struct GridTemplateRandomFilter {
  static constexpr std::array<int32_t, 1> Filter{1052629000};
};

struct WordsRandomFilter {
  static constexpr std::array<int32_t, 7> Filter{1991356450, 869456631,  1895040459, 1954527962,
                                                 1726840937, 1919472919, 797573100};
};

class RandomFilterUtil {
 public:
  // The next non-negative draw of baseRandom (below 2147483647) that is not in filter.
  static int32_t NextNonFilteredSeed(lang::Random& baseRandom, std::span<const int32_t> filter);
};

}  // namespace RandomHolder
