// Tests of DataManagerEconomy.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "shell/DataManager.h"
#include "shell/PlayerDataFixture.h"

namespace {

// Records what a change of the player's resources sets off. Handlers subscribed in the constructor
// append labels to raised_, while Reports() parses the analytics events, so a test can check the
// stored value, the raised events and the reports separately. The three do not always go together:
// some changes raise without reporting, others report without raising.
class DataManagerEconomyTest : public shelltest::PlayerDataFixture {
 protected:
  // Subscribing here puts the handlers in place before a test body runs. All of them append to one
  // vector, which therefore also records the order in which events were raised.
  DataManagerEconomyTest() {
    subscriptions_.push_back(
        DataManager::CoinsAmountChangedEvent().Subscribe([this] { raised_.push_back("coins"); }));
    subscriptions_.push_back(
        DataManager::OxygenAmountChangedEvent().Subscribe([this] { raised_.push_back("oxygen"); }));
    subscriptions_.push_back(
        DataManager::LetterAmountChangedEvent().Subscribe([this] { raised_.push_back("letters"); }));
    subscriptions_.push_back(
        DataManager::WordHintAmountChangedEvent().Subscribe([this] { raised_.push_back("words"); }));
    subscriptions_.push_back(
        DataManager::WordsCollectedCountChangedEvent().Subscribe([this] { raised_.push_back("collected"); }));
    // The general event passes the item and the signed change, so its label has two parts, such as
    // "Coin 5", and cannot be mistaken for the plain labels of the specific events.
    subscriptions_.push_back(
        DataManager::OnResourceQuantityChangedEvent().Subscribe([this](ResourceItem item, int change) {
          raised_.push_back(ToString(item) + " " + std::to_string(change));
        }));
  }
  // The "resource_change" reports of this run.
  std::vector<nlohmann::json> Reports() const {
    std::vector<nlohmann::json> reports;
    for (const shelltest::SentEvent& event : Sent("resource_change")) {
      reports.push_back(nlohmann::json::parse(event.json));
    }
    return reports;
  }

  std::vector<std::string> raised_;

 private:
  // Held as a member so the handles last for the whole test. Being declared after raised_, they
  // are destroyed before the vector their handlers write to.
  std::vector<engine::Subscription> subscriptions_;
};

TEST_F(DataManagerEconomyTest, NewPlayerStartsWithTheStartingEconomy) {
  EXPECT_EQ(DataManager::Coins(), 100);
  EXPECT_EQ(DataManager::Oxygens(), 100);
  EXPECT_EQ(DataManager::LetterBonusAmount(), 3);
  EXPECT_EQ(DataManager::WordBonusAmount(), 2);
  EXPECT_EQ(DataManager::Rockets(), 2);
  EXPECT_EQ(DataManager::SpecifiedLetters(), 2);
}

TEST_F(DataManagerEconomyTest, ChangeQuantityStoresRaisesAndReportsWithThePurpose) {
  EXPECT_TRUE(DataManager::ChangeQuantity(ResourceItem::Coin, 5, "extra_word", false));
  EXPECT_EQ(Store().GetInt("COINS"), 105);
  // The coin setter's own event comes before the general one, and the vector comparison fixes that
  // order.
  EXPECT_EQ(raised_, (std::vector<std::string>{"coins", "Coin 5"}));
  const std::vector<nlohmann::json> reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["resource"], "Coin");
  EXPECT_EQ(reports[0]["prev_quantity"], 100);
  EXPECT_EQ(reports[0]["new_quantity"], 105);
  EXPECT_EQ(reports[0]["change_quantity"], 5);
  EXPECT_EQ(reports[0]["purpose"], "extra_word");
}

TEST_F(DataManagerEconomyTest, AZeroChangeRaisesOnlyTheGeneralEventAndAnAnimatedOneOnlyTheSetters) {
  // Adding 0 leaves the coins at 100, so the setter stays silent, yet the general event is still
  // raised with a change of 0.
  DataManager::ChangeQuantity(ResourceItem::Coin, 0, "none", false);
  EXPECT_EQ(raised_, std::vector<std::string>{"Coin 0"});
  raised_.clear();
  // With the last argument true the general event is held back, while the setter still raises its
  // own because the value moved from 100 to 105.
  DataManager::ChangeQuantity(ResourceItem::Coin, 5, "fly", true);
  EXPECT_EQ(raised_, std::vector<std::string>{"coins"});
  // Reporting depends on neither condition: the zero change and the animated one are both sent.
  EXPECT_EQ(Reports().size(), 2u);
}

TEST_F(DataManagerEconomyTest, EveryItemChangesItsOwnQuantity) {
  // The stored result is before - 3 for each row, but the reported quantity needs its own column:
  // PiggyCoin and BattlePassBadge report 0 while the store holds -3.
  struct Case {
    ResourceItem item;
    const char* key;
    int before;
    int reported;  // the new quantity the report carries
  };
  for (const Case& c :
       {Case{ResourceItem::Coin, "COINS", 100, 97}, Case{ResourceItem::Letter, "LetterBonusAmount", 3, 0},
        Case{ResourceItem::Word, "WordBonusAmount", 2, -1}, Case{ResourceItem::Oxygen, "OXYGENS", 100, 97},
        Case{ResourceItem::Star, "STARSBANK", 0, -3}, Case{ResourceItem::LevelStar, "STARS", 0, -3},
        Case{ResourceItem::Rocket, "ROCKETS", 2, -1},
        Case{ResourceItem::SpecifiedLetter, "SPECIFIED_LETTERS", 2, -1},
        Case{ResourceItem::PiggyCoin, "piggy_bank", 0, 0},
        Case{ResourceItem::BattlePassBadge, "BATTLE_PASS_BADGES", 0, 0}}) {
    SCOPED_TRACE(c.key);
    // Emptying the store and starting a new run gives each row the default balances and an empty
    // list of reports. Without it the count of one report below would fail from the second row on.
    Store().DeleteAll();
    NewRun();
    DataManager::ChangeQuantity(c.item, -3, "spent", false);
    // The fallback of -1000 matches no expected value, so a quantity written under a wrong key
    // fails here instead of passing as a default.
    EXPECT_EQ(Store().GetInt(c.key, -1000), c.before - 3);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0]["resource"], ToString(c.item));
    EXPECT_EQ(Reports()[0]["new_quantity"], c.reported);
  }
}

TEST_F(DataManagerEconomyTest, PiggyBankStopsAtTheRemoteCap) {
  // 1490 + 30 would be 1520, and the balance stops at 1500. The deposit is held to the same cap
  // when set directly, 2000 becoming 1500.
  DataManager::SetPiggyCoins(1490);
  DataManager::ChangeQuantity(ResourceItem::PiggyCoin, 30, "level_complete", false);
  EXPECT_EQ(DataManager::PiggyCoins(), 1500);
  // The report for this item carries 0 as the new quantity, even though the bank now holds 1500.
  EXPECT_EQ(Reports().back()["new_quantity"], 0);
  DataManager::SetPiggyBankDeposit(2000);
  EXPECT_EQ(DataManager::PiggyBankDeposit(), 1500);
}

TEST_F(DataManagerEconomyTest, ItemsWithoutAQuantityChangeNothingAndAreNotReported) {
  // Covers the named None value and a number cast into the enum. Both must return false and log an
  // error, with no event, report or balance change.
  for (ResourceItem item : {ResourceItem::None, static_cast<ResourceItem>(42)}) {
    SCOPED_TRACE(ToString(item));
    // A fresh capture per item means the message has to be logged for each of them, not just for
    // the first.
    engine::LogCapture log;
    EXPECT_FALSE(DataManager::ChangeQuantity(item, 10, "gift", false));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "This type of item is not handled"));
  }
  EXPECT_TRUE(raised_.empty());
  EXPECT_TRUE(Reports().empty());
  EXPECT_EQ(DataManager::Coins(), 100);
}

TEST_F(DataManagerEconomyTest, SettersRaiseTheirEventOnlyWhenTheValueChanges) {
  // These are the values a new player already has, so each write is a write without a change and
  // must raise nothing.
  DataManager::SetCoins(100);
  DataManager::SetOxygens(100);
  DataManager::SetLetterBonusAmount(3);
  DataManager::SetWordBonusAmount(2);
  DataManager::SetWordsCollected(0);
  EXPECT_TRUE(raised_.empty());
  DataManager::SetCoins(90);
  DataManager::SetOxygens(99);
  DataManager::SetLetterBonusAmount(4);
  DataManager::SetWordBonusAmount(1);
  DataManager::SetWordsCollected(12);
  // Rockets go from 2 to 7, yet the list below gains no label: this setter raises none of the
  // events recorded here. Direct setters send no reports either, which is left to operations such
  // as ChangeQuantity.
  DataManager::SetRockets(7);
  EXPECT_EQ(raised_, (std::vector<std::string>{"coins", "oxygen", "letters", "words", "collected"}));
  EXPECT_TRUE(Reports().empty());
}

TEST_F(DataManagerEconomyTest, LevelStarsMoveToTheBankWithTwoReports) {
  DataManager::SetLevelStars(7);
  DataManager::SetStarsBank(2);
  DataManager::MoveLevelStarsToBank();
  EXPECT_EQ(DataManager::LevelStars(), 0);
  EXPECT_EQ(DataManager::StarsBank(), 9);
  // The move raises a single general event, for the bank's gain. The loss of level stars shows up
  // only as the second report, with a change of -7.
  EXPECT_EQ(raised_, std::vector<std::string>{"Star 7"});
  const std::vector<nlohmann::json> reports = Reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0]["resource"], "Star");
  EXPECT_EQ(reports[1]["resource"], "LevelStar");
  EXPECT_EQ(reports[1]["change_quantity"], -7);
  EXPECT_EQ(reports[1]["purpose"], "stars_moved_to_bank");
}

TEST_F(DataManagerEconomyTest, ResetsTakeEverythingAway) {
  DataManager::SetLevelStars(4);
  DataManager::SetStarsBank(11);
  DataManager::SetBattlePassBadges(6);
  // Clears both the level stars and the bank and so accounts for two of the three reports. The
  // badges' report is therefore at index 2, with the held amount negated: 6 becomes -6.
  DataManager::ResetStarsCount();
  DataManager::ResetBattlePassBadges();
  EXPECT_EQ(DataManager::LevelStars(), 0);
  EXPECT_EQ(DataManager::StarsBank(), 0);
  EXPECT_EQ(DataManager::BattlePassBadges(), 0);
  const std::vector<nlohmann::json> reports = Reports();
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0]["purpose"], "tournament_finished");
  EXPECT_EQ(reports[2]["purpose"], "not_have_active_battle_passes");
  EXPECT_EQ(reports[2]["change_quantity"], -6);
}

TEST_F(DataManagerEconomyTest, HintPurchasesPayTheRemotePriceWithoutABalanceTest) {
  // Starting from 100 coins and 3 letters, this adds 3 letters for 300 coins, leaving -200. The
  // word bonus then costs 250, giving -450, and the last purchase adds 9 letters, 6 + 9 = 15.
  DataManager::Buy2LetterBonus();
  EXPECT_EQ(DataManager::LetterBonusAmount(), 6);
  EXPECT_EQ(DataManager::Coins(), -200);
  DataManager::Buy1WordBonus();
  EXPECT_EQ(DataManager::WordBonusAmount(), 3);
  EXPECT_EQ(DataManager::Coins(), -450);
  DataManager::Buy3LetterBonus();
  EXPECT_EQ(DataManager::LetterBonusAmount(), 15);
  // Purchases change the balances without going through the reporting path, so no
  // "resource_change" event is sent.
  EXPECT_TRUE(Reports().empty());
}

TEST_F(DataManagerEconomyTest, RateRewardIsPaidOnceWhileThePlayerWaitsForIt) {
  // The waiting flag is still off, so this call pays nothing.
  DataManager::RewardUserIfNeeded();
  EXPECT_EQ(DataManager::Coins(), 100);
  // The first call after this pays 30 and clears the flag, which turns the second into a no-op:
  // the balance is 130, not 160.
  DataManager::SetUserWaitForGiftCoins(true);
  DataManager::RewardUserIfNeeded();
  DataManager::RewardUserIfNeeded();
  EXPECT_EQ(DataManager::Coins(), 130);
  EXPECT_FALSE(DataManager::UserWaitForGiftCoins());
}

TEST_F(DataManagerEconomyTest, PromotionBannerCoinsAreReportedUnderTheirOwnPurpose) {
  DataManager::OnRewardedActionPerformed(25, "main_menu", "banner_a");
  EXPECT_EQ(DataManager::Coins(), 125);
  const std::vector<nlohmann::json> reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["change_quantity"], 25);
  // The purpose is a fixed text: neither "main_menu" nor "banner_a" from the call appears in it.
  EXPECT_EQ(reports[0]["purpose"], "promo_banner_reward");
}

}  // namespace
