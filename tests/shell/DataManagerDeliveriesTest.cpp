// Tests of DataManagerDeliveries.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "shell/DataManager.h"
#include "shell/PlayerDataFixture.h"

namespace {

// Each test parks deliveries through DataManager as a quantity and a purpose under per-item keys
// in the store, then asks for payment. The outcome is checked in three places: the balances, the
// leftover keys and the "resource_change" events.
class DataManagerDeliveriesTest : public shelltest::PlayerDataFixture {
 protected:
  // Flattens each event to "resource change purpose", such as "Coin 50 video_ads_reward", so one
  // vector comparison covers amounts, purposes and payment order together.
  std::vector<std::string> Reported() const {
    std::vector<std::string> reports;
    for (const shelltest::SentEvent& event : Sent("resource_change")) {
      const nlohmann::json json = nlohmann::json::parse(event.json);
      reports.push_back(json["resource"].get<std::string>() + " " +
                        std::to_string(json["change_quantity"].get<int>()) + " " +
                        json["purpose"].get<std::string>());
    }
    return reports;
  }
};

TEST_F(DataManagerDeliveriesTest, PendingItemsArePaidInDeclarationOrderAndForgotten) {
  DataManager::SetItemPendingDelivery(ResourceItem::Oxygen, 3, "daily_gift");
  DataManager::SetItemPendingDelivery(ResourceItem::Coin, 20, "shop");
  // A second delivery for the same item replaces the first instead of adding to it: 50 stays
  // pending, not 70, and the balance ends at 100 + 50 = 150.
  DataManager::SetItemPendingDelivery(ResourceItem::Coin, 50, "video_ads_reward");
  EXPECT_EQ(Store().GetInt("RI_Coin_PendingDeliveryQuantity"), 50);
  EXPECT_EQ(Store().GetString("RI_Coin_PendingDeliveryPurpose"), "video_ads_reward");

  DataManager::DeliverAllPendingItems();
  // Coin comes first although Oxygen was queued first, so the order of the calls that set the
  // deliveries does not matter.
  EXPECT_EQ(Reported(), (std::vector<std::string>{"Coin 50 video_ads_reward", "Oxygen 3 daily_gift"}));
  EXPECT_EQ(DataManager::Coins(), 150);
  EXPECT_EQ(DataManager::Oxygens(), 103);
  for (const char* key : {"RI_Coin_PendingDeliveryQuantity", "RI_Coin_PendingDeliveryPurpose",
                          "RI_Oxygen_PendingDeliveryQuantity", "RI_Oxygen_PendingDeliveryPurpose"}) {
    EXPECT_FALSE(Store().HasKey(key)) << key;
  }
  // Payment removed both keys of each item, so a second pass finds nothing and the report count
  // stays at two.
  DataManager::DeliverAllPendingItems();
  EXPECT_EQ(Reported().size(), 2u);
}

TEST_F(DataManagerDeliveriesTest, ADeliveryLeftBehindIsPaidInTheNextRun) {
  DataManager::SetItemPendingDelivery(ResourceItem::Rocket, 1, "video_ads_reward");
  NewRun();
  // Set before the new run and paid after it, the delivery has to come from the store: 2 starting
  // rockets + 1 = 3.
  DataManager::DeliverPendingItem(ResourceItem::Rocket);
  EXPECT_EQ(DataManager::Rockets(), 3);
  EXPECT_EQ(Reported(), std::vector<std::string>{"Rocket 1 video_ads_reward"});
}

TEST_F(DataManagerDeliveriesTest, ZeroIsNeverPaidAndStaysUntilReset) {
  DataManager::SetItemPendingDelivery(ResourceItem::Word, 0, "nothing");
  DataManager::DeliverAllPendingItems();
  EXPECT_TRUE(Reported().empty());
  // A zero quantity is skipped without being cleaned up, so its key outlives the payment pass
  // until the explicit reset.
  EXPECT_TRUE(Store().HasKey("RI_Word_PendingDeliveryQuantity"));
  DataManager::ResetItemPendingDelivery(ResourceItem::Word);
  EXPECT_FALSE(Store().HasKey("RI_Word_PendingDeliveryQuantity"));
  EXPECT_FALSE(Store().HasKey("RI_Word_PendingDeliveryPurpose"));
}

TEST_F(DataManagerDeliveriesTest, AnInterruptedVideoForgetsItsReward) {
  DataManager::SetItemPendingDelivery(ResourceItem::Coin, 50, "video_ads_reward");
  DataManager::ResetItemPendingDelivery(ResourceItem::Coin);
  DataManager::DeliverAllPendingItems();
  EXPECT_EQ(DataManager::Coins(), 100);
  EXPECT_TRUE(Reported().empty());
}

TEST_F(DataManagerDeliveriesTest, PendingQuantityWithoutAPurposeIsPaidWithAnEmptyOne) {
  // Writes the quantity key directly and leaves the purpose key out. The expected text ends in the
  // space Reported() puts before the empty purpose.
  Store().SetInt("RI_Star_PendingDeliveryQuantity", 4);
  DataManager::DeliverAllPendingItems();
  EXPECT_EQ(Reported(), std::vector<std::string>{"Star 4 "});
}

}  // namespace
