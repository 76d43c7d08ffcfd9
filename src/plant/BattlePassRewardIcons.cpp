// Each reward item's and each pass's icon templates: images of their battle-pass sprites.
#include "plant/BattlePassRewardIcons.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Templates.h"
#include "plant/BattlePassConfigs.h"
#include "plant/PlantTypes.h"

namespace plant {
namespace {

void RegisterImage(const std::string& name, std::string sprite) {
  if (engine::Templates::Contains(name)) {
    return;
  }
  engine::Templates::Register(name, [sprite = std::move(sprite)](engine::GameObject& root) {
    root.AddComponent<engine::Image>().SetSprite(sprite);
  });
}

}  // namespace

std::string BattlePassRewardIcons::TemplateName(ResourceItem item) {
  return "BattlePassRewardIcon_" + std::string(EnumMemberName(item));
}

void BattlePassRewardIcons::Register() {
  for (ResourceItem item : kItems) {
    // The letter the player picks is the key hint everywhere the game shows it.
    std::string sprite = item == ResourceItem::SpecifiedLetter
                             ? "battlepasses/reward_key"
                             : "battlepasses/reward_" + std::string(EnumMemberName(item));
    for (char& c : sprite) {
      c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    RegisterImage(TemplateName(item), std::move(sprite));
  }
}

void BattlePassRewardIcons::RegisterPassIcons(const BattlePassConfig& config) {
  for (const std::string* name : {&config.WidgetIconPrefabKey, &config.RewardIconPrefabKey}) {
    if (!name->empty()) {
      RegisterImage(*name, config.IconSpriteKey);
    }
  }
}

}  // namespace plant
