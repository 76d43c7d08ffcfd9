// Interactions and growth of the plant state: selecting, starting, timing, skipping, completing, rewards,
// experience and levels.
#include "Analytics/AnalyticsEvents.h"
#include "core/RCManager.h"
#include "core/RCManagerKeys.h"
#include "core/Syncer.h"
#include "engine/Settings.h"
#include "plant/PlantExtensions.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"
#include "shell/DataManager.h"

namespace plant {
namespace {

engine::Settings& Store() {
  return engine::Settings::Current();
}

}  // namespace

// Minutes and price are copied from the tables into the slot, and the timing and price methods
// read them from there. The old slot is replaced whole, including a reward still waiting in it.
// Listeners run before the save, so they must read the slot from memory, not from the store.
void PlantsDataManager::CreatePlantSelectData(const std::string& plantId) {
  const PlantConfig& config = Config().GetPlantConfig(plantId);
  _plantSelectData =
      PlantSelectData{plantId, config.InteractMinutes(), config.InteractMinutePrice(), false, false};
  _isPlantInteractWaitingCollapsed = false;
  onPlantChanged_.Invoke(plantId);
  SavePlantSelectData();
}

// The start time is kept on the plant but the running flag on the selected slot, so plantId must
// be the selected plant; otherwise Update would time a different plant from the one started here.
void PlantsDataManager::StartPlantInteract(const std::string& plantId) {
  Plant& plant = GetPlant(plantId);
  plant.InteractDateTime = Syncer::ServerNow();
  // Seconds skipped in the previous interaction would otherwise shorten this one.
  plant.SkipSecondsBeforeInteract = 0;
  ++plant.InteractsCount;
  Store().SetInt(PLANT_INTERACTS_COUNT, GetPlantInteractsCount() + 1);
  SavePlants();
  _plantSelectData.InteractStarted = true;
  SavePlantSelectData();
  // Each interaction may be skipped by video once, so a new one clears the mark.
  Store().SetInt(PLANT_INTERACT_IS_SKIPPED_BY_REWARDED_VIDEO, 0);
  AnalyticsEvents::SendPlantInteractionAnalytics();
}

// Skipped seconds count as time already passed: started 100 s ago with 600 s skipped gives 700.
std::int64_t PlantsDataManager::GetSecondsAfterPlantStartInteract(const std::string& plantId) {
  const Plant& plant = GetPlant(plantId);
  return UnixSeconds(Syncer::ServerNow()) + plant.SkipSecondsBeforeInteract -
         UnixSeconds(plant.InteractDateTime);
}

std::int64_t PlantsDataManager::GetSecondsLeftBeforePlantCompleteInteract(const std::string& plantId) {
  // The length comes from the selected slot, whatever plantId is, so the result is meaningful for
  // the selected plant only. A 10-minute interaction with 700 s passed gives -100.
  return _plantSelectData.InteractMinutes * 60 - GetSecondsAfterPlantStartInteract(plantId);
}

int PlantsDataManager::GetMinutesLeftNumberBeforePlantCompleteInteract(const std::string& plantId) {
  // Whole minutes, the rest dropped: 119 s gives 1 and 59 s gives 0.
  return static_cast<std::int32_t>(GetSecondsLeftBeforePlantCompleteInteract(plantId)) / 60;
}

// True once the time is over, not while some is left; Update completes the interaction on this.
bool PlantsDataManager::IsPlantInteractTimeLeft(const std::string& plantId) {
  return GetSecondsAfterPlantStartInteract(plantId) >= _plantSelectData.InteractMinutes * 60;
}

// Acts on the selected plant and adds experience without raising the level, which is left to
// TryProcessUpgradingPlant. Clearing InteractStarted keeps Update from completing the same
// interaction again on the next frame.
void PlantsDataManager::CompletePlantInteract() {
  _plantSelectData.InteractStarted = false;
  _plantSelectData.HasReward = true;
  Plant& plant = GetPlant(_plantSelectData.Id);
  ProcessAddingPlantExperience(plant.Id, Config().GetPlantConfig(plant.Id).InteractExperienceReward());
  // Must come before the next call, which is handed the plant to choose its following interaction
  // type.
  plant.InteractTypePrevious = plant.InteractType;
  PlantExtensions::SetNextLoopPlantInteractType(plant);
  SavePlants();
  SavePlantSelectData();
  onPlantInteractCompleted_.Invoke();
}

int PlantsDataManager::GetPriceForSkipWaitingBeforeCompletePlantInteract(const std::string& plantId) {
  const auto secondsLeft = static_cast<std::int32_t>(GetSecondsLeftBeforePlantCompleteInteract(plantId));
  // A started minute is charged in full: 125 s left at 5 coins a minute is 2 + 1 = 3 minutes, 15
  // coins. Exactly 120 s also costs 3 minutes.
  return _plantSelectData.InteractMinutePrice * (secondsLeft / 60 + 1);
}

// The first skip is free and only sets the tutorial flag. True means the skip is paid for; the
// timer itself is not moved here, that is done through SetPlantSkipTimeBeforeInteract.
bool PlantsDataManager::TryProcessPaymentForSkipWaitingToPlantInteract(const std::string& plantId) {
  if (!IsTutorialPlantInteractBought()) {
    Store().SetInt(TUTORIAL_PLANT_INTERACT_BOUGHT, 1);
    return true;
  }
  const int price = GetPriceForSkipWaitingBeforeCompletePlantInteract(plantId);
  if (DataManager::Coins() < price) {
    return false;
  }
  DataManager::ChangeQuantity(ResourceItem::Coin, -price, "", false);
  SavePlants();
  return true;
}

// Skips add up until the next start sets them back to 0.
void PlantsDataManager::SetPlantSkipTimeBeforeInteract(const std::string& plantId, std::int64_t seconds) {
  GetPlant(plantId).SkipSecondsBeforeInteract += seconds;
  SavePlants();
}

// Two conditions must hold: this interaction was not yet skipped by video, and the count of videos
// is below the remote limit. A limit of 0 turns the offer off.
bool PlantsDataManager::IsPlantInteractSkipRewardedVideoCanShow() const {
  if (Store().GetInt(PLANT_INTERACT_IS_SKIPPED_BY_REWARDED_VIDEO) == 1) {
    return false;
  }
  return Store().GetInt(PLANT_INTERACT_SKIP_REWARDED_VIDEO_NUMBER) <
         RCManager::GetInt(RCManagerKeys::PLANT_INTERACT_SKIP_REWARDED_VIDEO_MAX_NUMBER, 0);
}

// Raises the count only; marking the current interaction as skipped is a separate call.
void PlantsDataManager::AddPlantInteractSkipRewardedVideo() {
  Store().SetInt(PLANT_INTERACT_SKIP_REWARDED_VIDEO_NUMBER,
                 Store().GetInt(PLANT_INTERACT_SKIP_REWARDED_VIDEO_NUMBER) + 1);
}

void PlantsDataManager::SetPlantInteractIsSkippedByRewardedVideo(bool skipped) {
  Store().SetInt(PLANT_INTERACT_IS_SKIPPED_BY_REWARDED_VIDEO, skipped ? 1 : 0);
}

void PlantsDataManager::ResetSkipRewardedVideoOnNewDay() {
  const int today = Syncer::ServerNow().Day();
  // An absent day is today's; it is stored, or the counter of a new player would never reset.
  if (!Store().HasKey(PLANT_INTERACT_SKIP_REWARDED_VIDEO_RESET_DAY)) {
    Store().SetInt(PLANT_INTERACT_SKIP_REWARDED_VIDEO_RESET_DAY, today);
  } else if (Store().GetInt(PLANT_INTERACT_SKIP_REWARDED_VIDEO_RESET_DAY) != today) {
    // Any difference in the day resets the count: 14 stored and 15 today sets it to 0.
    Store().SetInt(PLANT_INTERACT_SKIP_REWARDED_VIDEO_RESET_DAY, today);
    Store().SetInt(PLANT_INTERACT_SKIP_REWARDED_VIDEO_NUMBER, 0);
  }
}

void PlantsDataManager::SetSelectedPlantHasReward(bool hasReward) {
  _plantSelectData.HasReward = hasReward;
  SavePlantSelectData();
}

// Pays by the level passed in, not by the plant's current one, and leaves HasReward for the caller
// to clear.
void PlantsDataManager::ProcessPlayerRewardByLevel(const std::string& plantId, int plantLevel) {
  const PlantLevelConfig& level = Config().GetPlantLevelConfig(plantId, plantLevel);
  DataManager::ChangeQuantity(ResourceItem::Oxygen, level.OxygenReward() + GetDailyBoosterBonusOxygens(), "",
                              false);
  const ResourceItem item = Config().GetPlantConfig(plantId).InteractResourceItemRewardType();
  if (item != ResourceItem::None) {
    DataManager::ChangeQuantity(item, level.ResourceItemReward(), "", false);
  }
  // Runs after the oxygen was added, so the threshold is tested against the new total.
  ProcessOxygenBoolData();
}

// The flag is only ever raised here, so spending oxygen later does not take it back.
void PlantsDataManager::ProcessOxygenBoolData() {
  if (DataManager::Oxygens() >=
          RCManager::GetCachedInt(RCManagerKeys::PLANT_BAG_TUTORIAL_CONDITION_OXYGENS) &&
      !DataManager::OxygensIsEnoughForPlantBagTutorial()) {
    DataManager::SetOxygensIsEnoughForPlantBagTutorial(true);
  }
}

bool PlantsDataManager::IsPlantHasMaxExperience(const std::string& plantId) {
  const Plant& plant = GetPlant(plantId);
  return plant.Level == Config().GetPlantLevelMax() &&
         plant.Experience >= Config().GetPlantLevelConfig(plantId, plant.Level).RequiredExperience();
}

// The limit is tested before adding, so the last gain at the top level may pass it: 90 of 100 plus
// 20 gives 110, and later gains are ignored. Below the top level experience gathers without limit,
// ready for upgrades.
void PlantsDataManager::ProcessAddingPlantExperience(const std::string& plantId, int experience) {
  if (IsPlantHasMaxExperience(plantId)) {
    return;
  }
  GetPlant(plantId).Experience += experience;
  SavePlants();
}

// True when the plant can be upgraded: it has the experience its level requires and is still below
// the top level.
bool PlantsDataManager::IsPlantHasMaxLevel(const std::string& plantId) {
  const Plant& plant = GetPlant(plantId);
  return plant.Experience >= Config().GetPlantLevelConfig(plantId, plant.Level).RequiredExperience() &&
         plant.Level < Config().GetPlantLevelMax();
}

// Raises one level per call and carries the surplus over: 250 experience at a level requiring 100
// leaves 150 at the next, and a further level needs another call.
bool PlantsDataManager::TryProcessUpgradingPlant(const std::string& plantId) {
  if (!IsPlantHasMaxLevel(plantId)) {
    return false;
  }
  Plant& plant = GetPlant(plantId);
  // Deducted before the level rises, because the requirement is looked up by the current level.
  plant.Experience -= Config().GetPlantLevelConfig(plantId, plant.Level).RequiredExperience();
  ++plant.Level;
  onPlantLevelChanged_.Invoke(PlantLevelArgs{plantId, plant.Level});
  SavePlants();
  return true;
}

bool PlantsDataManager::IsPlantInteractViewModify(int plantLevel) const {
  return plantLevel >= Config().GetPlantInteractModifyViewEnableLevel();
}

}  // namespace plant
