// The crediting of an interaction's reward per item.
#include "plant/PlantRewardCrediting.h"

#include "plant/PlantViewNeighbours.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"
#include "shell/DataManager.h"
#include "shell/ResourceAnimator.h"

namespace plant {
namespace {

// Pays out what an interaction with a plant earned. Oxygen goes first, whatever the item type; the
// type then picks how the item is credited: nothing for None, a flight for coins, a flight or a
// direct credit for stars, and a direct credit for the rest. The flights share the delay and spawn
// offset below.
constexpr float kRewardDelay = 0.1F;
constexpr float kRewardSpawnOffset = 2.5F;

}  // namespace

void CreditInteractReward(const std::string& plantId, engine::Vector2 oxygenFrom, engine::Vector2 itemFrom) {
  PlantsDataManager& data = PlantsDataManager::Instance();
  const PlantsConfigManager& config = *PlantsConfigManager::Instance();
  // The reward follows the plant's level at the time of the call, so a level change made before it
  // alters what is paid.
  const PlantLevelConfig& levelConfig = config.GetPlantLevelConfig(plantId, data.GetPlant(plantId).Level);
  // A level reward of 10 with a booster bonus of 5 changes oxygen by 15.
  ResourceAnimator::ChangeQuantityAnimated(ResourceItem::Oxygen,
                                           levelConfig.OxygenReward() + data.GetDailyBoosterBonusOxygens(),
                                           oxygenFrom, "", kRewardDelay, kRewardSpawnOffset);
  const ResourceItem item = config.GetPlantConfig(plantId).InteractResourceItemRewardType();
  const int amount = levelConfig.ResourceItemReward();
  switch (item) {
    case ResourceItem::None:
      return;
    case ResourceItem::Coin:
      ResourceAnimator::ChangeQuantityAnimated(ResourceItem::Coin, amount, itemFrom, "", kRewardDelay,
                                               kRewardSpawnOffset);
      return;
    case ResourceItem::Star: {
      // A star won while a tournament runs unjoined is still the player's: credited, without a flight.
      PlantViewNeighbours& neighbours = PlantViewNeighbours::Current();
      if (neighbours.CheckTournamentPossibility() && neighbours.TournamentMetaStarted()) {
        // Without a known button position the flight's target falls back to its own starting
        // point, so the call still gets a target.
        ResourceAnimator::ChangeQuantityWithCustomAnimation(
            ResourceItem::Star, amount, itemFrom, neighbours.TournamentButtonCenter().value_or(itemFrom), "",
            false, kRewardDelay, kRewardSpawnOffset);
      } else {
        DataManager::ChangeQuantity(ResourceItem::Star, amount, "", false);
      }
      return;
    }
    default:
      DataManager::ChangeQuantity(item, amount, "", false);
      return;
  }
}

}  // namespace plant
