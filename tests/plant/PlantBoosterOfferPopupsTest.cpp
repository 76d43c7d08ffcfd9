// Tests of the daily booster popup over no, one and every booster activated, and of the offer popup: its
// impressions, its closing when the offers hide, and its purchase through the store.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/RectTransform.h"
#include "engine/ScriptedRandom.h"
#include "plant/PlantDailyBoosterPopup.h"
#include "plant/PlantOfferPopup.h"
#include "plant/PlantPopupsFixture.h"
#include "plant/PlantsOfferManager.h"
#include "shell/Purchases.h"
#include "shell/RewardedVideo.h"
#include "shell/TimerText.h"

namespace {

using namespace plant;

// A store whose answers the test gives later, in order of the buys.
class ScriptedPurchases : public Purchases {
 public:
  // Records the product and keeps the callback without calling it, so a purchase stays pending
  // until the test answers. Both lists grow together, which makes waiting[n] the answer to the
  // purchase at products[n].
  void Buy(std::string_view productId, std::function<void(Result)> done) override {
    products.emplace_back(productId);
    waiting.push_back(std::move(done));
  }
  std::vector<std::string> products;
  std::vector<std::function<void(Result)>> waiting;
};

class PlantBoosterOfferPopupsTest : public planttest::PlantPopupsFixture {
 protected:
  PlantBoosterOfferPopupsTest() { Start(); }
  // Returns without settling, so each test decides when the popup's first frames run.
  static PlantDailyBoosterPopup& OpenBoosters() {
    PlantDailyBoosterPopup::Show();
    return *PlantDailyBoosterPopup::Instance();
  }
  static PlantsOfferManager& Offers() { return PlantsOfferManager::Instance(); }
  // The scripted random is a local that lives only as long as this call, so the choice of offer
  // made by Init is repeatable and later draws are left alone.
  void InitOffers() {
    engine::ScriptedRandom random({1});
    Offers().Init();
  }
};

// Goes through three stages in one popup: no booster, the first, then both. Each completed video
// is followed at once by the checks, without a Settle, so the tiles, timer and progress bar have
// to be updated within the completion itself.
TEST_F(PlantBoosterOfferPopupsTest, BoosterTilesFollowTheChainFromNoneToEveryBoosterActivated) {
  auto video = std::make_shared<planttest::ScriptedVideo>();
  // Installed before the popup opens, so that the videos its tiles ask for are collected here and
  // finished by the test.
  RewardedVideo::Use(video);
  PlantDailyBoosterPopup& popup = OpenBoosters();
  Settle();
  ASSERT_EQ(popup.DailyBoosterViews().size(), 2U);
  // Both references are used through all three stages, so the popup must update its tiles in place
  // and not rebuild them.
  const PlantDailyBoosterView& first = *popup.DailyBoosterViews()[0];
  const PlantDailyBoosterView& second = *popup.DailyBoosterViews()[1];
  // Counts the lit circles at the moment of the call, so the same lambda serves each stage.
  auto circles = [&popup] {
    int shown = 0;
    for (const auto& parameters : popup.SliderParametersList()) {
      shown += parameters.ProgressCircleActive->ActiveSelf() ? 1 : 0;
    }
    return shown;
  };

  // None activated: only the unlocked booster offers a video, which is still loading. The progress bar
  // shows no knob: it takes no drag.
  EXPECT_FLOAT_EQ(popup.ProgressSlider().Value(), 0);
  EXPECT_FALSE(popup.ProgressSlider().HandleRect()->gameObject().ActiveInHierarchy());
  EXPECT_EQ(circles(), 0);
  EXPECT_FALSE(popup.TimerContent().ActiveSelf());
  // The two button contents exclude each other: a tile whose turn has come shows the real one, a
  // locked tile the dummy, and an activated tile neither.
  EXPECT_TRUE(first.AdButtonContent().ActiveSelf());
  EXPECT_FALSE(first.DummyAdButtonContent().ActiveSelf());
  EXPECT_FALSE(second.AdButtonContent().ActiveSelf());
  EXPECT_TRUE(second.DummyAdButtonContent().ActiveSelf());
  EXPECT_EQ(first.AdButtonText().GetText(), "Loading") << "before the ads are initialised";
  EXPECT_FALSE(first.AdButton().Interactable());
  EXPECT_EQ(first.TimeText().GetText(), "+30 min");
  EXPECT_EQ(first.CurrencyText().GetText(), "+5");

  // One: its tile is marked and dimmed, the next unlocks, the timer shows the first's bonus.
  ASSERT_EQ(video->completions.size(), 2U);
  video->completions[0]();
  EXPECT_TRUE(first.MarkImage().gameObject().ActiveSelf());
  // Compared with the tile's own setting, so a change of the dimming in the layout does not break
  // the test.
  EXPECT_FLOAT_EQ(first.BoosterCanvasGroup().Alpha(), first.BoosterActiveCanvasGroupAlpha());
  EXPECT_FALSE(first.AdButtonContent().ActiveSelf());
  EXPECT_FALSE(first.DummyAdButtonContent().ActiveSelf());
  EXPECT_TRUE(second.AdButtonContent().ActiveSelf());
  EXPECT_FALSE(second.LockImage().gameObject().ActiveSelf());
  EXPECT_TRUE(popup.TimerContent().ActiveSelf());
  EXPECT_EQ(popup.TimerCurrencyText().GetText(), "+5");
  EXPECT_EQ(circles(), 1);
  // The bar stops at the amount configured for each step, which need not be an equal share of its
  // length.
  EXPECT_FLOAT_EQ(popup.ProgressSlider().Value(), popup.SliderParametersList()[0].FillAmount);
  EXPECT_EQ(Sent("pm_oxygen_ad_reward_use").size(), 1U);

  // All: no tile offers a video any more.
  video->completions[1]();
  // The bonuses add up: 5 from the first booster and 5 from the second.
  EXPECT_EQ(popup.TimerCurrencyText().GetText(), "+10");
  EXPECT_EQ(circles(), 2);
  EXPECT_FLOAT_EQ(popup.ProgressSlider().Value(), popup.SliderParametersList()[1].FillAmount);
  EXPECT_FALSE(second.AdButtonContent().ActiveSelf());
  EXPECT_FALSE(second.DummyAdButtonContent().ActiveSelf());
}

TEST_F(PlantBoosterOfferPopupsTest, TheTimerKeepsItsCountdownOnOneLineAndItsBarClearOfIconAndTexts) {
  auto video = std::make_shared<planttest::ScriptedVideo>();
  RewardedVideo::Use(video);
  PlantDailyBoosterPopup& popup = OpenBoosters();
  Settle();
  ASSERT_FALSE(video->completions.empty());
  // The timer shows only while a booster is active, so one video has to be completed before its
  // layout can be measured.
  video->completions[0]();
  Settle();
  ASSERT_TRUE(popup.TimerContent().ActiveInHierarchy());
  engine::Text& countdown = *popup.TimerContent().GetComponent<TimerText>()->TimerLabel();
  // Corners 0 and 2 are opposite each other, which is enough to rebuild the rectangle in world
  // space, where parts with different parents can be compared.
  const auto rect = [](const engine::Component& part) {
    const auto corners = part.gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
    return engine::Rect::MinMax(corners[0], corners[2]);
  };
  // The comparisons are strict, so parts that merely touch do not count as overlapping: one ending
  // at x = 10 is clear of another that starts at 10.
  const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  // The longest countdown any language writes.
  countdown.SetText("59 Min. 59 Sek.");
  // The preferred width is what the text needs without wrapping.
  EXPECT_LE(countdown.PreferredWidth(), rect(countdown).width) << "one line";
  const std::vector<std::pair<std::string, engine::Rect>> parts = {{"icon", rect(popup.TimerImage())},
                                                                   {"countdown", rect(countdown)},
                                                                   {"bonus", rect(popup.TimerCurrencyText())},
                                                                   {"bar", rect(popup.TimerBarImage())}};
  // Starting j after i compares each pair once, six for the four parts, and never a part with
  // itself.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      EXPECT_FALSE(overlap(parts[i].second, parts[j].second)) << parts[i].first << " and " << parts[j].first;
    }
  }
  EXPECT_GE(rect(popup.TimerBarImage()).height, 12) << "a bar, not a hairline";
}

TEST_F(PlantBoosterOfferPopupsTest, TheTilesStandSideBySideEachWideEnoughForItsTexts) {
  PlantDailyBoosterPopup& popup = OpenBoosters();
  Settle();
  ASSERT_EQ(popup.DailyBoosterViews().size(), 2U);
  // Gives the corners of a tile by its index. Corner 2 minus corner 0 in x is the tile's width.
  const auto corners = [&popup](std::size_t tile) {
    return popup.DailyBoosterViews()[tile]
        ->gameObject()
        .GetComponent<engine::RectTransform>()
        ->GetWorldCorners();
  };
  const auto text = popup.DailyBoosterViews()[0]->TimeText().rectTransform().GetWorldCorners();
  // The text's box is taken from the first tile and must fit its width.
  EXPECT_GE(corners(0)[2].x - corners(0)[0].x, text[2].x - text[0].x);
  EXPECT_LT(corners(0)[2].x, corners(1)[0].x) << "no tile overlaps the next";
  // The bonus reads as oxygen: its icon stands right of the amount, inside the tile.
  const PlantDailyBoosterView& tile = *popup.DailyBoosterViews()[0];
  engine::GameObject* icon = nullptr;
  // Looks through direct children only, and the pointer stays null if no child has this name,
  // which the assertion below catches.
  for (engine::GameObject* child : tile.gameObject().Children()) {
    icon = child->Name() == "OxygenIcon" ? child : icon;
  }
  ASSERT_NE(icon, nullptr);
  const auto mark = engine::RectTransform::Of(*icon).GetWorldCorners();
  const auto amount = tile.CurrencyText().rectTransform().GetWorldCorners();
  // The icon's left edge may touch the right edge of the amount but not cross it, and its own
  // right edge may not leave the tile.
  EXPECT_GE(mark[0].x, amount[2].x);
  EXPECT_LE(mark[2].x, corners(0)[2].x);
}

// One automatic show is followed by three manual ones, which makes four open events. The last must
// report 3 manual and 1 automatic, so the two counts have to be kept apart.
TEST_F(PlantBoosterOfferPopupsTest, TheThirdManualShowReportsThreeAndLeavesTheAutomaticCount) {
  InitOffers();
  PlantOfferPopup::Show(true);
  for (int i = 0; i < 3; ++i) {
    // Each pass closes the popup of the previous show and lets it go before opening the next, so
    // that every show is a separate impression.
    PlantOfferPopup::Instance()->CloseClick();
    Settle();
    PlantOfferPopup::Show(false);
  }
  const std::vector<std::string> opens = Sent("shop_open_offer");
  ASSERT_EQ(opens.size(), 4U);
  EXPECT_NE(opens[3].find(R"("offer_index":3)"), std::string::npos) << opens[3];
  EXPECT_NE(opens[3].find(R"("offer_auto_index":1)"), std::string::npos) << opens[3];
  // The stored counts must agree with those in the last event.
  const PlantOffer& offer = Offers().GetOffer(Offers().GetCurrentPlantOfferId());
  EXPECT_EQ(offer.ImpressionsNumber, 3);
  EXPECT_EQ(offer.ImpressionsAutoNumber, 1);
  EXPECT_FALSE(Offers().PlantOfferAutoShowLast());
}

TEST_F(PlantBoosterOfferPopupsTest, HiddenOffersCloseThePopup) {
  InitOffers();
  PlantOfferPopup::Show(false);
  Settle();
  // Raises the visibility event by hand. The popup is expected to react by closing itself, without
  // a click.
  Offers().InvokeOffersVisibilityChanged(false);
  Settle();
  EXPECT_EQ(PlantOfferPopup::Instance(), nullptr);
}

TEST_F(PlantBoosterOfferPopupsTest, TheOfferIsBoughtThroughTheStoreAndEachPurchaseIsProcessedOnce) {
  auto store = std::make_shared<ScriptedPurchases>();
  // The store is in place before any buy, so no purchase goes elsewhere.
  Purchases::Use(store);
  InitOffers();
  std::vector<std::string> bought;
  // The subscription is held in a local for the whole test, and the list it fills is declared
  // before it because the callback writes to it by reference.
  engine::Subscription listening =
      Offers().OnPlantOfferPurchased().Subscribe([&bought](const std::string& id) { bought.push_back(id); });
  // The id is copied now, because the current offer may be another one once this is bought.
  const std::string offerId = Offers().GetCurrentPlantOfferId();
  PlantOfferPopup::Show(false);
  Settle();
  PlantOfferPopup& popup = *PlantOfferPopup::Instance();
  popup.BuyClick();
  EXPECT_FALSE(popup.BuyButton().Interactable()) << "one purchase at a time";
  ASSERT_EQ(store->products, std::vector<std::string>{"plant_offer_" + offerId});
  // A cancelled purchase frees the button for another try and must not be announced as bought.
  store->waiting[0](Purchases::Result::Canceled);
  EXPECT_TRUE(popup.BuyButton().Interactable());
  EXPECT_TRUE(bought.empty());

  // The second try adds a new entry to the store, so its answer is waiting[1].
  popup.BuyClick();
  store->waiting[1](Purchases::Result::Purchased);
  Settle();
  // Exactly one entry: the cancelled try added nothing and the completed one was announced once.
  EXPECT_EQ(bought, std::vector<std::string>{offerId});
  EXPECT_EQ(PlantOfferPopup::Instance(), nullptr) << "closed once bought";

  // A second offer bought after the popup closed is still processed.
  InitOffers();
  const std::string next = Offers().GetCurrentPlantOfferId();
  PlantOfferPopup::Show(false);
  // The popup is closed while its purchase is still pending, so the answer given below must be
  // handled by something that outlives the popup.
  PlantOfferPopup::Instance()->BuyClick();
  PlantOfferPopup::Instance()->CloseClick();
  Settle();
  store->waiting[2](Purchases::Result::Purchased);
  // Checked straight after the answer. The list holds each offer once and in the order of
  // purchase.
  EXPECT_EQ(bought, (std::vector<std::string>{offerId, next}));
}

}  // namespace
