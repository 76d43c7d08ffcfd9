// What a plant's interaction pays: its oxygen and its reward item, and how long it takes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "plant/PlantRewardParameters.h"
#include "shell/DialogUtil/BasePopup.h"
#include "shell/ResourceItem.h"

namespace plant {

// Explains one plant's interaction reward in an oxygen line and an optional item block. Show takes
// the plant id and hands it to the private Init, so callers cannot refill the popup separately.
// The widget getters dereference handles that the registered template fills.
class PlantHelpRewardPopup : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "PlantHelpRewardPopup";

  static void Register();
  static void Show(const std::string& plantId);
  static PlantHelpRewardPopup* Instance();

  std::string Name() const override { return std::string(kName); }
  void CloseClick() { HideInternal(); }

  // Inactive when the plant's reward item is None, so check it before relying on the item's image
  // or text.
  engine::GameObject& ResourcesContent() const { return *_resourcesContent; }
  engine::Image& ResourcesImage() const { return *_resourcesImage; }
  engine::Text& ResourcesText() const { return *_resourcesText; }
  engine::Text& OxygenText() const { return *_oxygenText; }

 private:
  void Init(const std::string& plantId);

  // Filled by the template and passed to ApplyRewardSprite when the item's picture is set.
  std::vector<RewardParameter> _rewardParameters;
  engine::Handle<engine::GameObject> _resourcesContent;
  engine::Handle<engine::Image> _resourcesImage;
  engine::Handle<engine::Text> _resourcesText;
  engine::Handle<engine::Text> _oxygenText;
};

}  // namespace plant
