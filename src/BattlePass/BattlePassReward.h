// The claim state of one reward of one battle pass: whether its free and its premium part are still to be
// claimed.
#pragma once

#include <string>
#include <string_view>

struct BattlePassReward {
  // The reward row's id, "{pass id}-{index}".
  std::string Id;
  bool HasReward = true;
  bool HasPremiumReward = true;

  // Both parts to be claimed again.
  void Reset();
  // "id|True|False"; a flag that does not parse reads as false.
  static BattlePassReward Parse(std::string_view text);
  std::string ToString() const;
};
