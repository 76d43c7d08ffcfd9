// The fixed manager of the daily game: a 10 × 10 board of long words at a middle grade.
#include "GameLogic/DailyGameLevelManager.h"

#include <algorithm>

#include "FileParser/WordsDataManager.h"

std::shared_ptr<const LevelDescriptor> DailyGameLevelManager::GetLevelDescriptor(
    std::string_view /*packId*/) {
  const int longest = std::min(DAILY_GAME_WORD_MAX, WordsDataManager::Instance().GetMaxWordSize());
  return std::make_shared<const LevelDescriptor>(DAILY_GAME_WIDTH,
                                                 WordSizeLimits(DAILY_GAME_WORD_MIN, longest),
                                                 GetDifficultyGradation(DAILY_GAME_WORD_DIFFICULTY), 0);
}
