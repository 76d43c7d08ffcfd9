// The take-reward stage.
#include "plant/PlantInteractRewardView.h"
#include "shell/PopupSounds.h"

namespace plant {

// Presents an interaction's reward and reports the click that takes it. SetUp must run first,
// since Init and SelectClick use the fade and widgets it stores.
void PlantInteractRewardView::SetUp(CanvasGroupFade& fade, engine::GameObject& content, const Parts& parts) {
  SetUpFade(fade, content);
  _oxygenImage = parts.oxygenImage;
  _oxygensRewardText = parts.oxygensRewardText;
  _resourcesRewardContent = parts.resourcesRewardContent;
  _resourcesImage = parts.resourcesImage;
  _resourcesRewardText = parts.resourcesRewardText;
}

void PlantInteractRewardView::Init(const std::string& plantId, bool active, bool fade) {
  ShowFadeFromHidden(active, fade);
  // The reward is filled in even when active is false.
  ShowInteractReward(plantId, _rewardParameters,
                     {_oxygensRewardText.Get(), _resourcesRewardContent.Get(), _resourcesImage.Get(),
                      _resourcesRewardText.Get()});
}

void PlantInteractRewardView::SelectClick() {
  onSelectButtonClicked_.InvokeLoggingErrors();
  PopupSounds::Play(_clickSoundData);
  // Clearing last also stops a fade that a subscriber started on this view during the event.
  _canvasGroupFade->Clear();
}

}  // namespace plant
