// What the plant events read of the plant collection, which lives above analytics: the selected plant with
// its table rows, a bag, and the collection's counters. The plant subsystem fills it when it lands; until
// then the inert reader answers empty values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Analytics/AnalyticValue.h"
#include "engine/Seam.h"

// The selected plant, its config row and the row of its current level.
struct SelectedPlantAnalytics {
  std::string Id;
  AnalyticValue InteractType;       // PlantInteractType
  int64_t InteractionSeconds = 0;   // the config's interaction minutes × 60
  int OxygenReward = 0;             // the level row's oxygen reward
  AnalyticValue RewardItem;         // the config's InteractResourceItemRewardType (a ResourceItem)
  int ItemReward = 0;               // the level row's ResourceItemReward
  bool InteractionRunning = false;  // its interaction is running
  bool RewardUntaken = false;       // it holds an interaction reward not yet taken
  int64_t SecondsLeft = 0;          // GetSecondsLeftBeforePlantCompleteInteract
  int SkipPrice = 0;                // GetPriceForSkipWaitingBeforeCompletePlantInteract
  int InteractsCount = 0;           // the plant's own interactions
  int Level = 0;
};

struct PlantBagAnalytics {
  std::string Id;
  bool AllPlantsUnlocked = false;  // IsPlantBagPlantsUnlockedAll
  int Price = 0;
  AnalyticValue PriceItem;  // ResourceItem
  int ShinyPrice = 0;
  AnalyticValue ShinyPriceItem;  // ResourceItem
};

class PlantAnalyticsReader : public engine::Seam<PlantAnalyticsReader> {
 public:
  static constexpr std::string_view kSeamName = "PlantAnalyticsReader";

  virtual ~PlantAnalyticsReader() = default;

  virtual SelectedPlantAnalytics SelectedPlant() { return {}; }
  virtual PlantBagAnalytics Bag(std::string_view bagId) {
    PlantBagAnalytics bag;
    bag.Id = std::string(bagId);
    return bag;
  }
  // GetPlantBagBuyGuid.
  virtual std::string PlantBagBuyGuid() { return {}; }
  // Interactions started over all plants (GetPlantInteractsCount).
  virtual int PlantInteractsCount() { return 0; }
  // Plants whose unlocked flag is set.
  virtual int UnlockedPlantsCount() { return 0; }
  // The id of the daily-booster record.
  virtual std::string DailyBoosterId() { return {}; }
};
