// The panel's first stage: the button that starts the plant's interaction, showing its kind.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/Image.h"
#include "engine/Subscription.h"
#include "plant/PlantFadeView.h"
#include "plant/PlantTypes.h"
#include "shell/SoundData.h"

namespace plant {

class PlantInteractStartView : public PlantFadeView {
 public:
  struct Parts {
    engine::Image* sunbathingImage = nullptr;
    engine::Image* wateringImage = nullptr;
    engine::Image* fertilizingImage = nullptr;
  };
  void SetUp(CanvasGroupFade& fade, engine::GameObject& content, const Parts& parts);

  // Any kind but Sunbathing and Music fails (std::out_of_range naming "plantInteractType").
  void Init(PlantInteractType plantInteractType, bool active, bool fade);
  // The start button.
  void StartClick();
  engine::Event<>& OnStartButtonClicked() { return onStartButtonClicked_; }

 private:
  engine::Handle<engine::Image> _sunbathingImage;
  engine::Handle<engine::Image> _wateringImage;
  engine::Handle<engine::Image> _fertilizingImage;
  SoundData _clickSoundData{"click"};
  engine::Event<> onStartButtonClicked_;
  engine::Subscription fadeListening_;
};

}  // namespace plant
