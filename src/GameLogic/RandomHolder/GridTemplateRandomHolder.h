// The seeded generator that drives the board generator for one level: seeded from the pack, the global level
// and the board shape, or taken from an explicit descriptor.
#pragma once

#include <cstdint>
#include <string_view>

#include "lang/Random.h"
#include "levels/LevelDescriptor.h"

namespace RandomHolder {

class GridTemplateRandomHolder {
 public:
  static constexpr int32_t SeedSalt = 8011988;

  // The explicit descriptor's grid seed as it is; otherwise the first unfiltered draw of a generator seeded
  // with hash(packId) + levelNumber + side + min + max + SeedSalt (32-bit, wrapping).
  GridTemplateRandomHolder(std::string_view packId, int32_t levelNumber, const LevelDescriptor& descriptor);

  // The seed NonFilterRandom started from.
  int32_t Seed() const { return seed_; }
  // The board generator's generator; valid as long as the holder.
  lang::Random& NonFilterRandom() { return nonFilterRandom_; }

 private:
  int32_t seed_;
  lang::Random nonFilterRandom_;
};

}  // namespace RandomHolder
