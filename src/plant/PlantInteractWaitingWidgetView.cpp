// The collapsed widget.
#include "plant/PlantInteractWaitingWidgetView.h"

#include "plant/PlantsDataManager.h"
#include "shell/PopupSounds.h"

namespace plant {

// Fills the small widget with the interaction's sprite, a bar and the time left, and reports when
// it is selected. SetUp has to come first, since the other methods use the parts unchecked. Init
// turns the mark on and SelectClick turns it off until the next Init.
void PlantInteractWaitingWidgetView::SetUp(const Parts& parts) {
  _markObject = parts.markObject;
  _interactTypeImage = parts.interactTypeImage;
  _timerBarImage = parts.timerBarImage;
  _plantTimerView = parts.plantTimerView;
}

void PlantInteractWaitingWidgetView::Init(PlantInteractType plantInteractType) {
  ApplyInteractSprite(_interactParameters, plantInteractType, *_interactTypeImage);
  _markObject->SetActive(true);
}

void PlantInteractWaitingWidgetView::InitTimerUI(const std::string& plantId) {
  const std::int64_t secondsLeft =
      PlantsDataManager::Instance().GetSecondsLeftBeforePlantCompleteInteract(plantId);
  const float total =
      static_cast<float>(PlantsConfigManager::Instance()->GetPlantConfig(plantId).InteractMinutes() * 60);
  if (total > 0) {
    // The bar empties as time passes: 150 of 600 s left gives 0.25. A zero length leaves it
    // unchanged.
    _timerBarImage->SetFillAmount(static_cast<float>(secondsLeft) / total);
  }
  _plantTimerView->SetTimerText(static_cast<int>(secondsLeft));
}

void PlantInteractWaitingWidgetView::SelectClick() {
  onSelectButtonClicked_.InvokeLoggingErrors();
  _markObject->SetActive(false);
  PopupSounds::Play(_clickSoundData);
}

}  // namespace plant
