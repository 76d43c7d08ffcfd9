// What the battle-pass analytics events read of a pass: its table row's season and its saved state.
#pragma once

#include "Analytics/BattlePassAnalyticsReader.h"

class BattlePassAnalyticsSource final : public BattlePassAnalyticsReader {
 public:
  // The id alone for a pass that is not stored or has no table row.
  BattlePassAnalytics Pass(std::string_view battlePassId) override;
};
