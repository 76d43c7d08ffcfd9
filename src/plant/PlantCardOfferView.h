// The card of the plant offer on display: its picture and the time until the offers rotate.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "shell/TimerText.h"

namespace plant {

class PlantCardOfferView : public engine::Component {
 public:
  // A new offer card under `parent`, with its picture and timer.
  static PlantCardOfferView& Create(engine::GameObject& parent);

  void Init(const std::string& plantOfferId);
  void SetTimer(int seconds);

  engine::Image& OfferImage() const { return *_offerImage; }
  ::TimerText& TimerText() const { return *_timerText; }

 private:
  engine::Handle<engine::Image> _offerImage;
  engine::Handle<::TimerText> _timerText;
};

}  // namespace plant
