// The battle-pass table records as the loaders fill them; what the passes make of them is the battle pass's.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "lang/DateTime.h"
#include "plant/PlantObjectTemplate.h"
#include "plant/PlantTypes.h"

namespace plant {

struct BattlePassConfig {
  std::string Id;
  std::string LocalizationKey;
  std::string LocalizationBadgesKey;
  std::string IconSpriteKey;
  std::string RewardFinallySpriteKey;
  std::string PopupSpriteKey;
  std::string WidgetIconPrefabKey;
  std::string RewardIconPrefabKey;
  std::string StartDateTimeRCParameter;
  std::string FinishDateTimeRCParameter;
  // The season's day dates as the table gives them, until RebaseSeason moves them to the current season.
  lang::DateTime StartDateTimeDefault;
  lang::DateTime FinishDateTimeDefault;
  std::string RewardsSettingsKey;

  // Moves both dates by whole years to the year of `now` (29 February becomes 28 February in a year without
  // it); a season that crosses New Year then ends in the next year once `now` is past its finish, else starts
  // in the previous one. The loader does it once per table load, so a running process keeps its seasons
  // across New Year.
  void RebaseSeason(lang::DateTime now);

  std::string DebugText() const;
};

struct BattlePassRewardConfig {
  std::string Id;
  std::int32_t RequiredLevels = 0;
  ResourceItem _rewardTypeKvx = ResourceItem::Coin;
  ResourceItem _rewardTypeKvxc = ResourceItem::Coin;
  std::int32_t Reward = 0;
  ResourceItem _offerRewardTypeKvx = ResourceItem::Coin;
  ResourceItem _offerRewardTypeKvxc = ResourceItem::Coin;
  std::int32_t OfferReward = 0;

  // The free and the premium part's item in the running edition.
  ResourceItem RewardType() const;
  ResourceItem OfferRewardType() const;
  std::string DebugText() const;
};

struct BattlePassColorsConfig {
  std::string Id;
  engine::Color BackgroundColor;
  engine::Color SliderColor;
  engine::Color RewardColor;
  engine::Color RewardClaimedColor;
  engine::Color RewardPremiumColor;

  std::string DebugText() const;
};

struct BattlePassResourcesConfig {
  ::ResourceItem ResourceItem = ::ResourceItem::Coin;
  // The object template that shows the item as a reward icon; nullptr when it did not load.
  const PlantObjectTemplate* RewardResourcePrefab = nullptr;

  std::string DebugText() const;
};

}  // namespace plant
