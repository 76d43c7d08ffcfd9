// The daily boosters of the plant state: activating one lengthens the running period and sets the oxygen
// bonus, the period completes on the server clock, and the chain starts again at server midnight.
#include "core/Syncer.h"
#include "engine/Settings.h"
#include "plant/PlantRecordText.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"

namespace plant {
namespace {

engine::Settings& Store() {
  return engine::Settings::Current();
}

// Both dates are cut to whole seconds before the subtraction; the result is negative if the stored
// date lies ahead of the server clock.
std::int64_t SecondsSince(std::string_view key) {
  const lang::DateTime since = PlantRecordText::ReadDateTime(Store().GetString(key));
  return PlantsDataManager::UnixSeconds(Syncer::ServerNow()) - PlantsDataManager::UnixSeconds(since);
}

}  // namespace

void PlantsDataManager::StartDailyBooster(const std::string& dailyBoosterId) {
  PlantDailyBooster& booster = GetDailyBooster(dailyBoosterId);
  // Only the booster that opens a period stamps its start. One added while the period runs keeps
  // that stamp: 3600 s started at 10:00 plus 1800 s added at 10:30 makes 5400 s from 10:00, ending
  // at 11:30.
  if (!_plantDailyBoosterSelectData.IsStarted) {
    Store().SetString(PLANT_DAILY_BOOSTER_CHANGE_DATE_TIME,
                      PlantRecordText::WriteDateTime(Syncer::ServerNow()));
    _plantDailyBoosterSelectData.IsStarted = true;
  }
  booster.IsActivated = true;
  std::int32_t seconds = 0;
  bool unlockNext = false;
  for (auto& [id, each] : _plantDailyBoosters) {
    if (each.IsActivated) {
      seconds += Config().GetSecondsBeforeDailyBoosterComplete(id);
    }
    // The flag is tested before it is raised below, so it acts on the entry after the activated
    // one. With A, B, C in table order, starting A unlocks B and leaves C as it was; starting C
    // unlocks nothing.
    if (unlockNext) {
      each.IsUnlocked = true;
      unlockNext = false;
    }
    unlockNext = unlockNext || id == dailyBoosterId;
  }
  Store().SetInt(PLANT_DAILY_BOOSTER_SECONDS_TO_COMPLETE, seconds);
  _plantDailyBoosterSelectData.Id = dailyBoosterId;
  SavePlantDailyBoosters();
  SavePlantDailyBoosterSelectData();
  onPlantDailyBoosterChanged_.Invoke(dailyBoosterId);
}

std::int64_t PlantsDataManager::GetSecondsAfterPlantDailyBoosterChanges() const {
  return SecondsSince(PLANT_DAILY_BOOSTER_CHANGE_DATE_TIME);
}

std::int64_t PlantsDataManager::GetSecondsLeftBeforePlantDailyBoosterComplete() const {
  // Turns negative once the period is over.
  return Store().GetInt(PLANT_DAILY_BOOSTER_SECONDS_TO_COMPLETE) - GetSecondsAfterPlantDailyBoosterChanges();
}

// True once the period has run out: with 3600 stored, 3599 seconds give false and 3600 give true.
bool PlantsDataManager::IsPlantDailyBoosterBeforeCompleteTimeLeft() const {
  return GetSecondsAfterPlantDailyBoosterChanges() >= Store().GetInt(PLANT_DAILY_BOOSTER_SECONDS_TO_COMPLETE);
}

// The boosters stay activated, so the oxygen bonus outlives the period and lasts until
// ResetDailyBoosters.
void PlantsDataManager::CompleteDailyBoosters() {
  _plantDailyBoosterSelectData.IsStarted = false;
  // Saved, so a restart does not complete the same period a second time.
  SavePlantDailyBoosterSelectData();
  onPlantDailyBoosterCompleted_.Invoke();
}

std::int64_t PlantsDataManager::GetSecondsAfterPlantDailyBoosterResets() const {
  return SecondsSince(PLANT_DAILY_BOOSTER_RESET_DATE_TIME);
}

bool PlantsDataManager::IsPlantDailyBoosterDayTimeLeft() const {
  return GetSecondsAfterPlantDailyBoosterResets() > 86399;
}

// Stores today's midnight, not the current time: a reset made at 15:00 is followed by the next one
// nine hours later, at 24:00. It also makes the day check false again, so Update does not reset on
// every frame.
void PlantsDataManager::ResetDailyBoosterDayTime() {
  Store().SetString(PLANT_DAILY_BOOSTER_RESET_DATE_TIME,
                    PlantRecordText::WriteDateTime(Syncer::ServerNow().Date()));
}

// Relocks the chain down to its first entry in table order.
void PlantsDataManager::ResetDailyBoosters() {
  bool first = true;
  for (auto& [id, booster] : _plantDailyBoosters) {
    booster.IsUnlocked = first;
    booster.IsActivated = false;
    first = false;
  }
  SavePlantDailyBoosters();
  onPlantDailyBoostersResets_.Invoke();
}

bool PlantsDataManager::IsAnyPlantDailyBoosterActivated() const {
  for (const auto& [id, booster] : _plantDailyBoosters) {
    if (booster.IsActivated) {
      return true;
    }
  }
  return false;
}

int PlantsDataManager::GetDailyBoosterBonusOxygens() const {
  // The slot keeps its last id after a daily reset, so it is the activation check that ends
  // yesterday's bonus.
  if (_plantDailyBoosterSelectData.Id.empty() || !IsAnyPlantDailyBoosterActivated()) {
    return 0;
  }
  return Config().GetPlantDailyBoosterConfig(_plantDailyBoosterSelectData.Id).BonusOxygen();
}

}  // namespace plant
