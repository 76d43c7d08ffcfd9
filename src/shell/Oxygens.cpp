// The oxygen counter's item and stored value.
#include "shell/Oxygens.h"

#include "shell/DataManager.h"

void Oxygens::SubscribeDataChanges() {
  Init(ResourceItem::Oxygen, DataManager::Oxygens());
  ResourceView::SubscribeDataChanges();
}

void Oxygens::UpdateView() {
  UpdateQuantity(DataManager::Oxygens());
}
