// What the battle-pass events read of a pass, which lives above analytics: its table row and its state. The
// battle pass fills it when it lands; until then the inert reader answers empty values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct BattlePassAnalytics {
  std::string Name;         // the table row's id
  double Time = 0;          // the row's default finish minus its default start, in seconds
  int64_t TimeLeft = 0;     // GetSecondsLeftBeforeBattlePassFinished
  int LevelMax = 0;         // GetBattlePassLevelMax
  bool PremiumBuy = false;  // the pass's premium flag
  int Level = 0;            // the pass's level
};

class BattlePassAnalyticsReader {
 public:
  virtual ~BattlePassAnalyticsReader() = default;

  virtual BattlePassAnalytics Pass(std::string_view battlePassId) const {
    return {std::string(battlePassId)};
  }

  // The reader in use; the inert one until set.
  static const BattlePassAnalyticsReader& Current();
  // Installs `reader` (nullptr restores the inert one).
  static void Use(std::shared_ptr<const BattlePassAnalyticsReader> reader);
};
