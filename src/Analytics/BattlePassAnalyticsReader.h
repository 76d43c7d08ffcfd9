// What the battle-pass events read of a pass, which lives above analytics: its table row and its state. The
// battle pass fills it when it lands; until then the inert reader answers empty values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Seam.h"

struct BattlePassAnalytics {
  std::string Name;         // the table row's id
  double Time = 0;          // the row's default finish minus its default start, in seconds
  int64_t TimeLeft = 0;     // GetSecondsLeftBeforeBattlePassFinished
  int LevelMax = 0;         // GetBattlePassLevelMax
  bool PremiumBuy = false;  // the pass's premium flag
  int Level = 0;            // the pass's level
};

class BattlePassAnalyticsReader : public engine::Seam<BattlePassAnalyticsReader> {
 public:
  static constexpr std::string_view kSeamName = "BattlePassAnalyticsReader";

  virtual ~BattlePassAnalyticsReader() = default;

  virtual BattlePassAnalytics Pass(std::string_view battlePassId) { return {std::string(battlePassId)}; }
};
