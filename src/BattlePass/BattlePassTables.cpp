// Reward rows matched to their pass by the exact id pattern.
#include "BattlePass/BattlePassTables.h"

#include <algorithm>
#include <string>

namespace BattlePassTables {

const plant::PlantsConfigManager* Tables() {
  return plant::PlantsConfigManager::Instance();
}

std::vector<const plant::BattlePassRewardConfig*> RewardConfigsOf(std::string_view passId) {
  std::vector<const plant::BattlePassRewardConfig*> rows;
  const plant::PlantsConfigManager* tables = Tables();
  // Before the configuration exists the caller gets an empty list.
  if (tables == nullptr) {
    return rows;
  }
  for (const auto& [id, row] : tables->BattlePassRewardConfigs()) {
    const std::string_view text(id);
    // For pass "spring", "spring-12" matches, "spring2-1" fails at the '-' test and "spring-a1" at
    // the digits. The length test keeps the index in range and demands a digit, since all_of
    // accepts an empty range.
    if (text.size() > passId.size() + 1 && text.starts_with(passId) && text[passId.size()] == '-' &&
        std::all_of(text.begin() + static_cast<std::ptrdiff_t>(passId.size()) + 1, text.end(),
                    [](char c) { return c >= '0' && c <= '9'; })) {
      rows.push_back(&row);
    }
  }
  return rows;
}

}  // namespace BattlePassTables
