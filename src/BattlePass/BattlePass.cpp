// The pass state, its rewards made from the table or the stored claim states, and its stored text.
#include "BattlePass/BattlePass.h"

#include <stdexcept>

#include "BattlePass/BattlePassTables.h"
#include "BattlePass/BattlePassText.h"
#include "engine/Settings.h"

// Builds a battle pass from its saved claim states or from the reward table, and turns it back
// into text. A pass is stored in two parts: its own fields as one '|'-separated text, and the
// claim states of its rewards under a separate settings key. The pass text carries only that key,
// so Parse fetches the reward text from the settings before it calls the constructor. Setters and
// Reset change memory only, while SaveBattlePassRewards writes to the settings itself.
BattlePass::BattlePass(std::string id, int level, bool isPremiumPurchased, bool isNew,
                       std::string_view rewardsText, std::string rewardsKey, int impressionsNumber,
                       std::optional<std::int64_t> resetAfterSeasonEnd)
    : _id(std::move(id)),
      _level(level),
      _isPremiumPurchased(isPremiumPurchased),
      _isNew(isNew),
      _rewardsSerializedKey(std::move(rewardsKey)),
      _impressionsNumber(impressionsNumber),
      _resetAfterSeasonEnd(resetAfterSeasonEnd) {
  const std::vector<std::string_view> pieces =
      BattlePassText::Split(rewardsText, BattlePassText::BATTLE_PASS_SEPARATOR, false);
  if (!pieces.empty()) {
    for (std::string_view piece : pieces) {
      _rewards.push_back(BattlePassReward::Parse(piece));
    }
    return;
  }
  // The lookup uses the member _id because the parameter id has already been moved from.
  for (const plant::BattlePassRewardConfig* config : BattlePassTables::RewardConfigsOf(_id)) {
    _rewards.push_back(BattlePassReward{config->Id, true, true});
  }
  SaveBattlePassRewards();
}

BattlePass BattlePass::Parse(std::string_view text) {
  const std::vector<std::string_view> fields = BattlePassText::Split(text, '|', true);
  const auto field = [&fields](std::size_t i) { return i < fields.size() ? fields[i] : std::string_view(); };
  const std::string rewardsKey(field(4));
  std::optional<std::int64_t> resetAfter;
  // A missing or empty seventh field stays unset instead of becoming 0, because the manager treats
  // any set value as a season end to compare with.
  if (fields.size() > 6 && !fields[6].empty()) {
    resetAfter = BattlePassText::Integer(fields[6]);
  }
  return BattlePass(std::string(field(0)), static_cast<int>(BattlePassText::Integer(field(1))),
                    BattlePassText::Bool(field(2)), BattlePassText::Bool(field(3)),
                    engine::Settings::Current().GetString(rewardsKey), rewardsKey,
                    fields.size() > 5 ? static_cast<int>(BattlePassText::Integer(fields[5])) : 0, resetAfter);
}

// The order must match the indexes Parse reads. Without a season end the text has six fields, with
// one it has seven, which is the size Parse tests for.
std::string BattlePass::ToString() const {
  std::string text = _id + "|" + std::to_string(_level) + "|" +
                     BattlePassText::BoolText(_isPremiumPurchased) + "|" + BattlePassText::BoolText(_isNew) +
                     "|" + _rewardsSerializedKey + "|" + std::to_string(_impressionsNumber);
  if (_resetAfterSeasonEnd) {
    text += "|" + std::to_string(*_resetAfterSeasonEnd);
  }
  return text;
}

void BattlePass::SaveBattlePassRewards() const {
  std::vector<std::string> pieces;
  for (const BattlePassReward& reward : _rewards) {
    pieces.push_back(reward.ToString());
  }
  engine::Settings::Current().SetString(_rewardsSerializedKey,
                                        BattlePassText::Join(pieces, BattlePassText::BATTLE_PASS_SEPARATOR));
}

// Leaves the rewards and the impressions alone; the manager resets the rewards separately and
// stores both parts.
void BattlePass::Reset() {
  _level = 0;
  _isPremiumPurchased = false;
  _isNew = true;
}

BattlePassReward& BattlePass::Reward(std::string_view rewardId) {
  for (BattlePassReward& reward : _rewards) {
    if (reward.Id == rewardId) {
      return reward;
    }
  }
  throw std::out_of_range("battle pass " + _id + " has no reward " + std::string(rewardId));
}
