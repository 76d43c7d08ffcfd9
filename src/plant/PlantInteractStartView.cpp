// The start stage.
#include "plant/PlantInteractStartView.h"
#include "shell/PopupSounds.h"

#include <stdexcept>

namespace plant {

// Shows the start stage with one picture for the kind of interaction and passes the start click on
// to listeners. SetUp has to run before Init, which switches the images stored here. When a fade
// completes, its direction becomes the shown state and alpha goes back to 1.
void PlantInteractStartView::SetUp(CanvasGroupFade& fade, engine::GameObject& content, const Parts& parts) {
  SetUpFade(fade, content);
  _sunbathingImage = parts.sunbathingImage;
  _wateringImage = parts.wateringImage;
  _fertilizingImage = parts.fertilizingImage;
  fadeListening_ = fade.OnCompleted().Subscribe([this](bool fadedIn) {
    SetShown(fadedIn);
    _canvasGroupFade->SetAlpha(1);
  });
}

void PlantInteractStartView::Init(PlantInteractType plantInteractType, bool active, bool fade) {
  ShowFadeIn(active, fade);
  for (const auto& image : {_sunbathingImage, _wateringImage, _fertilizingImage}) {
    if (image) {
      image->gameObject().SetActive(false);
    }
  }
  switch (plantInteractType) {
    case PlantInteractType::Music:
      // Music is shown with the fertilizing image; the watering image is only hidden.
      _fertilizingImage->gameObject().SetActive(true);
      return;
    case PlantInteractType::Sunbathing:
      _sunbathingImage->gameObject().SetActive(true);
      return;
  }
  // Other kinds throw after ShowFadeIn has run and the images are hidden.
  throw std::out_of_range("plantInteractType");
}

void PlantInteractStartView::StartClick() {
  onStartButtonClicked_.InvokeLoggingErrors();
  PopupSounds::Play(_clickSoundData);
  _canvasGroupFade->Clear();
}

}  // namespace plant
