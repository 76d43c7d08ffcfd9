// The object templates that show a battle-pass reward item or a pass as an icon, registered under the names
// the battle-pass tables give ("BattlePassRewardIcon_" + the item's name, a pass's two icon templates).
#pragma once

#include <string>

#include "shell/ResourceItem.h"

namespace plant {

struct BattlePassConfig;

class BattlePassRewardIcons {
 public:
  // The items a pass can reward.
  static constexpr ResourceItem kItems[] = {ResourceItem::Coin,   ResourceItem::Letter,
                                            ResourceItem::Word,   ResourceItem::Oxygen,
                                            ResourceItem::Rocket, ResourceItem::SpecifiedLetter};

  static std::string TemplateName(ResourceItem item);
  // Registers one template per item (an image of its sprite); names already taken stay as they are.
  static void Register();
  // Registers the pass's widget icon and pass icon templates, each an image of its icon sprite, unless the
  // names are taken; the table loader calls it for each pass row, so a new season needs no code.
  static void RegisterPassIcons(const BattlePassConfig& config);
};

}  // namespace plant
