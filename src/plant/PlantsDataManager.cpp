// The plant state's load and save, the per-frame step, look-ups and unlocking.
#include "plant/PlantsDataManager.h"

#include <stdexcept>

#include "core/Console.h"
#include "core/RCManager.h"
#include "core/RCManagerKeys.h"
#include "core/Syncer.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "plant/PlantStoredList.h"
#include "plant/PlantsConfigManager.h"
#include "shell/DataManager.h"

namespace plant {
namespace {

engine::Settings& Store() {
  return engine::Settings::Current();
}

// The timer starts from the server's present time, so a new plant does not appear to have been
// interacting since some default date.
Plant NewPlant(const std::string& id) {
  Plant plant;
  plant.Id = id;
  plant.Level = 1;
  plant.InteractType = PlantInteractType::Music;
  plant.InteractTypePrevious = PlantInteractType::Sunbathing;
  plant.InteractDateTime = Syncer::ServerNow();
  return plant;
}

}  // namespace

std::int64_t PlantsDataManager::UnixSeconds(const lang::DateTime& date) {
  return (date.Ticks() - lang::DateTime(1970, 1, 1).Ticks()) / lang::TimeSpan::TicksPerSecond;
}

PlantsDataManager& PlantsDataManager::Instance() {
  return engine::Process::Current().State<PlantsDataManager>();
}

// Throws until SetConfigManager has been called, so that call must come before Init. Update tests
// the handle itself and stays idle instead.
const PlantsConfigManager& PlantsDataManager::Config() const {
  const PlantsConfigManager* manager = configManager_.Get();
  if (manager == nullptr) {
    throw std::logic_error("The plant state has no plant tables");
  }
  return *manager;
}

// The order matters: plants are loaded first because the selected slot is checked against them,
// and isInitialized_ is set last so that Update does nothing on half-loaded state. Clip loading is
// not awaited, so being initialized does not mean that the clips are there.
void PlantsDataManager::Init() {
  LoadPlants();
  const std::vector<PlantSelectData> slot = PlantStoredList::Read<PlantSelectData>(PLANT_SELECT_DATA);
  // A slot naming a plant the state lacks would fail every later look-up: the default plant is selected.
  if (!slot.empty() && _plants.Contains(slot.front().Id)) {
    // A stored interaction goes on from its saved start time, so time spent outside the game
    // counts and Update may complete it on the first frame.
    _plantSelectData = slot.front();
  } else {
    CreatePlantSelectData(Config().GetDefaultPlantId());
  }
  LoadDailyBoosters();
  const std::vector<PlantDailyBoosterSelectData> period =
      PlantStoredList::Read<PlantDailyBoosterSelectData>(PLANT_DAILY_BOOSTER_SELECT_DATA);
  _plantDailyBoosterSelectData = period.empty() ? PlantDailyBoosterSelectData{} : period.front();
  ListenForClipLoads();
  ResetSkipRewardedVideoOnNewDay();
  InitTutorialPlantBag();
  InitPlantsVideoClipAssetsAsync();
  isInitialized_ = true;
}

// Stored records whose id is missing from the tables go to unknownPlants_, and SavePlants writes
// them back.
void PlantsDataManager::LoadPlants() {
  const PlantsConfigManager& config = Config();
  const bool firstRun =
      !PlantStoredList::Load(PLANTS, _plants, unknownPlants_,
                             [&config](const std::string& id) { return config.PlantConfigs().Contains(id); });
  // Plants the tables gained since the first run join locked at level 1.
  for (const auto& [id, row] : config.PlantConfigs()) {
    if (!_plants.Contains(id)) {
      std::string key = id;
      _plants.Add(std::move(key), NewPlant(id), PLANTS);
    }
  }
  // The default plant is unlocked only when no stored list was found. UnlockPlant looks the plant
  // up in _plants, so the table must be filled by then.
  if (firstRun) {
    SavePlants();
    UnlockPlant(config.GetDefaultPlantId());
  }
}

// Stored boosters keep their state; those missing from the store take their unlocked flag from the
// tables. On a first run that is every booster, so the result of Load is not needed.
void PlantsDataManager::LoadDailyBoosters() {
  const PlantsConfigManager& config = Config();
  PlantStoredList::Load(
      PLANT_DAILY_BOOSTERS, _plantDailyBoosters, unknownBoosters_,
      [&config](const std::string& id) { return config.PlantDailyBoosterConfigs().Contains(id); });
  bool added = false;
  for (const auto& [id, row] : config.PlantDailyBoosterConfigs()) {
    if (!_plantDailyBoosters.Contains(id)) {
      std::string key = id;
      _plantDailyBoosters.Add(std::move(key), PlantDailyBooster{id, false, row.IsUnlocked()},
                              PLANT_DAILY_BOOSTERS);
      added = true;
    }
  }
  // Written only when the tables brought something new, not at every start.
  if (added) {
    SavePlantDailyBoosters();
  }
}

void PlantsDataManager::Update() {
  const PlantsConfigManager* manager = configManager_.Get();
  if (manager == nullptr || !manager->IsInitialized() || !isInitialized_) {
    return;
  }
  // GetPlant throws on an unknown id, so the slot's id is checked before the timer is read.
  if (_plants.Contains(_plantSelectData.Id) && _plantSelectData.InteractStarted &&
      IsPlantInteractTimeLeft(_plantSelectData.Id)) {
    CompletePlantInteract();
  }
  // The bag on sale does not rotate until the tutorial bag has been bought.
  if (IsTutorialPlantBagBought() && IsPlantBagBeforeChangeTimeLeft()) {
    InitPlantBag();
  }
  // The new reset date is stored before the boosters are relocked. This runs ahead of the period
  // check below, which still completes a period running across midnight, because the reset leaves
  // IsStarted alone.
  if (IsPlantDailyBoosterDayTimeLeft()) {
    ResetDailyBoosterDayTime();
    ResetDailyBoosters();
  }
  if (_plantDailyBoosterSelectData.IsStarted && IsPlantDailyBoosterBeforeCompleteTimeLeft()) {
    CompleteDailyBoosters();
  }
}

// Gives the stored plant itself, so changes made through it show at once in memory but reach the
// store only with SavePlants.
Plant& PlantsDataManager::GetPlant(const std::string& plantId) {
  return _plants.At(plantId);
}

// Points into the table, not at copies. Do not keep the pointers across Init, which loads the
// table again.
std::vector<Plant*> PlantsDataManager::GetPlantsAll() {
  std::vector<Plant*> plants;
  for (auto& [id, plant] : _plants) {
    plants.push_back(&plant);
  }
  return plants;
}

PlantDailyBooster& PlantsDataManager::GetDailyBooster(const std::string& dailyBoosterId) {
  return _plantDailyBoosters.At(dailyBoosterId);
}

// The same holds here: pointers into the booster table, with changes stored only by
// SavePlantDailyBoosters.
std::vector<PlantDailyBooster*> PlantsDataManager::GetPlantDailyBoostersAll() {
  std::vector<PlantDailyBooster*> boosters;
  for (auto& [id, booster] : _plantDailyBoosters) {
    boosters.push_back(&booster);
  }
  return boosters;
}

std::string PlantsDataManager::GetCurrentPlantBagId() const {
  return Store().GetString(CURRENT_PLANT_BAG_ID);
}

std::string PlantsDataManager::GetPlantBagBuyGuid() const {
  // Before the first purchase the value follows the clock, so two calls may give different
  // results.
  return Store().GetString(PLANT_BAG_BUY_GUID, std::to_string(Syncer::ServerNow().Ticks()));
}

int PlantsDataManager::GetPlantInteractsCount() const {
  return Store().GetInt(PLANT_INTERACTS_COUNT);
}

bool PlantsDataManager::IsTutorialPlantBagBought() const {
  return Store().GetInt(TUTORIAL_PLANT_BAG_BOUGHT) == 1;
}

bool PlantsDataManager::IsTutorialPlantInteractBought() const {
  return Store().GetInt(TUTORIAL_PLANT_INTERACT_BOUGHT) == 1;
}

bool PlantsDataManager::IsCoinsEnough(int amount) const {
  return DataManager::Coins() >= amount;
}

bool PlantsDataManager::IsOxygenEnough(int amount) const {
  return DataManager::Oxygens() >= amount;
}

bool PlantsDataManager::PlantsIsEnoughForUnlockCollectionPopup() {
  return Store().GetInt(PLANTS_IS_ENOUGH_FOR_UNLOCK_COLLECTION_POPUP) == 1;
}

void PlantsDataManager::SetPlantsIsEnoughForUnlockCollectionPopup(bool value) {
  Store().SetInt(PLANTS_IS_ENOUGH_FOR_UNLOCK_COLLECTION_POPUP, value ? 1 : 0);
}

// Writes the whole list, so one call covers changes to several plants.
void PlantsDataManager::SavePlants() {
  PlantStoredList::Save(PLANTS, _plants, unknownPlants_);
}

// Writes a single record; Init reads it back through the list reader and takes the first entry.
void PlantsDataManager::SavePlantSelectData() {
  Store().SetString(PLANT_SELECT_DATA, _plantSelectData.ToString());
}

void PlantsDataManager::SavePlantDailyBoosters() {
  PlantStoredList::Save(PLANT_DAILY_BOOSTERS, _plantDailyBoosters, unknownBoosters_);
}

void PlantsDataManager::SavePlantDailyBoosterSelectData() {
  Store().SetString(PLANT_DAILY_BOOSTER_SELECT_DATA, _plantDailyBoosterSelectData.ToString());
}

void PlantsDataManager::UnlockPlant(const std::string& plantId) {
  Plant& plant = GetPlant(plantId);
  plant.IsUnlocked = true;
  // Once the flag is set, the count is no longer needed. The plant was marked unlocked above, so
  // it counts itself: with a condition of 3 and two plants owned, this unlock makes 3 and sets the
  // flag.
  if (!PlantsIsEnoughForUnlockCollectionPopup()) {
    int unlocked = 0;
    for (const auto& [id, each] : _plants) {
      unlocked += each.IsUnlocked ? 1 : 0;
    }
    if (unlocked >= RCManager::GetInt(RCManagerKeys::PLANTS_COLLECTION_CONDITION_UNLOCKS, 0)) {
      SetPlantsIsEnoughForUnlockCollectionPopup(true);
    }
  }
  // Saved before the clips are requested, so ownership does not depend on their loading.
  SavePlants();
  UnlockPlantAfterClips(plantId);
}

}  // namespace plant
