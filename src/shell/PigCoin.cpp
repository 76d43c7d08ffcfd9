// The piggy bank coin counter's item and stored value.
#include "shell/PigCoin.h"

#include "shell/DataManager.h"

void PigCoin::SubscribeDataChanges() {
  Init(ResourceItem::PiggyCoin, DataManager::PiggyCoins());
  ResourceView::SubscribeDataChanges();
}

void PigCoin::UpdateView() {
  UpdateQuantity(DataManager::PiggyCoins());
}
