// The loading sequence's plant steps (the configuration component, its tables, the plant managers and the
// battle passes) and what the plant analytics read of the plant state.
#include <exception>
#include <memory>
#include <stdexcept>

#include "Analytics/PlantAnalyticsReader.h"
#include "BattlePass/BattlePassManager.h"
#include "app/Seams.h"
#include "core/Console.h"
#include "engine/Templates.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"
#include "plant/PlantsSoundManager.h"
#include "plant/PlantsVideoManager.h"

namespace app {
namespace {

// Runs the plant and battle-pass part of the start-up and answers analytics questions from the
// state it leaves behind. The configuration object is made on demand, its tables load through a
// task, and the two manager steps go ahead only if those tables report themselves initialized. The
// reader asks the shared managers afresh at each call and keeps no copy, so its answers follow the
// current state.
template <class E>
AnalyticValue::Enum EnumValue(E value) {
  // The member's name and its number travel together, so a report can use either; the cast is
  // needed because a scoped enumeration does not convert to an integer by itself.
  return AnalyticValue::Enum{std::string(plant::EnumMemberName(value)), static_cast<std::int64_t>(value)};
}

// Empty answers until the plant tables and state are loaded, as before the collection existed.
class PlantStateReader final : public PlantAnalyticsReader {
 public:
  SelectedPlantAnalytics SelectedPlant() override {
    SelectedPlantAnalytics selected;
    plant::PlantsDataManager& data = plant::PlantsDataManager::Instance();
    const plant::PlantsConfigManager* config = plant::PlantsConfigManager::Instance();
    if (!data.IsInitialized() || config == nullptr) {
      // The untouched answer goes out here, so the lookups below do not run against missing
      // tables.
      return selected;
    }
    // One id from the selection slot keys the state, the plant's row and the level row, so the
    // figures describe the same plant. The level row also depends on the level stored in the
    // state.
    const plant::PlantSelectData& slot = data.GetPlantSelectData();
    const plant::Plant& state = data.GetPlant(slot.Id);
    const plant::PlantConfig& row = config->GetPlantConfig(slot.Id);
    const plant::PlantLevelConfig& level = config->GetPlantLevelConfig(slot.Id, state.Level);
    selected.Id = slot.Id;
    selected.InteractType = EnumValue(state.InteractType);
    // The row counts minutes and the answer seconds: 30 minutes are reported as 1800.
    selected.InteractionSeconds = row.InteractMinutes() * 60;
    selected.OxygenReward = level.OxygenReward();
    selected.RewardItem = EnumValue(row.InteractResourceItemRewardType());
    selected.ItemReward = level.ResourceItemReward();
    selected.InteractionRunning = slot.InteractStarted;
    selected.RewardUntaken = slot.HasReward;
    selected.SecondsLeft = data.GetSecondsLeftBeforePlantCompleteInteract(slot.Id);
    selected.SkipPrice = data.GetPriceForSkipWaitingBeforeCompletePlantInteract(slot.Id);
    selected.InteractsCount = state.InteractsCount;
    selected.Level = state.Level;
    return selected;
  }
  PlantBagAnalytics Bag(std::string_view bagId) override {
    // The base class's answer is the starting point: an early return hands it back unchanged, and
    // its Id keys the lookups below.
    PlantBagAnalytics bag = PlantAnalyticsReader::Bag(bagId);
    const plant::PlantsConfigManager* config = plant::PlantsConfigManager::Instance();
    if (!plant::PlantsDataManager::Instance().IsInitialized() || config == nullptr) {
      return bag;
    }
    const plant::PlantBagConfig& row = config->GetPlantBagConfig(bag.Id);
    bag.AllPlantsUnlocked = plant::PlantsDataManager::Instance().IsPlantBagPlantsUnlockedAll(bag.Id);
    bag.Price = row.Price();
    bag.PriceItem = EnumValue(row.PriceType());
    bag.ShinyPrice = row.ShinyPrice();
    bag.ShinyPriceItem = EnumValue(row.ShinyPriceType());
    return bag;
  }
  std::string PlantBagBuyGuid() override { return plant::PlantsDataManager::Instance().GetPlantBagBuyGuid(); }
  int PlantInteractsCount() override { return plant::PlantsDataManager::Instance().GetPlantInteractsCount(); }
  int UnlockedPlantsCount() override {
    int count = 0;
    for (const plant::Plant* each : plant::PlantsDataManager::Instance().GetPlantsAll()) {
      count += each->IsUnlocked ? 1 : 0;
    }
    return count;
  }
  std::string DailyBoosterId() override {
    return plant::PlantsDataManager::Instance().GetPlantDailyBoosterSelectData().Id;
  }
};

// Returns the existing configuration object, or instantiates the template and asks for the
// instance again. That second look can still give null, which InitPlantsConfig turns into a failed
// task.
plant::PlantsConfigManager* EnsurePlantConfig() {
  if (plant::PlantsConfigManager* manager = plant::PlantsConfigManager::Instance()) {
    return manager;
  }
  engine::Templates::Instantiate(plant::PlantsConfigManager::kTemplateName);
  return plant::PlantsConfigManager::Instance();
}

}  // namespace

engine::Task<> StartupSteps::InitPlantsConfig() {
  // Made before its first data step, so the tables load on the first start too.
  plant::PlantsConfigManager* manager = EnsurePlantConfig();
  if (manager == nullptr) {
    // The failure travels inside the returned task, so a caller meets it on awaiting the step and
    // not as an exception from the call itself.
    return engine::Task<>::FromException(
        std::make_exception_ptr(std::logic_error("The plant configuration object could not be made")));
  }
  return manager->InitAsync();
}

void StartupSteps::InitPlantManagers() {
  const plant::PlantsConfigManager* manager = plant::PlantsConfigManager::Instance();
  if (manager == nullptr || !manager->IsInitialized()) {
    // Managers working on half-loaded tables would store state against rows that may not exist.
    Debugging::Console::LogError("The plant tables did not load; the plant collection stays closed this run");
    return;
  }
  plant::PlantsDataManager::Instance().Init();
  plant::PlantsVideoManager::Instance().Init();
  plant::PlantsSoundManager::Instance().Init();
}

// Battle passes depend on the same tables as the plant managers, but this step checks them itself
// and does not look at whether InitPlantManagers ran.
void StartupSteps::InitBattlePasses() {
  const plant::PlantsConfigManager* manager = plant::PlantsConfigManager::Instance();
  if (manager == nullptr || !manager->IsInitialized()) {
    Debugging::Console::LogError("The battle-pass tables did not load; no battle pass runs this run");
    return;
  }
  BattlePassManager::Instance().Init();
}

// Makes the object without asking for its tables; InitPlantsConfig reuses it and requests the
// load. The returned pointer is dropped, so a failure to make the object is not reported here.
void StartupSteps::InstantiatePlantConfig() {
  EnsurePlantConfig();
}

// PlantStateReader is local to this file, so FillSeams gets one through this function and knows it
// only by its interface.
std::shared_ptr<PlantAnalyticsReader> MakePlantStateReader() {
  return std::make_shared<PlantStateReader>();
}

}  // namespace app
