// The collapsed waiting stage: a small round widget with the interaction's kind and the time still left.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Image.h"
#include "plant/PlantRewardParameters.h"
#include "plant/PlantTimerView.h"
#include "shell/SoundData.h"

namespace plant {

// Keeps the widget's parts and its selection event for an owner that calls SetUp first, Init when
// an interaction is to be shown and InitTimerUI as time passes. The plant id comes with each timer
// call, because the widget stores none.
class PlantInteractWaitingWidgetView : public engine::Component {
 public:
  // All four parts are required, as none is checked for null before use.
  struct Parts {
    engine::GameObject* markObject = nullptr;
    engine::Image* interactTypeImage = nullptr;
    engine::Image* timerBarImage = nullptr;
    PlantTimerView* plantTimerView = nullptr;
  };
  void SetUp(const Parts& parts);

  void Init(PlantInteractType plantInteractType);
  void InitTimerUI(const std::string& plantId);
  void SelectClick();
  engine::Event<>& OnSelectButtonClicked() { return onSelectButtonClicked_; }
  const engine::Image& TimerBarImage() const { return *_timerBarImage; }

 private:
  SoundData _clickSoundData{"click"};
  engine::Handle<engine::GameObject> _markObject;
  engine::Handle<engine::Image> _interactTypeImage;
  // Init picks the sprite for the interaction kind from this table.
  std::vector<InteractParameter> _interactParameters = DefaultInteractParameters();
  engine::Handle<engine::Image> _timerBarImage;
  engine::Handle<PlantTimerView> _plantTimerView;
  engine::Event<> onSelectButtonClicked_;
};

}  // namespace plant
