// The picture of the bag on sale, as the collection shows it.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Sprite.h"

namespace plant {

class PlantBagCardView : public engine::Component {
 public:
  // A new bag card under `parent`, with its picture.
  static PlantBagCardView& Create(engine::GameObject& parent);

  void Init(const engine::Sprite* sprite);

  engine::Image& PlantBagImage() const { return *_plantBagImage; }

 private:
  engine::Handle<engine::Image> _plantBagImage;
};

}  // namespace plant
