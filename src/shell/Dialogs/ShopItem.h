// A paid coin tile of the shop: its picture, the coins it sells and its buy button.
#pragma once

#include <string>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"

class ShopItem : public engine::Component {
 public:
  // Wiring of the tile's look and the coins it sells; the buy button's click runs BuyClicked.
  void Setup(int coins, engine::Image& picture, engine::Text& coinsAmount, engine::Button& buyButton);
  // Buys the tile's product ("coins_<coins>") and credits its coins once bought.
  void BuyClicked();
  // The tile's product at the store.
  std::string ProductId() const { return "coins_" + std::to_string(coins_); }

  const engine::Text& CoinsAmount() const { return *coinsAmount_; }
  engine::Button& BuyButton() const { return *buyButton_; }

 private:
  int coins_ = 0;
  engine::Handle<engine::Image> image_;
  engine::Handle<engine::Text> coinsAmount_;
  engine::Handle<engine::Button> buyButton_;
};
