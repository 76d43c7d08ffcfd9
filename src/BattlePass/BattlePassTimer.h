// The seconds a pass's countdown shows: its time left, held within the timer's 32-bit range.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "BattlePass/BattlePassManager.h"

inline std::int32_t BattlePassTimerSeconds(std::string_view passId) {
  const std::int64_t seconds = BattlePassManager::Instance().GetSecondsLeftBeforeBattlePassFinished(passId);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}
