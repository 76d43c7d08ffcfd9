// A result prize's look.
#include "TournamentMeta/TournametrRewardObject.h"

#include "engine/Localization.h"
#include "engine/Widgets.h"
#include "lang/Format.h"

// Builds a prize with its picture above and a coin beside the amount below, and leaves it hidden.
// Create keeps handles to the parts that change, and Show later uses them to reveal the prize and
// fill in the amount. The coin's position goes back to the caller as the start of the coins'
// flight.
TournametrRewardObject& TournametrRewardObject::Create(engine::GameObject& parent, std::string name,
                                                       std::string sprite, float size) {
  engine::RectTransform& root = engine::Widgets::CreateElement(parent, std::move(name));
  // The extra 100 leaves a row for the coin and text: a size of 200 gives a root 300 high.
  root.SetSizeDelta({300, size + 100});
  TournametrRewardObject& reward = root.gameObject().AddComponent<TournametrRewardObject>();
  engine::Image& picture = engine::Widgets::CreateImage(root.gameObject(), "Prize", std::move(sprite));
  picture.rectTransform().Place({0.5F, 1}, {0, 0}, {size, size});
  engine::Image& coin = engine::Widgets::CreateImage(root.gameObject(), "Coin", "coin");
  coin.rectTransform().Place({0.5F, 0}, {-70, 10}, {64, 64});
  engine::Text& quantity = engine::Widgets::CreateText(
      root.gameObject(), "Quantity", "",
      {.fontSize = 56, .alignment = engine::TextAnchor::MiddleLeft, .wrap = false});
  quantity.rectTransform().Place({0.5F, 0}, {60, 2}, {200, 80});
  reward._quantityText = &quantity;
  reward._coinAnchor = &coin.rectTransform();
  reward._objectToShow = &root.gameObject();
  root.gameObject().SetActive(false);
  return reward;
}

engine::Vector2 TournametrRewardObject::Show(int quantity) {
  _objectToShow->SetActive(true);
  // A quantity of 50 reads "+50".
  _quantityText->SetText(lang::Format("+{0}", quantity));
  return _coinAnchor->Position();
}
