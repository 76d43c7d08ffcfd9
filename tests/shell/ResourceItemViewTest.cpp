// The hint item button: its look by stock, the purchase of one hint for coins, the shop when coins run
// short, the activated toggle and the lock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Widgets.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/PopupFixture.h"
#include "shell/Dialogs/ShopDialog.h"
#include "shell/ResourceItemView.h"

namespace shelltest {
namespace {

using State = ResourceItemView::ViewState;

// Builds a hint button from its parts, sets stock and coins in DataManager, taps the button and
// checks its state, its look and the sent events. MakeButton assembles and enables the button, and
// Look condenses the visible containers and label into one short string for comparison. Stock and
// coins are normally set before the button is built, and changes made afterwards test whether the
// button follows them. The expected looks put the price at 100 coins for a letter and 250 for a
// word.
class ResourceItemViewTest : public PopupFixture {
 protected:
  // A button of `item` with every part of the look, enabled once set up.
  ResourceItemView& MakeButton(ResourceItem item, bool useAtOnce = false) {
    engine::GameObject& canvas = engine::Widgets::CreateCanvas("Screen").gameObject();
    engine::Button& button = engine::Widgets::CreateButton(canvas, "Hint", "");
    engine::GameObject& root = button.gameObject();
    // Kept inactive while the parts are added, so that the view is not enabled before Setup has
    // given it its item and containers.
    root.SetActive(false);
    auto part = [&root](const char* name) {
      return &engine::Widgets::CreateElement(root, name).gameObject();
    };
    ResourceItemView::Parts parts{.button = &button,
                                  .availableContainer = part("Available"),
                                  .lockedContainer = part("Locked"),
                                  .activatedContainer = part("Activated"),
                                  .priceContainer = part("Price"),
                                  .quantityContainer = part("Quantity")};
    // The two labels are filled in after the initializer because they are children of containers
    // that it creates.
    parts.priceText = &engine::Widgets::CreateText(*parts.priceContainer, "Text", "");
    parts.quantityText = &engine::Widgets::CreateText(*parts.quantityContainer, "Text", "");
    auto& view = root.AddComponent<ResourceItemView>();
    view.Setup(item, useAtOnce, parts);
    root.SetActive(true);
    Step();
    return view;
  }
  // Which containers show, in the order available, locked, activated, price, quantity, and the label shown.
  static std::string Look(const ResourceItemView& view) {
    std::string look;
    for (const char* name : {"Available", "Locked", "Activated", "Price", "Quantity"}) {
      // Writes the container's first letter if it is active and a dash otherwise, so "A--P- 250"
      // means that the available and price containers show, with 250 as the label.
      look += Child(view.gameObject(), name).ActiveSelf() ? name[0] : '-';
    }
    // Without a visible price the quantity label is read, even when its own container is hidden.
    // That is why an activated button still yields a number, as in "A-A-- 1".
    const char* shown = Child(view.gameObject(), "Price").ActiveSelf() ? "Price/Text" : "Quantity/Text";
    return look + " " + Child(view.gameObject(), shown).GetComponent<engine::Text>()->GetText();
  }
  void Press(ResourceItemView& view) { Tap(view.gameObject()); }
};

// The available container shows in both states. What tells them apart is the last pair: the
// quantity with 3 in stock, the price with none.
TEST_F(ResourceItemViewTest, ShowsTheStockOrThePriceOfItsItem) {
  DataManager::SetLetterBonusAmount(3);
  DataManager::SetWordBonusAmount(0);
  ResourceItemView& letters = MakeButton(ResourceItem::Letter);
  ResourceItemView& words = MakeButton(ResourceItem::Word);
  EXPECT_EQ(letters.State(), State::Available);
  EXPECT_EQ(Look(letters), "A---Q 3");
  EXPECT_EQ(words.State(), State::NotAvailable);
  EXPECT_EQ(Look(words), "A--P- 250");
}

// Coins equal the price here, the boundary of what can be afforded: 100 - 100 = 0. The bought hint
// stays in stock as 1, because activating the button does not use it up.
TEST_F(ResourceItemViewTest, WithNoneOwnedATapBuysOneForItsPriceAndActivates) {
  DataManager::SetLetterBonusAmount(0);
  DataManager::SetCoins(100);
  ResourceItemView& view = MakeButton(ResourceItem::Letter);
  Press(view);
  EXPECT_EQ(DataManager::Coins(), 0) << "exactly the price may be spent";
  EXPECT_EQ(DataManager::LetterBonusAmount(), 1);
  EXPECT_EQ(view.State(), State::Activated);
  EXPECT_EQ(Look(view), "A-A-- 1");
  const std::vector<std::string> changes = Sent("resource_change");
  // Stops the test on a wrong count, before the indexed reads below could run past the end. The
  // coin event is expected first.
  ASSERT_EQ(changes.size(), 2U);
  EXPECT_NE(changes[0].find(R"("resource":"Coin")"), std::string::npos) << changes[0];
  EXPECT_NE(changes[0].find(R"("purpose":"buy_Letter")"), std::string::npos) << changes[0];
  EXPECT_NE(changes[1].find(R"("purpose":"buy_from_riv_100")"), std::string::npos) << changes[1];
  EXPECT_EQ(ShopDialog::Instance(), nullptr);
}

// One coin below the price of 250. The refused purchase must leave no trace: coins, stock and
// state stay as they were and no resource event is sent.
TEST_F(ResourceItemViewTest, OneCoinShortOpensTheShopAndChangesNothing) {
  DataManager::SetWordBonusAmount(0);
  DataManager::SetCoins(249);
  ResourceItemView& view = MakeButton(ResourceItem::Word);
  Press(view);
  EXPECT_NE(ShopDialog::Instance(), nullptr);
  EXPECT_EQ(DataManager::Coins(), 249);
  EXPECT_EQ(DataManager::WordBonusAmount(), 0);
  EXPECT_EQ(view.State(), State::NotAvailable);
  EXPECT_TRUE(Sent("resource_change").empty());
}

// The remote value is a word, not a number, and the price then shows as 0. A player with 0 coins
// can pay that, so the tap adds one hint and the coins stay at 0. The value is set before the
// button is built, so that its first look already uses it.
TEST_F(ResourceItemViewTest, AnUnreadableRemotePriceGivesTheHintForNoCoins) {
  SetRemote("word_bonus_price", "cheap");
  DataManager::SetWordBonusAmount(0);
  DataManager::SetCoins(0);
  ResourceItemView& view = MakeButton(ResourceItem::Word);
  EXPECT_EQ(Look(view), "A--P- 0");
  Press(view);
  EXPECT_EQ(DataManager::WordBonusAmount(), 1);
  EXPECT_EQ(DataManager::Coins(), 0);
}

TEST_F(ResourceItemViewTest, AnActivatedButtonFollowsItsStockUntilItRunsOut) {
  DataManager::SetLetterBonusAmount(2);
  ResourceItemView& view = MakeButton(ResourceItem::Letter);
  Press(view);
  ASSERT_EQ(view.State(), State::Activated);
  // No frame is stepped between the write and the check, so the button has to react to the stock
  // change itself.
  DataManager::SetLetterBonusAmount(1);
  EXPECT_EQ(view.State(), State::Activated) << "a hint used from the stock keeps the button on";
  DataManager::SetLetterBonusAmount(0);
  EXPECT_EQ(view.State(), State::NotAvailable);
  EXPECT_EQ(Look(view), "A--P- 100");
}

// Covers both ways to switch off, a second tap and Deactivate(), which lead to the same look with
// the stock still at 2. With useAtOnce set, a tap leaves the button in the available state.
TEST_F(ResourceItemViewTest, ASecondTapOrDeactivateTogglesOffAndUseAtOnceNeverActivates) {
  DataManager::SetWordBonusAmount(2);
  ResourceItemView& view = MakeButton(ResourceItem::Word);
  Press(view);
  Press(view);
  EXPECT_EQ(view.State(), State::Available);
  Press(view);
  view.Deactivate();
  EXPECT_EQ(Look(view), "A---Q 2");

  ResourceItemView& atOnce = MakeButton(ResourceItem::Word, true);
  Press(atOnce);
  EXPECT_EQ(atOnce.State(), State::Available);
  EXPECT_EQ(DataManager::WordBonusAmount(), 2) << "the button itself uses nothing";
}

TEST_F(ResourceItemViewTest, ALockedButtonIgnoresTapsAndStockAndUnlocksToTheStockOrPrice) {
  DataManager::SetLetterBonusAmount(0);
  // Enough for several letters, so the unchanged 500 below shows that the lock stopped the tap and
  // not a lack of coins.
  DataManager::SetCoins(500);
  ResourceItemView& view = MakeButton(ResourceItem::Letter);
  view.SetLocked(true);
  EXPECT_EQ(Look(view), "-L--- ");
  Press(view);
  // Stock that arrives under the lock changes nothing on screen yet, but unlocking must read it
  // and show 4.
  DataManager::SetLetterBonusAmount(4);
  EXPECT_EQ(view.State(), State::Locked);
  EXPECT_EQ(DataManager::Coins(), 500);
  view.SetLocked(false);
  EXPECT_EQ(Look(view), "A---Q 4");
  // The same round trip with an empty stock has to end on the price instead of the old quantity.
  DataManager::SetLetterBonusAmount(0);
  view.SetLocked(true);
  view.SetLocked(false);
  EXPECT_EQ(Look(view), "A--P- 100");
}

// While the object is inactive the state stays at its last value, although the stock has dropped
// to 0. Enabling it again reads the store, so a stale state lasts only as long as the button is
// hidden.
TEST_F(ResourceItemViewTest, AHiddenButtonStopsFollowingItsStock) {
  DataManager::SetLetterBonusAmount(1);
  ResourceItemView& view = MakeButton(ResourceItem::Letter);
  view.gameObject().SetActive(false);
  DataManager::SetLetterBonusAmount(0);
  EXPECT_EQ(view.State(), State::Available);
  view.gameObject().SetActive(true);
  EXPECT_EQ(view.State(), State::NotAvailable) << "refreshed when shown again";
}

}  // namespace
}  // namespace shelltest
