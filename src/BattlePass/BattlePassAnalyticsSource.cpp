// A pass's analytics values, read at the moment of sending.
#include "BattlePass/BattlePassAnalyticsSource.h"

#include "BattlePass/BattlePassManager.h"
#include "BattlePass/BattlePassTables.h"

// Gathers the values an analytics event reports about one pass, taking the season from the table
// row and the progress from the manager's stored pass. The values start with the id alone and are
// filled only when both sources exist.
BattlePassAnalytics BattlePassAnalyticsSource::Pass(std::string_view battlePassId) {
  BattlePassAnalytics values{std::string(battlePassId)};
  const plant::PlantsConfigManager* tables = BattlePassTables::Tables();
  const plant::BattlePassConfig* config =
      tables != nullptr ? tables->BattlePassConfigs().Find(std::string(battlePassId)) : nullptr;
  BattlePassManager& manager = BattlePassManager::Instance();
  // Must precede the reads below: GetBattlePass throws for a pass that is not stored, and the
  // seconds-left call dereferences the table row.
  if (config == nullptr || !manager.IsBattlePassStored(battlePassId)) {
    return values;
  }
  const BattlePass& pass = manager.GetBattlePass(battlePassId);
  values.Time = (config->FinishDateTimeDefault - config->StartDateTimeDefault).TotalSeconds();
  values.TimeLeft = manager.GetSecondsLeftBeforeBattlePassFinished(battlePassId);
  values.LevelMax = manager.GetBattlePassLevelMax(battlePassId);
  values.PremiumBuy = pass.IsPremiumPurchased();
  values.Level = pass.Level();
  return values;
}
