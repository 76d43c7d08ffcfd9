// Each reward item's icon template: an image of its battle-pass sprite.
#include "plant/BattlePassRewardIcons.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Templates.h"
#include "plant/PlantTypes.h"

namespace plant {

std::string BattlePassRewardIcons::TemplateName(ResourceItem item) {
  return "BattlePassRewardIcon_" + std::string(EnumMemberName(item));
}

void BattlePassRewardIcons::Register() {
  for (ResourceItem item : kItems) {
    const std::string name = TemplateName(item);
    if (engine::Templates::Contains(name)) {
      continue;
    }
    std::string sprite = "battlepasses/reward_" + std::string(EnumMemberName(item));
    for (char& c : sprite) {
      c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    engine::Templates::Register(
        name, [sprite](engine::GameObject& root) { root.AddComponent<engine::Image>().SetSprite(sprite); });
  }
}

}  // namespace plant
