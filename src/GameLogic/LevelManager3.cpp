// The manager that adapts the board side to the player's speed.
#include "GameLogic/LevelManager3.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

#include "Analytics/PlayedLevelsDataManager.h"
#include "core/RCManager.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Picks the board side by weighing the static side against the side served last and the median of
// recent play times. A call is not a plain query: it stores the chosen side and may move the
// countdown and the downgrade state, so asking twice for one level can change the outcome. The
// downgrade step has to run before the growth step, which reads the flag the former may have just
// set.
struct LevelManager3Values {
  float levelDifficultAcceleration = RCManager::GetCachedFloat(RCManager::LM3_DIFFICULT_ACCELERATION);
  int downgradeDimenMaxValue = RCManager::GetCachedInt(RCManager::LM3_DOWNGRADE_DIMEN_MAX_VALUE);
  int downgradeDimenLevelsInterval = RCManager::GetCachedInt(RCManager::LM3_DOWNGRADE_DIMEN_LEVELS_INTERVAL);
  int growingDimenRestrictionLvl = RCManager::GetCachedInt(RCManager::LM3_GROWING_DIMEN_RESTRICTION_LVL);
  int restrictionApplyFromDimen = RCManager::GetCachedInt(RCManager::LM3_RESTRICTION_APPLY_FROM_DIMEN);
  int levelTimeThreshold = RCManager::GetCachedInt(RCManager::LM3_LEVEL_TIME_THRESHOLD);
  int levelTimeDowngradeThreshold = RCManager::GetCachedInt(RCManager::LM3_LEVEL_TIME_DOWNGRADE_THRESHOLD);
};

const LevelManager3Values& Values() {
  return engine::Process::Current().State<LevelManager3Values>();
}

}  // namespace

std::shared_ptr<const LevelDescriptor> LevelManager3::GetLevelDescriptor(std::string_view packId) {
  engine::Settings& store = engine::Settings::Current();
  const int g = PacksDataManager::GetLastAvailableGlobalLevelNumberOfPack(packId);
  const float difficulty = GetLocalDifficulty(g);
  const StaticLevelDescriptor& shape = GetStaticLevelDescriptor(difficulty);
  // With too few records this is 0, which passes for a fast player below whenever the time
  // threshold is positive.
  const int median = MedianLevelTime(g);
  const bool hasLast = store.HasKey(LastDimenKey);
  // Without a stored side the static one stands in, so the min(last, side) steps below leave a
  // first board unchanged.
  const int last = hasLast ? store.GetInt(LastDimenKey) : shape.BoardDimen();
  int side = shape.BoardDimen();

  // The allowance of downgrades is filled only while no side is stored, and the end of this method
  // stores one.
  if (g >= 7 && !hasLast) {
    store.SetInt(DowngradeDimenIsLeftValueKey, DowngradeDimenMaxValue());
  }
  if (!hasLast || store.GetInt(DontGrowKey, 0) == 1) {
    if (median >= LevelTimeDowngradeThreshold() && side > RestrictionApplyFromDimen()) {
      const int left = store.GetInt(DowngradeDimenIsLeftValueKey, 0);
      // The INT_MIN default lets the first downgrade pass the interval check at any level.
      // Afterwards, with an interval of 20 and a downgrade at level 30, the next can come at 50.
      if (left >= 1 && g - DowngradeDimenLevelsInterval() >= store.GetInt(DowngradeLevelKey, INT_MIN)) {
        store.SetInt(DowngradeDimenIsLeftValueKey, left - 1);
        store.SetInt(DowngradeLevelKey, g);
        // No later step clears this flag, so from here on the side is held to at most the last
        // one.
        store.SetInt(DontGrowKey, 1);
        // The cut is measured from the static side and deepens with each downgrade: with a maximum
        // of 2 and a static 8, the first gives 8 + 1 − 2 = 7 and the second 8 + 0 − 2 = 6.
        side = side + (left - 1) - DowngradeDimenMaxValue();
      }
    }
  }

  if (store.GetInt(DontGrowKey, 0) == 1 || g > GrowingDimenRestrictionLvl()) {
    side = std::min(last, side);
  } else if (side > RestrictionApplyFromDimen()) {
    if (median < LevelTimeThreshold()) {
      const int counter = Lm3TimeThresholdLvlsCounter();
      if (counter <= 0) {
        // Growth is one step at a time even if the static side is far ahead: last 6 and static 9
        // give 7. The next five fast calls count 5 down to 0 at that side, and the sixth may grow
        // again.
        side = std::min(last + 1, side);
        store.SetInt(TimeThresholdLvlsCounterKey, GrowthWaitLevels);
      } else {
        side = std::min(last, side);
        store.SetInt(TimeThresholdLvlsCounterKey, counter - 1);
      }
    } else {
      // One slow median restarts the whole wait, discarding any countdown already done.
      store.SetInt(TimeThresholdLvlsCounterKey, GrowthWaitLevels);
      side = std::min(last, side);
    }
  }

  store.SetInt(LastDimenKey, side);
  return std::make_shared<const LevelDescriptor>(side, shape.WordSizeLimits(),
                                                 GetDifficultyGradation(difficulty), GetWordListSeedSalt(g));
}

int LevelManager3::Lm3TimeThresholdLvlsCounter() {
  return engine::Settings::Current().GetInt(TimeThresholdLvlsCounterKey, 0);
}

float LevelManager3::LevelDifficultAcceleration() {
  return Values().levelDifficultAcceleration;
}

int LevelManager3::DowngradeDimenMaxValue() {
  return Values().downgradeDimenMaxValue;
}

int LevelManager3::DowngradeDimenLevelsInterval() {
  return Values().downgradeDimenLevelsInterval;
}

int LevelManager3::GrowingDimenRestrictionLvl() {
  return Values().growingDimenRestrictionLvl;
}

int LevelManager3::RestrictionApplyFromDimen() {
  return Values().restrictionApplyFromDimen;
}

int LevelManager3::LevelTimeThreshold() {
  return Values().levelTimeThreshold;
}

int LevelManager3::LevelTimeDowngradeThreshold() {
  return Values().levelTimeDowngradeThreshold;
}

float LevelManager3::GetLocalDifficulty(int globalLevelIndex) {
  return std::clamp(LevelDifficultAcceleration() * static_cast<float>(globalLevelIndex), 0.0f, 1.0f);
}

int LevelManager3::MedianLevelTime(int globalLevel) {
  const std::vector<const PlayedLevelData*> records =
      PlayedLevelsDataManager::GetPreviousPlayedLevelDatas(globalLevel, PreviousLevelsForMedian);
  if (records.size() < 3) {
    return 0;
  }
  std::vector<int> times;
  times.reserve(records.size());
  for (const PlayedLevelData* record : records) {
    times.push_back(record->levelTime);
  }
  // Sorted from the longest, an even count yields the shorter of the two middle times: 90, 70, 50,
  // 30 gives 50.
  std::stable_sort(times.begin(), times.end(), std::greater<>());
  return times[times.size() / 2];
}
