// The loading sequence's plant steps: the configuration component, its tables, the plant managers and the
// battle passes.
#include <exception>
#include <stdexcept>

#include "BattlePass/BattlePassManager.h"
#include "app/Seams.h"
#include "core/Console.h"
#include "engine/Templates.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"

namespace app {
namespace {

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
}

void StartupSteps::InitBattlePasses() {
  const plant::PlantsConfigManager* manager = plant::PlantsConfigManager::Instance();
  if (manager == nullptr || !manager->IsInitialized()) {
    Debugging::Console::LogError("The battle-pass tables did not load; no battle pass runs this run");
    return;
  }
  BattlePassManager::Instance().Init();
}

void StartupSteps::InstantiatePlantConfig() {
  EnsurePlantConfig();
}

}  // namespace app
