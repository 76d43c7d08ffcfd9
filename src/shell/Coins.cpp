// The coin counter's item and stored value.
#include "shell/Coins.h"

#include "shell/DataManager.h"

void Coins::SubscribeDataChanges() {
  Init(ResourceItem::Coin, DataManager::Coins());
  ResourceView::SubscribeDataChanges();
}

void Coins::UpdateView() {
  UpdateQuantity(DataManager::Coins());
}
