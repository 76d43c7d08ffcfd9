// One rarity's row in the bag's chances: its colour, its name and its chance in whole percent.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "plant/PlantConfigs.h"

namespace plant {

class PlantProbabilityRarityView : public engine::Component {
 public:
  // A new row under `parent`, 800 × 110.
  static PlantProbabilityRarityView& Create(engine::GameObject& parent);

  void Init(const PlantBagRarityConfig& bagRarity);

  engine::Image& RarityImage() const { return *_rarityImage; }
  engine::Image& ProbabilityImage() const { return *_probabilityImage; }
  engine::Text& RarityText() const { return *_rarityText; }
  engine::Text& ProbabilityText() const { return *_probabilityText; }

 private:
  engine::Handle<engine::Image> _rarityImage;
  engine::Handle<engine::Image> _probabilityImage;
  engine::Handle<engine::Text> _rarityText;
  engine::Handle<engine::Text> _probabilityText;
};

}  // namespace plant
