// The logging stand-ins of the debug panel's neighbours that are not built yet.
#include "debug/DebugPanelNeighbours.h"

#include "core/Console.h"

namespace {

// Shared fallback for the default bodies that log: they pass the call spelled out with its
// arguments, so the console shows what would have run.
void NotBuilt(const std::string& call) {
  Debugging::Console::Log("debug panel: " + call + ": not built yet, nothing done");
}

}  // namespace

// With no plants to look at, the answer is false: no bag counts as complete.
bool DebugPanelNeighbours::IsPlantBagPlantsUnlockedAll(const std::string& bagId) {
  NotBuilt("PlantsDataManager.IsPlantBagPlantsUnlockedAll(" + bagId + ")");
  return false;
}

void DebugPanelNeighbours::ProcessRandomPlantRewardsByOpenedPlantBag(const std::string& bagId) {
  NotBuilt("PlantsDataManager.ProcessRandomPlantRewardsByOpenedPlantBag(" + bagId + ")");
}

void DebugPanelNeighbours::ProcessSeveralRandomPlantRewardsByOpenedPlantBag(const std::string& bagId,
                                                                            int count) {
  NotBuilt("PlantsDataManager.ProcessSeveralRandomPlantRewardsByOpenedPlantBag(" + bagId + ", " +
           std::to_string(count) + ")");
}

// Says no without writing to the console, so a caller that tests this first skips its battle-pass
// steps quietly.
bool DebugPanelNeighbours::BattlePassPossibility() {
  return false;
}

void DebugPanelNeighbours::IncrementBattlePassBadges() {
  NotBuilt("BattlePassManager.IncrementBattlePassBadges()");
}

// An empty list makes a loop over the active passes run zero times.
std::vector<std::string> DebugPanelNeighbours::GetBattlePassesActiveAll() {
  return {};
}

// False reports that no level was gained.
bool DebugPanelNeighbours::TryIncrementBattlePassLevel(const std::string& battlePassId) {
  NotBuilt("BattlePassManager.TryIncrementBattlePassLevel(" + battlePassId + ")");
  return false;
}
