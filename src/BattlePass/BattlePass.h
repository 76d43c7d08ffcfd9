// The saved state of one battle pass: its level, premium and new flags, impressions, the claim states of its
// rewards in track order, and the season end it was last reset after.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BattlePass/BattlePassReward.h"

class BattlePass {
 public:
  // The rewards come from `rewardsText` (the stored claim states, in their saved order); with none saved,
  // one unclaimed reward per reward row of the pass in table order, saved at once under `rewardsKey`.
  BattlePass(std::string id, int level, bool isPremiumPurchased, bool isNew, std::string_view rewardsText,
             std::string rewardsKey, int impressionsNumber,
             std::optional<std::int64_t> resetAfterSeasonEnd = std::nullopt);

  // Fields by '|': id, level, premium, new, rewards key, impressions (read when present), and the Unix
  // seconds of the season end the pass was last reset after (when present). The rewards are read from the
  // settings under the rewards key. Unparsable numbers and flags read as 0 and false.
  static BattlePass Parse(std::string_view text);
  std::string ToString() const;

  // Writes the rewards' claim states, '$'-joined in track order, under RewardsSerializedKey.
  void SaveBattlePassRewards() const;
  // Level 0, premium off, new on.
  void Reset();

  const std::string& Id() const { return _id; }
  int Level() const { return _level; }
  void SetLevel(int level) { _level = level; }
  bool IsPremiumPurchased() const { return _isPremiumPurchased; }
  void SetIsPremiumPurchased(bool purchased) { _isPremiumPurchased = purchased; }
  bool IsNew() const { return _isNew; }
  void SetIsNew(bool isNew) { _isNew = isNew; }
  const std::string& RewardsSerializedKey() const { return _rewardsSerializedKey; }
  int ImpressionsNumber() const { return _impressionsNumber; }
  void SetImpressionsNumber(int number) { _impressionsNumber = number; }
  // Track order: index 0 first, the last is the final reward.
  std::vector<BattlePassReward>& Rewards() { return _rewards; }
  const std::vector<BattlePassReward>& Rewards() const { return _rewards; }
  // The reward with that id; std::out_of_range when the pass has none.
  BattlePassReward& Reward(std::string_view rewardId);
  // The season end (Unix seconds) after which the pass was last reset; none before its first reset.
  std::optional<std::int64_t> ResetAfterSeasonEnd() const { return _resetAfterSeasonEnd; }
  void SetResetAfterSeasonEnd(std::int64_t seasonEnd) { _resetAfterSeasonEnd = seasonEnd; }

 private:
  std::string _id;
  int _level = 0;
  bool _isPremiumPurchased = false;
  bool _isNew = true;
  std::string _rewardsSerializedKey;
  int _impressionsNumber = 0;
  std::vector<BattlePassReward> _rewards;
  std::optional<std::int64_t> _resetAfterSeasonEnd;
};
