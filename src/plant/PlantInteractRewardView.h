// The panel's take-reward stage: the oxygen and the item the finished interaction gives.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "plant/PlantFadeView.h"
#include "plant/PlantRewardParameters.h"
#include "shell/SoundData.h"

namespace plant {

// Adds reward widgets and a take button's event to the base view's showing and fading. SetUp
// connects the parts, Init shows or hides the stage for a plant, and SelectClick tells subscribers
// that the reward was taken; crediting it is left to them.
class PlantInteractRewardView : public PlantFadeView {
 public:
  // Plain pointers for passing the widgets in; SetUp copies them into handles, so this struct need
  // not outlive the call.
  struct Parts {
    engine::Image* oxygenImage = nullptr;
    engine::Text* oxygensRewardText = nullptr;
    engine::GameObject* resourcesRewardContent = nullptr;
    engine::Image* resourcesImage = nullptr;
    engine::Text* resourcesRewardText = nullptr;
  };
  void SetUp(CanvasGroupFade& fade, engine::GameObject& content, const Parts& parts);

  void Init(const std::string& plantId, bool active, bool fade);
  void SelectClick();
  engine::Event<>& OnSelectButtonClicked() { return onSelectButtonClicked_; }

  // Where the credited oxygen and item fly from.
  engine::RectTransform& OxygenImageRect() const { return _oxygenImage->rectTransform(); }
  engine::RectTransform& ResourcesImageRect() const { return _resourcesImage->rectTransform(); }
  const engine::Text& OxygensRewardText() const { return *_oxygensRewardText; }
  // Tests the item block itself, whereas IsShown tests the content of the whole view.
  bool IsResourcesRewardShown() const { return _resourcesRewardContent->ActiveSelf(); }

 private:
  SoundData _clickSoundData{"click"};
  engine::Handle<engine::Image> _oxygenImage;
  engine::Handle<engine::Text> _oxygensRewardText;
  engine::Handle<engine::GameObject> _resourcesRewardContent;
  engine::Handle<engine::Image> _resourcesImage;
  engine::Handle<engine::Text> _resourcesRewardText;
  // Set at construction, so Init has its reward parameters without a separate step.
  std::vector<RewardParameter> _rewardParameters = DefaultRewardParameters();
  engine::Event<> onSelectButtonClicked_;
};

}  // namespace plant
