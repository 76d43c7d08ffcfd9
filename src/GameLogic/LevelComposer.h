// The one entry through which the game obtains a fill-words level: picks the level manager named by remote
// configuration, has the board generator cut the board and the words fabric fill it, both from seeds derived
// from the pack and level, attaches the level's statistics and remembers the sides of recent levels.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Analytics/GeneratedLevelAnalyticData.h"
#include "GameLogic/AbstractLevelManager.h"
#include "GameLogic/Row.h"
#include "levelstate/LevelData.h"

class CalendarGameLevelManager;
class DailyGameLevelManager;

class LevelComposer {
 public:
  static constexpr std::string_view PreviousGeneratedGlobalLevelNumberKey =
      "PreviousGeneratedGlobalLevelNumber";
  static constexpr std::string_view PreviousGeneratedLevelsDimensKey = "PreviousGeneratedLevelsDimens";
  static constexpr std::size_t MaxRememberedDimens = 30;
  // The board sides a level can be cut and shown at; a descriptor outside them gets no rows.
  static constexpr int MinBoardDimen = 2;
  static constexpr int MaxBoardDimen = 12;

  // The registry in insertion order: id and the manager's single instance, valid for the process run.
  using Registry = std::vector<std::pair<std::string_view, std::unique_ptr<AbstractLevelManager>>>;

  // The pack's next regular level, reproducible from the pack, the global level, the descriptor, the word
  // store and the recent words. Throws std::runtime_error when no board can be cut even by the fallback
  // manager, and lets the words fabric's failures through.
  static LevelData ComposeLevelData(std::string_view packId);
  // A daily level, different on every call; packId only goes into the statistics.
  static LevelData ComposeDailyData(std::string_view packId);
  // The calendar level of the day whose pack id is given: its board is seeded by the id, its words are new.
  static LevelData ComposeCalendarData(std::string_view packId);

  // The manager named by the pinned remote "level_manager_id" (exact case), else (reported) "lm_simple".
  static AbstractLevelManager& CurrentLevelManager();
  // The "lm_simple" entry, the fallback.
  static AbstractLevelManager& SimpleLevelManager();
  static const Registry& LevelManagers();
  static DailyGameLevelManager& dailyGameLevelManager();
  static CalendarGameLevelManager& calendarGameLevelManager();

  // The stored global index of the last regular level composed; −1 when none.
  static int PreviousGeneratedGlobalLevelNumber();
  static void SetPreviousGeneratedGlobalLevelNumber(int value);
  // The stored sides of recent regular levels, newest first; an entry that is not a number is dropped
  // (logged).
  static std::vector<int> PreviousGeneratedLevelsDimens();
  static void SetPreviousGeneratedLevelsDimens(const std::vector<int>& dimens);
  // Puts the side in front of the stored list, keeping the newest 30.
  static void EnqueueGeneratedDimen(int dimen);

  // The board rows for the descriptor from the level's board seed, with the pack-word length of an explicit
  // descriptor (else of packWord); nothing when the generator found no layout or the side lies outside
  // MinBoardDimen to MaxBoardDimen. `generated` receives the generator's record either way.
  static std::optional<std::vector<Row>> GenerateRowsWithLevelManager(
      const LevelDescriptor& levelDescriptor, std::string_view packId, int globalLevelNumber,
      const std::optional<std::string>& packWord, GeneratedLevelAnalyticData& generated);
};
