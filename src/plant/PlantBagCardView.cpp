// The bag card.
#include "plant/PlantBagCardView.h"

#include "engine/RectTransform.h"
#include "engine/Widgets.h"

namespace plant {

// Builds a card whose single picture stretches over it with its proportions kept, and which has no
// sprite name until Init gives it one.
PlantBagCardView& PlantBagCardView::Create(engine::GameObject& parent) {
  engine::RectTransform& root = engine::Widgets::CreateElement(parent, "PlantBagCardView");
  auto& view = root.gameObject().AddComponent<PlantBagCardView>();
  view._plantBagImage = engine::Widgets::CreateImage(root.gameObject(), "Bag", "");
  view._plantBagImage->rectTransform().Stretch();
  view._plantBagImage->SetPreserveAspect(true);
  return view;
}

void PlantBagCardView::Init(const engine::Sprite* sprite) {
  // A null sprite clears the name instead of being dereferenced.
  _plantBagImage->SetSprite(sprite != nullptr ? sprite->Name() : "");
}

}  // namespace plant
