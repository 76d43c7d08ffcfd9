// The shop's paid coin tile.
#include "shell/Dialogs/ShopItem.h"

#include <string>

#include "shell/Dialogs/ShopDialog.h"

void ShopItem::Setup(engine::Image& picture, engine::Text& coinsAmount, engine::Button& buyButton) {
  image_ = &picture;
  coinsAmount_ = &coinsAmount;
  buyButton_ = &buyButton;
  buyButton.OnClick().Subscribe(*this, [this] { BuyClicked(); });
}

void ShopItem::BuyClicked() {
  ShopDialog::ShowPurchasesNotAvailable();
}
