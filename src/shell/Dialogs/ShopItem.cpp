// The shop's paid coin tile.
#include "shell/Dialogs/ShopItem.h"

#include <string>

#include "shell/DataManager.h"
#include "shell/Dialogs/ShopDialog.h"

// Keeps the tile's parts and subscribes the buy click, which asks the shop to buy the product and
// credits the coins once bought.
void ShopItem::Setup(int coins, engine::Image& picture, engine::Text& coinsAmount,
                     engine::Button& buyButton) {
  coins_ = coins;
  image_ = &picture;
  coinsAmount_ = &coinsAmount;
  buyButton_ = &buyButton;
  buyButton.OnClick().Subscribe(*this, [this] { BuyClicked(); });
}

void ShopItem::BuyClicked() {
  // Captures the amount, not the tile, which may be gone by then.
  ShopDialog::BuyProduct(ProductId(), [coins = coins_] {
    DataManager::ChangeQuantity(ResourceItem::Coin, coins, ShopDialog::kPurchasePurpose, false);
  });
}
