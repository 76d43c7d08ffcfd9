// Pending deliveries: rewards stored before a rewarded video ends, paid even when the game is closed between.
#include "shell/DataManager.h"

#include "engine/Settings.h"

namespace {

// Keeps a promised reward as two settings entries per item, a quantity and a purpose, whose keys
// are built from the item's text form. Delivery reads both, pays through ChangeQuantity and then
// deletes both. Changing the key format or an item's text would strand rewards already stored.
std::string QuantityKey(ResourceItem item) {
  return "RI_" + ToString(item) + "_PendingDeliveryQuantity";
}

std::string PurposeKey(ResourceItem item) {
  return "RI_" + ToString(item) + "_PendingDeliveryPurpose";
}

}  // namespace

void DataManager::SetItemPendingDelivery(ResourceItem item, int changeQuantity, std::string_view purpose) {
  engine::Settings& settings = engine::Settings::Current();
  settings.SetInt(QuantityKey(item), changeQuantity);
  settings.SetString(PurposeKey(item), purpose);
}

void DataManager::DeliverPendingItem(ResourceItem item) {
  const engine::Settings& settings = engine::Settings::Current();
  const int quantity = settings.GetInt(QuantityKey(item), 0);
  // A missing quantity reads as 0, so both mean that nothing is pending. A negative quantity
  // passes and is taken away.
  if (quantity == 0) {
    return;
  }
  ChangeQuantity(item, quantity, settings.GetString(PurposeKey(item)), false);
  // Forgotten only after the payment, since the purpose is still needed for it.
  ResetItemPendingDelivery(item);
}

void DataManager::DeliverAllPendingItems() {
  for (ResourceItem item : kAllResourceItems) {
    DeliverPendingItem(item);
  }
}

void DataManager::ResetItemPendingDelivery(ResourceItem item) {
  engine::Settings& settings = engine::Settings::Current();
  settings.DeleteKey(QuantityKey(item));
  settings.DeleteKey(PurposeKey(item));
}
