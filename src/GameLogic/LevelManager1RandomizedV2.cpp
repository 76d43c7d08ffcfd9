// The randomized manager that also salts each player's words: the same level gets one of five word seeds.
#include "GameLogic/LevelManager1RandomizedV2.h"

int LevelManager1RandomizedV2::GetWordListSeedSalt(int globalLevel) const {
  return UserLevelHash(globalLevel) % 3 * 1000 + 50;
}
