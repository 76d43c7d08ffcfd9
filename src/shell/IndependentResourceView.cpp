// The fallback counter's item images.
#include "shell/IndependentResourceView.h"

// Switches on the one image that matches the item and leaves the counter itself to ResourceView.
// SetImages has to come before Init, because Init switches only the images held at that moment.
void IndependentResourceView::SetImages(engine::GameObject* coin, engine::GameObject* star,
                                        engine::GameObject* oxygen) {
  coinImageGo_ = coin;
  starImageGo_ = star;
  oxygenImageGo_ = oxygen;
}

void IndependentResourceView::Init(ResourceItem item, int quantity) {
  const auto show = [](const engine::Handle<engine::GameObject>& image, bool on) {
    if (engine::GameObject* object = image.Get()) {
      object->SetActive(on);
    }
  };
  show(coinImageGo_, item == ResourceItem::Coin);
  // Both kinds of star share one image.
  show(starImageGo_, item == ResourceItem::Star || item == ResourceItem::LevelStar);
  show(oxygenImageGo_, item == ResourceItem::Oxygen);
  ResourceView::Init(item, quantity);
}
