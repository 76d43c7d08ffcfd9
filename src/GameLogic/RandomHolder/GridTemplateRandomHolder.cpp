// The seeded generator that drives the board generator for one level.
#include "GameLogic/RandomHolder/GridTemplateRandomHolder.h"

#include "GameLogic/RandomHolder/RandomFilterUtil.h"
#include "lang/StringHash.h"

namespace RandomHolder {
namespace {

// Settles the one seed a level's board is drawn from and starts the generator on it. BoardSeed
// either takes a pinned seed, unfiltered, or mixes pack, level and board shape, and the
// constructor hands the result to both members.
int32_t BoardSeed(std::string_view packId, int32_t levelNumber, const LevelDescriptor& descriptor) {
  if (const auto* pinned = dynamic_cast<const ExplicitLevelDescriptor*>(&descriptor)) {
    return pinned->GridTemplateSeed();
  }
  // Summed as uint32_t so that overflow wraps; the same sum in int32_t would be undefined
  // behaviour.
  const uint32_t sum = static_cast<uint32_t>(lang::StringHash::Of(packId)) +
                       static_cast<uint32_t>(levelNumber) + static_cast<uint32_t>(descriptor.BoardDimen()) +
                       static_cast<uint32_t>(descriptor.WordSizeLimits().MinWordSize()) +
                       static_cast<uint32_t>(descriptor.WordSizeLimits().MaxWordSize()) +
                       static_cast<uint32_t>(GridTemplateRandomHolder::SeedSalt);
  lang::Random base(static_cast<int32_t>(sum));
  return RandomFilterUtil::NextNonFilteredSeed(base, GridTemplateRandomFilter::Filter);
}

}  // namespace

// seed_ is declared before nonFilterRandom_ and so is initialised first, which the generator
// relies on.
GridTemplateRandomHolder::GridTemplateRandomHolder(std::string_view packId, int32_t levelNumber,
                                                   const LevelDescriptor& descriptor)
    : seed_(BoardSeed(packId, levelNumber, descriptor)), nonFilterRandom_(seed_) {}

}  // namespace RandomHolder
