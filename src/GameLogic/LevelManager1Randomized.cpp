// The first family with a board side shaken per player.
#include "GameLogic/LevelManager1Randomized.h"

#include <algorithm>

#include "core/QV/DataManager.h"
#include "lang/NumberText.h"
#include "lang/Random.h"
#include "lang/StringHash.h"
#include "shell/pack/PacksDataManager.h"

// Builds a pack's next level from the static row for its difficulty, moving only the board side by
// a draw seeded from the user and the level. Word limits and grade still follow the difficulty,
// and the salt comes from a virtual call that a subclass can replace.
std::shared_ptr<const LevelDescriptor> LevelManager1Randomized::GetLevelDescriptor(std::string_view packId) {
  const int globalLevel = PacksDataManager::GetLastAvailableGlobalLevelNumberOfPack(packId);
  const float difficulty = GetLocalDifficulty(globalLevel);
  const StaticLevelDescriptor& shape = GetStaticLevelDescriptor(difficulty);
  lang::Random random(UserLevelHash(globalLevel));
  int side = shape.BoardDimen();
  if (side <= 5) {
    // The upper bound is exclusive, so a 5 becomes 4, 5 or 6.
    side += random.Next(-1, 2);
  } else if (side == 6) {
    side += random.Next(-1, 3);
  } else {
    side += random.Next(-2, 3);
  }
  // A static 3 drawn down to 2 returns to 3, and a 9 drawn up to 11 is cut to 9.
  return std::make_shared<const LevelDescriptor>(std::clamp(side, 3, 9), shape.WordSizeLimits(),
                                                 GetDifficultyGradation(difficulty),
                                                 GetWordListSeedSalt(globalLevel));
}

int LevelManager1Randomized::UserLevelHash(int globalLevel) {
  return lang::StringHash::Of(QV::DataManager::UserID() + "_" + lang::NumberText::ToString(globalLevel));
}
