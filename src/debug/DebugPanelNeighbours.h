// What the debug panel's options reach that is not in the game yet (the plant bags and the battle pass),
// behind a seam the program's wiring fills; until then each call is logged and does nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Seam.h"

class DebugPanelNeighbours : public engine::Seam<DebugPanelNeighbours> {
 public:
  static constexpr std::string_view kSeamName = "DebugPanelNeighbours";
  virtual ~DebugPanelNeighbours() = default;

  // The plant collection's bags.
  virtual bool IsPlantBagPlantsUnlockedAll(const std::string& bagId);
  virtual void ProcessRandomPlantRewardsByOpenedPlantBag(const std::string& bagId);
  virtual void ProcessSeveralRandomPlantRewardsByOpenedPlantBag(const std::string& bagId, int count);

  // The battle pass.
  virtual bool BattlePassPossibility();
  virtual void IncrementBattlePassBadges();
  virtual std::vector<std::string> GetBattlePassesActiveAll();
  virtual bool TryIncrementBattlePassLevel(const std::string& battlePassId);
};
