// Tests of the piggy bank: the popup's texts and payout control by the bank's coins, the bar's fill, the
// deposit's move into the bank, the payout through the store and its order, and the offer reports.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "PiggyBank/PiggyBankButton.h"
#include "PiggyBank/PiggyBankPopup.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Widgets.h"
#include "shell/DataManager.h"
#include "shell/MainDialog.h"
#include "shell/Purchases.h"
#include "support/PlayerFixture.h"
#include "support/ScriptedPurchases.h"

namespace {

// Drives the piggy bank through its popup, progress bar and menu button, and checks the results in
// the stored player values and the sent reports. A test sets the bank's coins first and then opens
// the popup or builds the widget, which takes its state from them. Purchases go to a scripted
// store that records what was bought and gives the answer a test chose. Animations move only when
// the test runs time forward, so checks placed before a run see the starting state and those after
// it the settled one.
class PiggyBankTest : public testing_support::PlayerFixture {
 protected:
  // The term table has only the button's text. The info messages have no term, so they show as
  // their keys, which is what the tests compare.
  PiggyBankTest()
      : PlayerFixture("Term,ru,en\npiggy_buy,Разбить: {0},Break it: {0}\n",
                      {"resources/GameMode/GameModeSettings.json", "resources/QuexvaneKVX.json"}, "en") {
    Purchases::Use(store_);
  }
  // The registration is global and would outlast the fixture, so it is taken back here.
  ~PiggyBankTest() override { Purchases::Use(nullptr); }

  static PiggyBankPopup& Open(bool automatic = false) {
    PiggyBankPopup::Show(automatic);
    PiggyBankPopup* popup = PiggyBankPopup::Instance();
    EXPECT_NE(popup, nullptr);
    return *popup;
  }

  // The purposes of the economy changes reported so far, in order.
  static std::vector<std::string> Purposes() {
    std::vector<std::string> purposes;
    for (const std::string& payload : Sent("resource_change")) {
      const std::size_t at = payload.find(R"("purpose":")");
      // 11 is the length of the searched text "purpose":" with its quotes and colon, so the value
      // starts at + 11 and ends before the next quote.
      purposes.push_back(payload.substr(at + 11, payload.find('"', at + 11) - at - 11));
    }
    return purposes;
  }

  std::shared_ptr<testing_support::ScriptedPurchases> store_ =
      std::make_shared<testing_support::ScriptedPurchases>();
};

TEST_F(PiggyBankTest, ThePopupsTextsAndPayoutControlFollowTheBanksCoins) {
  struct Case {
    int coins;
    bool interactable;
    const char* info;
    bool full;
  };
  // The cases sit on the edges: 749 is one coin short of half of 1500, 750 is exactly half and
  // 1500 is full. They rise, because the full bank's offer mark is stored and must still be unset
  // in the first two.
  for (const Case& c :
       {Case{749, false, "piggy_info_empty", false}, Case{750, true, "piggy_info_half", false},
        Case{1500, true, "piggy_info_full", true}}) {
    SCOPED_TRACE(c.coins);
    DataManager::SetPiggyCoins(c.coins);
    PiggyBankPopup& popup = Open();
    EXPECT_EQ(popup.BuyButton().Interactable(), c.interactable);
    EXPECT_EQ(popup.InfoText().GetText(), c.info);
    EXPECT_EQ(popup.FullShown(), c.full);
    EXPECT_EQ(popup.CoinsShown(), !c.full);
    EXPECT_EQ(popup.CoinsText().GetText(), std::to_string(c.coins));
    // The {0} of the term is filled with the price given by the scripted store.
    EXPECT_EQ(popup.BuyButtonText().GetText(), "Break it: purchase_test_price");
    EXPECT_EQ(DataManager::IsPiggyFullBankOfferShowed(), c.full) << "a full bank's show marks its offer seen";
    popup.Hide();
    // Gives the hidden popup a second to finish before the next case opens one.
    Run().RunFor(1);
  }
}

// The bank in Russian, whose empty-bank message is the longest.
class PiggyBankLayoutTest : public testing_support::PlayerFixture {
 protected:
  PiggyBankLayoutTest()
      : PlayerFixture(
            "Term,ru,en\npiggy_info_empty,\"Решайте уровни: копилку можно разбить, когда она наполнится "
            "наполовину\",x\n",
            {"resources/GameMode/GameModeSettings.json", "resources/QuexvaneKVX.json"}, "ru") {}
};

TEST_F(PiggyBankLayoutTest, TheLongestMessageFitsBetweenThePointsAmountsAndThePayoutControl) {
  PiggyBankPopup::Show(false);
  ASSERT_NE(PiggyBankPopup::Instance(), nullptr);
  const PiggyBankPopup& popup = *PiggyBankPopup::Instance();
  // Corners 0 and 2 lie diagonally opposite, so they span the whole rectangle.
  const auto rect = [](const engine::GameObject& object) {
    const auto corners = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return engine::Rect::MinMax(corners[0], corners[2]);
  };
  // The comparisons are strict, so rectangles that only share an edge do not overlap.
  const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  const engine::Text& info = popup.InfoText();
  // rfind from position 0 is a prefix test. It makes sure the long Russian message is on show and
  // not its key; otherwise the fit checks below would measure the wrong text.
  ASSERT_EQ(info.GetText().rfind("Решайте", 0), 0U);
  EXPECT_LE(info.PreferredHeight(), rect(info.gameObject()).height) << "no line spills out";
  EXPECT_FALSE(overlap(rect(info.gameObject()), rect(popup.BuyButton().gameObject())));
  int amounts = 0;
  for (const engine::Text* text : popup.gameObject().GetComponentsInChildren<engine::Text>(true)) {
    if (text->gameObject().Name().rfind("Coins ", 0) == 0) {
      ++amounts;
      EXPECT_FALSE(overlap(rect(info.gameObject()), rect(text->gameObject()))) << text->gameObject().Name();
    }
  }
  // Without this count the loop would pass with nothing checked if no object's name began with
  // "Coins ".
  EXPECT_GT(amounts, 0) << "the points show their amounts";
}

TEST_F(PiggyBankTest, TheBarFillsBetweenItsPointsAndStaysOffBothEndsOfAPartBank) {
  engine::GameObject& slot = engine::Widgets::CreateCanvas("Canvas").gameObject();
  PiggyBankProgressBarUpdater bar = PiggyBankProgressBarUpdater::Build(slot, 400);
  bar.InitProgressBarPoints();
  EXPECT_EQ(bar.Point(1).CoinsValue, 750);
  EXPECT_EQ(bar.Point(2).CoinsValue, 1500);
  struct Case {
    int coins;
    float width;
  };
  // The points at 750 and 1500 coins lie at 200 and 400 of the width. In proportion, 30 coins
  // would give 8 and 1499 about 399.7, but a bank neither empty nor full is held between 40 and
  // 384, so it looks neither. Exactly 0 and 1500 still reach the ends.
  for (const Case& c : {Case{0, 0}, Case{30, 40}, Case{750, 200}, Case{1499, 384}, Case{1500, 400}}) {
    EXPECT_FLOAT_EQ(bar.TargetWidth(c.coins), c.width) << c.coins;
  }

  // Animated to the bank's coins once; a second show with nothing changed sets the width at once.
  DataManager::SetPiggyCoins(1500);
  bar.InitProgressBar();
  bar.UpdateProgressBar();
  // No time has run yet, so the bar is still at 0 while the stored value already holds the target.
  EXPECT_EQ(bar.Width(), 0);
  EXPECT_FLOAT_EQ(DataManager::GetPiggyBankProgressBarFilledLastShowedValue(), 400) << "stored at once";
  Run().RunFor(1);
  EXPECT_FLOAT_EQ(bar.Width(), 400);
  EXPECT_TRUE(Store().GetBool(PiggyBankProgressBarUpdater::BankValueReachedKey(1)));
  EXPECT_TRUE(Store().GetBool(PiggyBankProgressBarUpdater::BankValueReachedKey(2)));
  // A second bar over the same stored values: the last shown width already equals the target of
  // 400, so it is there without any time being run.
  PiggyBankProgressBarUpdater again = PiggyBankProgressBarUpdater::Build(slot, 400);
  again.InitProgressBarPoints();
  again.InitProgressBar();
  again.UpdateProgressBar();
  EXPECT_FLOAT_EQ(again.Width(), 400);
}

TEST_F(PiggyBankTest, TheDepositMovesIntoTheBankUpToItsCapacityWhenTheMenuComesToTheFront) {
  // 1480 and 60 would make 1540. The bank stops at 1500 and the deposit still drops to 0, so the
  // 40 coins over the capacity are not kept for later.
  DataManager::SetPiggyCoins(1480);
  DataManager::SetPiggyBankDeposit(60);
  engine::GameObject& slot = engine::Widgets::CreateCanvas("Canvas").gameObject();
  PiggyBankButton& button = PiggyBankButton::Build(slot);
  Run().Step(1);
  EXPECT_EQ(DataManager::PiggyCoins(), 1500);
  EXPECT_EQ(DataManager::PiggyBankDeposit(), 0);
  const std::vector<std::string> progress = Sent("piggy_progress");
  ASSERT_EQ(progress.size(), 1u);
  EXPECT_NE(progress[0].find(R"("accumulated":1500)"), std::string::npos) << progress[0];
  EXPECT_NE(progress[0].find(R"("buy_status":"progress")"), std::string::npos) << progress[0];
  EXPECT_EQ(Purposes(), std::vector<std::string>{"piggy_bank_deposit"});
  EXPECT_TRUE(button.StickerShown()) << "a full bank";

  // Nothing waits: focusing again moves nothing, and the sticker takes the seen colour once the popup showed.
  MainDialog::OnDialogFocusChanged().Invoke(true);
  EXPECT_EQ(Sent("piggy_progress").size(), 1u);
  // Taken before the click, since showing the popup is what changes the colour.
  const engine::Color fresh = button.StickerColor();
  button.OnPiggyButtonClicked();
  EXPECT_NE(button.StickerColor(), fresh);
  ASSERT_NE(PiggyBankPopup::Instance(), nullptr);
  // Opening by the button counts as the player's own choice, not as an automatic offer.
  EXPECT_FALSE(PiggyBankPopup::Instance()->IsAutoOffer());
}

TEST_F(PiggyBankTest, ThePayoutTurnsEveryPiggyCoinIntoACoinThenEmptiesTheBankAndItsBar) {
  DataManager::SetPiggyCoins(1200);
  // The balance is compared with this starting value, so the test does not depend on how many
  // coins a player begins with.
  const int coins = DataManager::Coins();
  PiggyBankPopup& popup = Open();
  // Lets the bar fill. 1200 coins pass the point at 750, so its mark is set and the payout has
  // something to clear.
  Run().RunFor(1);
  EXPECT_TRUE(Store().GetBool(PiggyBankProgressBarUpdater::BankValueReachedKey(1)));

  // The scripted store answers within the call, so the results are checked without running a
  // frame.
  popup.BuyClick();
  EXPECT_EQ(store_->bought, std::vector<std::string>{"piggy_bank"});
  EXPECT_EQ(DataManager::Coins(), coins + 1200);
  EXPECT_EQ(DataManager::PiggyCoins(), 0);
  // The order matters: the coins are granted before the bank is emptied.
  EXPECT_EQ(Purposes(), (std::vector<std::string>{"piggy_bank_reward", "piggy_bank_reset"}));
  // The point's mark goes with the coins, so a refilled bank starts again with no point reached.
  EXPECT_FALSE(Store().GetBool(PiggyBankProgressBarUpdater::BankValueReachedKey(1)));
  EXPECT_EQ(popup.ProgressBar().Width(), 0);
  EXPECT_EQ(DataManager::GetPiggyBankProgressBarFilledLastShowedValue(), 0);
  EXPECT_FALSE(DataManager::IsPiggyFullBankOfferShowed());
  EXPECT_FALSE(popup.BuyButton().Interactable());
  EXPECT_EQ(PiggyBankPopup::Instance(), &popup) << "the popup stays open";
}

TEST_F(PiggyBankTest, ACanceledOrFailedPurchasePaysNothingAndLeavesTheControlUsable) {
  // 900 is above the 750 needed for a payout, so the control is usable before the first attempt.
  DataManager::SetPiggyCoins(900);
  const int coins = DataManager::Coins();
  PiggyBankPopup& popup = Open();
  // Both answers go through the same open popup, so the second attempt also shows that the first
  // left it working.
  for (Purchases::Result answer : {Purchases::Result::Canceled, Purchases::Result::Failed}) {
    store_->answer = answer;
    popup.BuyClick();
    EXPECT_EQ(DataManager::Coins(), coins);
    EXPECT_EQ(DataManager::PiggyCoins(), 900);
    EXPECT_TRUE(popup.BuyButton().Interactable());
  }
}

TEST_F(PiggyBankTest, EachShowIsReportedAsAnOfferAndRemembersTheLevelAndTheDay) {
  // The automatic index is reported as it was stored, 3, while the general index counts the shows
  // themselves and starts at 1.
  DataManager::SetPiggyOfferShowedAuto(3);
  Open(true).Hide();
  Run().RunFor(1);
  Open(false);
  const std::vector<std::string> offers = Sent("shop_open_offer");
  ASSERT_EQ(offers.size(), 2u);
  EXPECT_NE(offers[0].find(R"("offer_type":"auto")"), std::string::npos) << offers[0];
  EXPECT_NE(offers[0].find(R"("offer_index":1)"), std::string::npos) << offers[0];
  EXPECT_NE(offers[0].find(R"("offer_auto_index":3)"), std::string::npos) << offers[0];
  EXPECT_NE(offers[1].find(R"("offer_type":"manually")"), std::string::npos) << offers[1];
  EXPECT_NE(offers[1].find(R"("buy_offer_name":"piggy_bank")"), std::string::npos) << offers[1];
  // Automatic and manual shows share this count.
  EXPECT_EQ(DataManager::PiggyOfferShowed(), 2);
  EXPECT_EQ(DataManager::PiggyOfferLastShowedLevel(), PacksDataManager::LastAvailableGlobalLevelNumber());
  EXPECT_EQ(DataManager::PiggyOfferLastShowedDayOfYear(), engine::Time::Now().DayOfYear());
}

TEST_F(PiggyBankTest, StoredBankValuesThatDoNotReadTakeTheirDefaultsWithALogLine) {
  engine::LogCapture log;
  // Two texts that are no numbers, and below them a float that is stored as a float but is not
  // finite; each must read as 0.
  Store().SetString("piggy_bank", "full");
  Store().SetString("piggy_bank_deposit", "lots");
  Store().SetFloat("PiggyBankProgressBarFillLastShowedValue", std::numeric_limits<float>::infinity());
  PiggyBankPopup& popup = Open();
  EXPECT_EQ(popup.CoinsText().GetText(), "0");
  EXPECT_EQ(popup.ProgressBar().Width(), 0);
  EXPECT_EQ(DataManager::PiggyBankDeposit(), 0);
  // The quotes are part of the searched text; without them "piggy_bank" would also match the line
  // about "piggy_bank_deposit".
  for (const char* key :
       {"\"piggy_bank\"", "\"piggy_bank_deposit\"", "\"PiggyBankProgressBarFillLastShowedValue\""}) {
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, key)) << key;
  }
}

}  // namespace
