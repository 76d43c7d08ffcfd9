// A paid coin tile of the shop: its picture, the coins it sells and its buy button.
#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"

class ShopItem : public engine::Component {
 public:
  // Wiring of the tile's look; the buy button's click runs BuyClicked.
  void Setup(engine::Image& picture, engine::Text& coinsAmount, engine::Button& buyButton);
  // Logs the tile's amount; purchases do not exist here, so the player is told they are not available.
  void BuyClicked();

  const engine::Text& CoinsAmount() const { return *coinsAmount_; }
  engine::Button& BuyButton() const { return *buyButton_; }

 private:
  engine::Handle<engine::Image> image_;
  engine::Handle<engine::Text> coinsAmount_;
  engine::Handle<engine::Button> buyButton_;
};
