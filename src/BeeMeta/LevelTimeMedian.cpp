// The weighed level-time median over the latest play records.
#include "BeeMeta/LevelTimeMedian.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "Analytics/PlayedLevelsDataManager.h"
#include "BeeMeta/WidthCompensation.h"
#include "shell/pack/PacksDataManager.h"

// Scales each recent level time by its board's width factor and picks the middle one, or returns
// none when there are too few records.
std::optional<float> LevelTimeMedian(std::string_view widthTable) {
  const std::vector<const PlayedLevelData*> records = PlayedLevelsDataManager::GetPreviousPlayedLevelDatas(
      PacksDataManager::LastAvailableGlobalLevelNumber(), 7);
  if (records.size() < 3) {
    return std::nullopt;
  }
  std::vector<float> times;
  for (const PlayedLevelData* record : records) {
    times.push_back(static_cast<float>(record->levelTime) *
                    WidthCompensation::Factor(widthTable, record->levelDescriptor.boardDimen));
  }
  std::sort(times.begin(), times.end(), std::greater<>());
  // With four times 90, 70, 50 and 30 the index is 2 and the result 50, the lower of the two
  // middle values.
  return times[times.size() / 2];
}
