// The reward claim state and its stored text.
#include "BattlePass/BattlePassReward.h"

#include <vector>

#include "BattlePass/BattlePassText.h"

// Keeps which parts of a reward, free and premium, are still to be claimed, and stores them as
// "id|free|premium". ToString writes that text and Parse reads it back.
void BattlePassReward::Reset() {
  HasReward = true;
  HasPremiumReward = true;
}

BattlePassReward BattlePassReward::Parse(std::string_view text) {
  const std::vector<std::string_view> fields = BattlePassText::Split(text, '|', true);
  BattlePassReward reward;
  reward.Id = std::string(fields[0]);
  // A missing flag field reads as false, so a shortened text offers nothing to claim.
  reward.HasReward = fields.size() > 1 && BattlePassText::Bool(fields[1]);
  reward.HasPremiumReward = fields.size() > 2 && BattlePassText::Bool(fields[2]);
  return reward;
}

std::string BattlePassReward::ToString() const {
  return Id + "|" + BattlePassText::BoolText(HasReward) + "|" + BattlePassText::BoolText(HasPremiumReward);
}
