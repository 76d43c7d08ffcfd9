// The battle-pass rows of the plant configuration tables, as the passes look them up.
#pragma once

#include <string_view>
#include <vector>

#include "plant/PlantsConfigManager.h"

namespace BattlePassTables {

// The loaded tables, or nullptr before the plant configuration exists.
const plant::PlantsConfigManager* Tables();
// The pass's reward rows in table order: exactly the ids "{pass id}-{n}", so that no pass takes the rows of
// another whose id contains its own.
std::vector<const plant::BattlePassRewardConfig*> RewardConfigsOf(std::string_view passId);

}  // namespace BattlePassTables
