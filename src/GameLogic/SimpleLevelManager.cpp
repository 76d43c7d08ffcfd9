// The composer's fallback manager: a fixed 5 × 5 board with words of 3 to 9 letters.
#include "GameLogic/SimpleLevelManager.h"

#include <algorithm>

#include "shell/pack/PacksDataManager.h"

// Reduces a pack to its next global level number and builds the descriptor from that number alone,
// so both entry points agree on a level.
std::shared_ptr<const LevelDescriptor> SimpleLevelManager::GetLevelDescriptor(std::string_view packId) {
  return GetLevelDescriptorAhead(PacksDataManager::GetLastAvailableGlobalLevelNumberOfPack(packId));
}

std::shared_ptr<const LevelDescriptor> SimpleLevelManager::GetLevelDescriptorAhead(int globalLevel) {
  // Level 100 gives 0.24; from level 417 on the product exceeds 1 and is held there.
  const float difficulty =
      std::clamp(LevelDifficultAcceleration * static_cast<float>(globalLevel), 0.0f, 1.0f);
  return std::make_shared<const LevelDescriptor>(
      DefaultBoardDimen, WordSizeLimits(DefaultMinWordSize, DefaultMaxWordSize),
      GetDifficultyGradation(difficulty), GetWordListSeedSalt(globalLevel));
}
