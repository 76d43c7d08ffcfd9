// The inline picture tag and the reward term of each economy item.
#pragma once

#include <string>

#include "shell/ResourceItem.h"

namespace Extentions {

class ResourceItemExtensions {
 public:
  // The rich-text sprite tag of the item ("<sprite name=coin>"), empty for None; std::out_of_range naming
  // "resourceItem" for PiggyCoin, BattlePassBadge and values outside the enumeration.
  static std::string GetResourceFontSpriteAssetName(ResourceItem item);
  // The localisation term of the item's reward ("RewardCoins"), empty for LevelStar; std::out_of_range naming
  // "resourceItem" for PiggyCoin, BattlePassBadge, None and values outside the enumeration.
  static std::string GetRewardResourcesLocalizationName(ResourceItem item);
};

}  // namespace Extentions
