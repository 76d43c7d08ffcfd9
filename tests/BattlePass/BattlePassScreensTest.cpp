// Tests of the battle-pass screens: the reward rows' looks, the track's order and scroll, the widget's tap
// and its end with the pass, the close and back ways out of the pass popup, and the premium unlock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BattlePass/BattlePassPopup.h"
#include "BattlePass/BattlePassPremiumPopup.h"
#include "BattlePass/BattlePassWidgetView.h"
#include "BattlePassFixture.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/ScriptedInput.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/Widgets.h"
#include "shell/Purchases.h"
#include "support/ScriptedPurchases.h"

namespace battlepasstest {
namespace {

// The spring pass with five rewards (four rows and the final one), its colours and every reward icon.
class BattlePassScreensTest : public BattlePassFixture {
 protected:
  // The tables are written before Start, because Init in there works from them. The fixture's own
  // constructor has already run by then, so these files replace what it set up for the same paths.
  BattlePassScreensTest() {
    // The thresholds 1, 2, 4, 6 and 8 explain the badge counts used below: 3 badges unlock sp-0
    // and sp-1, and 6 unlock all but sp-4. The reward column is the free amount and the offer
    // column the premium one, as in "x50" and "x2" for sp-0.
    Folder().Write("resources/BattlePasses/BattlePassRewardsConfig.csv",
                   "id,levels,kvx,kvxc,reward,okvx,okvxc,offer\n"
                   "sp-0,1,Coin,Coin,50,Rocket,Rocket,2\n"
                   "sp-1,2,Letter,Letter,3,Oxygen,Oxygen,20\n"
                   "sp-2,4,Word,Word,1,Coin,Coin,40\n"
                   "sp-3,6,Oxygen,Oxygen,25,SpecifiedLetter,SpecifiedLetter,2\n"
                   "sp-4,8,Coin,Coin,100,Coin,Coin,200\n");
    Folder().Write("resources/BattlePasses/BattlePassColorsConfig.csv",
                   "id,bg,slider,reward,claimed,premium\nsp,#102030,#405060,#708090,#A0B0C0,#D0E0F0\n");
    Folder().Write("resources/BattlePasses/BattlePassResourcesConfig.csv",
                   "item,prefab\nCoin,RewardIcon_Coin\nLetter,RewardIcon_Coin\nWord,RewardIcon_Coin\n"
                   "Rocket,RewardIcon_Coin\nOxygen,RewardIcon_Oxygen\nSpecifiedLetter,RewardIcon_Coin\n");
    // Start is a separate void function because ASSERT_TRUE returns from its caller, which a
    // constructor does not allow.
    Start(lang::DateTime(2026, 4, 10, 12, 0, 0));
  }
  // The purchase backend is set through a static call and would outlast this test, so the scripted
  // one is taken out again.
  ~BattlePassScreensTest() override { Purchases::Use(nullptr); }

  // A run at `now` whose passes are loaded with their art.
  void Start(lang::DateTime now) {
    At(now);
    Purchases::Use(store_);
    Manager().Init();
    // Waits for the art, so that popups and widgets opened by the tests find the loading finished.
    ASSERT_TRUE(Run().RunUntil([] { return Manager().IsBattlePassAssetsInitialized(); }, 30));
    played_.clear();
    // The listener is bound to an object made in this run, so each Start needs its own tracker.
    // played_ is cleared just before, which leaves the tests with the events of their own run.
    engine::GameObject& tracker = engine::GameObject::Create("Tracker");
    Manager().OnBattlePassPlayed().Subscribe(tracker, [this](const std::string& id, bool shown) {
      played_.push_back(id + (shown ? " shown" : " hidden"));
    });
  }

  static BattlePassPopup& OpenPopup() {
    BattlePassPopup::Show("sp");
    // The instance is read straight after Show without stepping a frame, so the popup must exist
    // as soon as Show returns.
    BattlePassPopup* popup = BattlePassPopup::Instance();
    EXPECT_NE(popup, nullptr);
    return *popup;
  }

  // Lists the scrolling rows in their built order. The last reward is not among them, since it has
  // its own place in FinalRow().
  static std::vector<std::string> RowIds(const BattlePassPopup& popup) {
    std::vector<std::string> ids;
    for (const engine::Handle<BattlePassRewardView>& row : popup.Rows()) {
      ids.push_back(row->RewardId());
    }
    return ids;
  }

  static BattlePassWidgetView& Widget() {
    engine::GameObject& host = engine::GameObject::Create("Host");
    engine::GameObject& slot = engine::Widgets::CreateElement(host, "Slot").gameObject();
    BattlePassWidgetView& widget = BattlePassWidgetView::Of(slot);
    widget.Init("sp");
    return widget;
  }

  // One entry for each played event in the order received, such as "sp shown" or "sp hidden".
  std::vector<std::string> played_;
  // Created by a member initialiser, which runs before the constructor's body, so Start can
  // already hand it to Purchases.
  std::shared_ptr<testing_support::ScriptedPurchases> store_ =
      std::make_shared<testing_support::ScriptedPurchases>();
};

TEST_F(BattlePassScreensTest, ARowShowsItsClaimAndMarksByUnlockClaimsAndPremium) {
  struct Case {
    int badges;
    bool hasReward, hasPremium, premiumBought;
    bool claim, claimed, lock;
  };
  // The rules behind the table: a claim is offered when the reward is unlocked and either its free
  // part waits, or its premium part waits and premium is bought. The claimed mark follows the free
  // part alone, and the lock shows until premium is bought. So the fifth case shows claim and
  // claimed together.
  const Case cases[] = {
      {0, true, true, false, false, false, true},   // locked
      {0, true, true, true, false, false, false},   // locked, premium bought
      {1, true, true, false, true, false, true},    // the free part waits
      {1, false, true, false, false, true, true},   // the premium part waits for the track
      {1, false, true, true, true, true, false},    // ... which is bought: claim again
      {1, false, false, true, false, true, false},  // all taken
      {1, true, false, true, true, false, false},   // only the free part left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "badges " << c.badges << " reward " << c.hasReward << " premium "
                                    << c.hasPremium << " bought " << c.premiumBought);
    Badges(c.badges);
    // The flags are changed on the manager's own reward through the reference, before the popup
    // opens and draws its rows from that state.
    BattlePassReward& reward = Manager().GetBattlePassReward("sp", "sp-0");
    reward.HasReward = c.hasReward;
    reward.HasPremiumReward = c.hasPremium;
    Pass("sp").SetIsPremiumPurchased(c.premiumBought);
    const BattlePassPopup& popup = OpenPopup();
    // Rows run from the second last reward down to the first, so the last one is sp-0. The ASSERT
    // below stops the test if that order changes, before the checks compare the wrong row.
    const BattlePassRewardView& row = *popup.Rows().back();
    ASSERT_EQ(row.RewardId(), "sp-0");
    EXPECT_EQ(row.ClaimShown(), c.claim);
    EXPECT_EQ(row.ClaimedShown(), c.claimed);
    EXPECT_EQ(row.PremiumLockShown(), c.lock);
    EXPECT_EQ(row.ThresholdShown(), c.badges == 0);
    // The colour follows the free part only. With just the premium part waiting, the row already
    // has the claimed colour #A0B0C0.
    EXPECT_EQ(row.Background().Color(),
              c.hasReward ? engine::palette::Rgb(0x708090) : engine::palette::Rgb(0xA0B0C0));
    EXPECT_EQ(row.RewardText().GetText(), "x50");
    EXPECT_EQ(row.RewardPremiumText().GetText(), "x2");
    EXPECT_EQ(row.RequiredLevelsText().GetText(), "1");
    // The popup has to be gone before the next case, which expects a freshly drawn one; the run of
    // one second gives the hiding time to finish.
    BattlePassPopup::Instance()->HideInternal();
    Run().RunFor(1);
  }
}

TEST_F(BattlePassScreensTest, RowsRunFromTheSecondLastRewardDownToTheFirstAndTheLastIsTheFinalRow) {
  Badges(3);
  const BattlePassPopup& popup = OpenPopup();
  // Five rewards give four rows: sp-4 is left out of the list and shown as the final row.
  EXPECT_EQ(RowIds(popup), (std::vector<std::string>{"sp-3", "sp-2", "sp-1", "sp-0"}));
  EXPECT_EQ(popup.FinalRow().Row().RewardId(), "sp-4");
  EXPECT_FALSE(popup.FinalRow().Row().ClaimShown()) << "8 badges needed";
  // The number shown is the badge count set above. No level has been raised in this test.
  EXPECT_EQ(popup.LevelsCompletedText().GetText(), "3");
  // A term that the text table lacks is shown as its own key, so the test can compare the key.
  EXPECT_EQ(popup.DescriptionText().GetText(), "BattlePass/battle_pass_description")
      << "no such term in the test table";
}

TEST_F(BattlePassScreensTest, TheLongestNameAndDescriptionStayInTheirLinesClearOfTheIconAndTheClose) {
  BattlePassPopup& popup = OpenPopup();
  // Each named part once; the popup itself stands in for a missing one, which then fails the checks.
  const auto part = [&popup](std::string_view name) -> engine::GameObject& {
    for (engine::RectTransform* child :
         popup.gameObject().GetComponentsInChildren<engine::RectTransform>(true)) {
      // The first object with the name wins. If two parts shared a name, the later one would go
      // unchecked.
      if (child->gameObject().Name() == name) {
        return child->gameObject();
      }
    }
    return popup.gameObject();
  };
  const auto rect = [](const engine::GameObject& object) {
    // World corners put parts under different parents into one coordinate space, which the overlap
    // checks need. Corners 0 and 2 are opposite ones and so span the whole rectangle.
    const auto corners = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return engine::Rect::MinMax(corners[0], corners[2]);
  };
  const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    // Strict comparisons let parts touch: with one ending at 10 and the next starting at 10, 10 <
    // 10 is false and there is no overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  // The longest shipped name and description (Russian and German), the name on one line, the
  // description on two.
  const struct {
    std::string_view object;
    std::string text;
  } cases[] = {
      {"Name", "Зимний пропуск"},
      {"Description", "Решайте уровни, собирайте листочки и забирайте награды"},
      {"Description", "Löse Level, sammle Blätter und hol dir die Belohnungen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    engine::Text* found = part(c.object).GetComponent<engine::Text>();
    // Also catches a renamed or removed part: the lookup then returns the popup itself, which is
    // expected to have no text component.
    ASSERT_NE(found, nullptr);
    engine::Text& text = *found;
    text.SetText(c.text);
    // The preferred height grows with each line the text wraps to, so a text that needs one line
    // too many exceeds the height of its box.
    EXPECT_LE(text.PreferredHeight(), rect(text.gameObject()).height) << "no line spills out";
    EXPECT_FALSE(overlap(rect(text.gameObject()), rect(part("Icon"))));
    EXPECT_FALSE(overlap(rect(text.gameObject()), rect(part("Close"))));
  }
  // The loop compares each text with the icon and the close control; this covers the remaining
  // pair.
  EXPECT_FALSE(overlap(rect(part("Name")), rect(part("Description"))));
}

TEST_F(BattlePassScreensTest, TheTrackScrollsByOneRowPitchPerRowToTheRewardToClaimAfterTwoFrames) {
  // Index 0 claimable: 4 rows - 0 - 2.
  Badges(1);
  BattlePassPopup& first = OpenPopup();
  // Opening the popup does not scroll at once. After one step the position must still be 0, and
  // the second step moves it.
  Run().Step(1);
  EXPECT_EQ(first.ContentPosition(), 0) << "not before the second end of frame";
  // Read as the step sets it: four rows fit the view, so the scroll's elasticity then pulls them back.
  Run().Step(1);
  const float pitch = engine::RectTransform::Of(first.Rows().front()->gameObject()).Size().y;
  // The scroll distance uses a constant, not the measured row height. Changing the height of a row
  // without changing kRowScrollStep makes the track stop between rows, and this check fails.
  EXPECT_EQ(pitch, BattlePassPopup::kRowScrollStep);
  // The position is k pitches, with k = rows - index - 2. For index 0 and four rows that is 4 - 0
  // - 2 = 2.
  EXPECT_EQ(first.ContentPosition(), 2 * pitch);
  first.HideInternal();
  Run().RunFor(1);

  // The first claimable index is 2 (k = 0) or 3 (k < 0): the top of the track.
  for (int claimed : {2, 3}) {
    // Four badges unlock up to sp-2 and six up to sp-3. With the rewards before them taken, the
    // first claimable index is 2 or 3, giving k = 4 - 2 - 2 = 0 and k = 4 - 3 - 2 = -1. The
    // negative value must not scroll past the top.
    Badges(claimed == 2 ? 4 : 6);
    for (int i = 0; i < claimed; ++i) {
      BattlePassReward& reward = Manager().GetBattlePassReward("sp", "sp-" + std::to_string(i));
      reward.HasReward = false;
      reward.HasPremiumReward = false;
    }
    BattlePassPopup& popup = OpenPopup();
    Run().Step(2);
    EXPECT_EQ(popup.ContentPosition(), 0) << claimed;
    popup.HideInternal();
    Run().RunFor(1);
  }

  // Nothing to claim, the last claimed reward is index 1: k = 4 - 1 - 2.
  for (BattlePassReward& reward : Pass("sp").Rewards()) {
    reward.HasReward = true;
    reward.HasPremiumReward = true;
  }
  // Two badges unlock just sp-0 and sp-1, and both are then taken. The search for a claimable
  // reward fails, and the position comes from the last claimed one.
  Badges(2);
  for (const char* id : {"sp-0", "sp-1"}) {
    Manager().GetBattlePassReward("sp", id).HasReward = false;
    Manager().GetBattlePassReward("sp", id).HasPremiumReward = false;
  }
  BattlePassPopup& lastClaimed = OpenPopup();
  Run().Step(2);
  EXPECT_EQ(lastClaimed.ContentPosition(), BattlePassPopup::kRowScrollStep);
  lastClaimed.HideInternal();
  Run().RunFor(1);
}

TEST_F(BattlePassScreensTest, WithNothingToClaimAndOnlyTheFirstRewardClaimedTheTrackStaysWhereItIs) {
  Badges(1);
  Manager().GetBattlePassReward("sp", "sp-0").HasReward = false;
  Manager().GetBattlePassReward("sp", "sp-0").HasPremiumReward = false;
  BattlePassPopup& popup = OpenPopup();
  engine::RectTransform& content = *engine::RectTransform::Of(popup.Rows().front()->gameObject()).Parent();
  // Moves the track off its resting place, so that a scroll up to the first reward can be told
  // from no scroll at all.
  content.SetAnchoredPosition({0, 33});
  // Two steps are needed before the check, because an unwanted scroll would not show up any
  // earlier.
  Run().Step(2);
  // Only the scroll's own elasticity moves it back; a step to index 0 would have put it two rows down.
  EXPECT_LE(popup.ContentPosition(), 33) << "index 0 is not searched for the last claim";
}

TEST_F(BattlePassScreensTest, TheWidgetTapSavesTheNewMarkCountsTheImpressionOpensThePopupAndReportsIt) {
  BattlePassWidgetView& widget = Widget();
  // A new pass shows its message and its special icon slot in place of the progress, the timer and
  // the usual icon.
  EXPECT_TRUE(widget.MessageShown());
  EXPECT_FALSE(widget.ProgressShown());
  EXPECT_FALSE(widget.TimerShown());
  EXPECT_GT(widget.IconIsNewSlot().ChildCount(), 0u);
  EXPECT_EQ(widget.IconSlot().ChildCount(), 0u);
  Pass("sp").SetImpressionsNumber(4);

  widget.OpenClick();
  // The text still holds 4 while the pass in memory has 5, which fixes the order: clear the new
  // mark, save, then count the impression.
  EXPECT_EQ(Store().GetString(BattlePassManager::BATTLE_PASSES_SERIALIZED_KEY), "sp|0|False|False|sp_rw|4")
      << "the new mark is saved first; the impression waits for the next save";
  EXPECT_EQ(Pass("sp").ImpressionsNumber(), 5);
  ASSERT_NE(BattlePassPopup::Instance(), nullptr);
  EXPECT_EQ(BattlePassPopup::Instance()->BattlePassId(), "sp");
  EXPECT_EQ(Manager().GetBattlePassOpenedId("sp"), "sp");
  const std::vector<std::string> offers = Sent("battlepass_open_offer");
  ASSERT_EQ(offers.size(), 1u);
  // The event carries 5, so it is sent after the impression is counted.
  EXPECT_NE(offers[0].find(R"("offer_index":5)"), std::string::npos) << offers[0];
  EXPECT_NE(offers[0].find(R"("offer_auto_index":0)"), std::string::npos) << offers[0];

  // Redrawn when the pass stays shown: no longer new, the progress and the time left.
  Badges(1);
  // Raises the event directly instead of going through ProcessPlay, so the redraw depends on the
  // widget's listener alone.
  Manager().OnBattlePassPlayed().Invoke("sp", true);
  EXPECT_FALSE(widget.MessageShown());
  EXPECT_TRUE(widget.ProgressShown());
  // At level 0 the bar fills towards the first threshold. sp-0 needs one badge and there is one,
  // so it is full.
  EXPECT_FLOAT_EQ(widget.Progress(), 1.0F);
  EXPECT_TRUE(widget.TimerShown());
  EXPECT_TRUE(widget.MarkShown());
}

TEST_F(BattlePassScreensTest, AnEndedPassClosedWithNothingToClaimHidesOnlyItsOwnWidget) {
  BattlePassWidgetView& widget = Widget();
  // The event goes to all listeners, so the widget has to compare the id before it hides.
  Manager().OnBattlePassPlayed().Invoke("other", false);
  EXPECT_TRUE(widget.gameObject().ActiveSelf()) << "another pass's end";
  // The tracker has also recorded the event for "other"; without the clear, the comparison below
  // would find two entries.
  played_.clear();

  // The season is over (1 June) and nothing is left to claim: closing resets the pass and hides the widget.
  Later(lang::DateTime(2026, 6, 2));
  // A count above zero, so that the 0 checked at the end shows the reset took place.
  Badges(3);
  for (BattlePassReward& reward : Pass("sp").Rewards()) {
    reward.HasReward = false;
    reward.HasPremiumReward = false;
  }
  BattlePassPopup& popup = OpenPopup();
  // The close control calls ProcessPlay, which finds the season over and nothing to claim. It
  // resets the pass and reports it as hidden, and the widget reacts to that event.
  popup.CloseClick();
  EXPECT_EQ(played_, std::vector<std::string>{"sp hidden"});
  EXPECT_FALSE(widget.gameObject().ActiveSelf());
  EXPECT_EQ(DataManager::BattlePassBadges(), 0);
}

TEST_F(BattlePassScreensTest, TheBackKeyHidesThePassPopupWithoutSettlingThePass) {
  OpenPopup();
  // Gives the popup time to finish opening before the key is sent.
  Run().RunFor(1);
  engine::ScriptedInput::Key(engine::KeyCode::Escape);
  Run().RunFor(1);
  EXPECT_EQ(BattlePassPopup::Instance(), nullptr);
  EXPECT_TRUE(played_.empty()) << "only the close control calls ProcessPlay";

  BattlePassPopup& popup = OpenPopup();
  Run().RunFor(1);
  popup.CloseClick();
  // The season is still running, so closing reports the pass as staying shown, whatever is left to
  // claim.
  EXPECT_EQ(played_, std::vector<std::string>{"sp shown"});
}

TEST_F(BattlePassScreensTest, AClaimPaysTheRowAndRedrawsItAndThePremiumUnlockOpensThePremiumParts) {
  Badges(1);
  BattlePassPopup& popup = OpenPopup();
  // The same row is kept through the whole test, so the checks after each claim and after the
  // purchase show that it is redrawn in place.
  BattlePassRewardView& row = *popup.Rows().back();
  const int coins = DataManager::Coins();
  row.ClaimClick();
  EXPECT_EQ(DataManager::Coins(), coins + 50);
  EXPECT_FALSE(row.ClaimShown());
  EXPECT_TRUE(row.ClaimedShown());
  EXPECT_TRUE(row.PremiumLockShown());

  popup.PremiumClick();
  BattlePassPremiumPopup* premium = BattlePassPremiumPopup::Instance();
  ASSERT_NE(premium, nullptr);
  EXPECT_EQ(premium->GetText().GetText(), "BattlePass/battle_pass_popup_premium_reward_message_get");
  // The cancelled purchase comes first. It leaves the premium popup open, so the second attempt
  // can use the same pointer.
  store_->answer = Purchases::Result::Canceled;
  premium->UnlockClick();
  EXPECT_FALSE(Manager().IsBattlePassPremiumActivated("sp")) << "not bought";
  EXPECT_FALSE(row.ClaimShown());
  EXPECT_EQ(DataManager::Coins(), coins + 50) << "nothing paid for a cancelled purchase";
  store_->answer = Purchases::Result::Purchased;
  premium->UnlockClick();
  // The scripted store lists each attempt, the cancelled one included, so two entries do not mean
  // two paid purchases.
  EXPECT_EQ(store_->bought, (std::vector<std::string>{"battle_pass_premium", "battle_pass_premium"}));
  // 50 coins from the free part of sp-0 and 250 from the purchase. The premium part of the row is
  // not paid along with it and needs its own claim.
  EXPECT_EQ(DataManager::Coins(), coins + 50 + 250) << "the coins the premium popup promises";
  EXPECT_TRUE(Manager().IsBattlePassPremiumActivated("sp"));
  EXPECT_TRUE(popup.PremiumActiveShown());
  EXPECT_FALSE(popup.PremiumButton().Interactable());
  EXPECT_TRUE(row.ClaimShown()) << "the premium part can be claimed now";
  EXPECT_FALSE(row.PremiumLockShown());
  // The premium popup is hidden over time, so its instance is checked after the run has moved on.
  Run().RunFor(1);
  EXPECT_EQ(BattlePassPremiumPopup::Instance(), nullptr) << "the unlock hides the premium popup";

  const int rockets = DataManager::Rockets();
  // The free part is already taken, so this claim pays the two rockets alone and leaves the row
  // with nothing to offer.
  row.ClaimClick();
  EXPECT_EQ(DataManager::Rockets(), rockets + 2);
  EXPECT_FALSE(row.ClaimShown());
}

TEST_F(BattlePassScreensTest, APassWithoutItsTableRowShowsNoWidgetAndNoPopup) {
  Store().SetString(std::string(BattlePassManager::BATTLE_PASSES_SERIALIZED_KEY),
                    "sp|0|False|True|sp_rw|0$gone|1|False|False|gone_rw|0");
  // The constructor has already made one run, so a second Start is needed to read the text stored
  // above.
  Start(lang::DateTime(2026, 4, 11));
  // Created after Start, so the error found at the end comes from the widget or the popup and not
  // from loading the passes.
  engine::LogCapture log;
  engine::GameObject& slot = engine::GameObject::Create("Slot");
  BattlePassWidgetView& widget = BattlePassWidgetView::Of(slot);
  widget.Init("gone");
  EXPECT_FALSE(slot.ActiveSelf());
  // Calls Show directly, because OpenPopup expects a popup to appear and here none may.
  BattlePassPopup::Show("gone");
  Run().RunFor(1);
  EXPECT_EQ(BattlePassPopup::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"gone\""));
}

}  // namespace
}  // namespace battlepasstest
