// The object templates that show a battle-pass reward item as an icon, registered under the names the
// battle-pass resources table gives ("BattlePassRewardIcon_" + the item's name).
#pragma once

#include <string>

#include "shell/ResourceItem.h"

namespace plant {

class BattlePassRewardIcons {
 public:
  // The items a pass can reward.
  static constexpr ResourceItem kItems[] = {ResourceItem::Coin,   ResourceItem::Letter,
                                            ResourceItem::Word,   ResourceItem::Oxygen,
                                            ResourceItem::Rocket, ResourceItem::SpecifiedLetter};

  static std::string TemplateName(ResourceItem item);
  // Registers one template per item (an image of its sprite); names already taken stay as they are.
  static void Register();
};

}  // namespace plant
