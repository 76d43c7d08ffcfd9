// The coin counter's item and stored value.
#include "shell/Coins.h"

#include "engine/Palette.h"
#include "engine/Text.h"
#include "engine/Widgets.h"
#include "shell/DataManager.h"

void Coins::SubscribeDataChanges() {
  Init(ResourceItem::Coin, DataManager::Coins());
  ResourceView::SubscribeDataChanges();
}

void Coins::UpdateView() {
  UpdateQuantity(DataManager::Coins());
}

engine::Image& Coins::CreatePill(engine::GameObject& parent) {
  engine::Image& pill = engine::Widgets::CreatePanel(parent, "Coins", engine::palette::kCounter, "pill");
  engine::Image& coin = engine::Widgets::CreateImage(pill.gameObject(), "Coin", "coin");
  coin.rectTransform().Place({0, 0.5F}, {12, 0}, {80, 80});
  coin.rectTransform().SetPivot({0, 0.5F});
  engine::Text& amount = engine::Widgets::CreateText(
      pill.gameObject(), "Amount", "",
      {.fontSize = 54, .alignment = engine::TextAnchor::MiddleRight, .wrap = false});
  amount.rectTransform().Stretch(100, 0, 32, 0);
  // On the pill itself: a copy of the counter (the extra-coins tutorial's) and its fades take the whole look.
  pill.gameObject().AddComponent<Coins>().Setup(&amount, &coin.rectTransform(), false);
  return pill;
}
