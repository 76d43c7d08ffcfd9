// Tests of the shop's daily strip: period ends, the bonus item of each UTC day in both editions, the bonus
// prices and purchases, the coins card's free and video claims, the third card, the stickers, renewals with
// the strip open or the clock moved back, and stored values that do not read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DailyMeta/DailyBundleView.h"
#include "DailyMeta/ShopDailyBundle.h"
#include "DailyMeta/ShopDailyCard.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Widgets.h"
#include "lang/Random.h"
#include "shell/DataManager.h"
#include "support/PlayerFixture.h"

namespace {

class ShopDailyBundleTest : public testing_support::PlayerFixture {
 protected:
  ShopDailyBundleTest()
      : PlayerFixture("Term,ru,en\nsale,−{0}%,−{0}%\n",
                      {"resources/GameMode/GameModeSettings.json", "resources/QuexvaneKVX.json"}, "en") {
    // Local time runs five hours ahead of UTC, so the local and the UTC day can differ.
    Run().Clock().SetUtcOffset(lang::TimeSpan::FromHours(5));
    // Noon local time on the 10th is 07:00 UTC on the same day, so the two days agree until a test
    // moves the clock.
    AtLocal(lang::DateTime(2026, 3, 10, 12, 0, 0));
  }

  // The five hours taken off here must match the offset set in the constructor. For example,
  // 02:59:58 on the 10th is set as 21:59:58 UTC on the 9th.
  void AtLocal(lang::DateTime local) { Run().Clock().SetUtcTicks(local.AddHours(-5).Ticks()); }

  // Each call builds a new strip on a new canvas. What a second strip shows can come only from the
  // stored values, so calling this again stands for opening the shop anew.
  ShopDailyBundle& Strip() {
    engine::GameObject& canvas = engine::Widgets::CreateCanvas("Canvas").gameObject();
    return ShopDailyBundle::Build(engine::Widgets::CreateElement(canvas, "Strip").gameObject());
  }

  void Edition(int edition) {
    Folder().Write("resources/GameMode/GameModeSettings.json",
                   "{\"_gameMode\": " + std::to_string(edition) + "}");
    // The time is saved before the new run starts, then set again together with the offset, so
    // changing the edition does not move the clock.
    const std::int64_t utc = Run().Clock().UtcTicks();
    NewRun();
    Run().Clock().SetUtcOffset(lang::TimeSpan::FromHours(5));
    Run().Clock().SetUtcTicks(utc);
  }
};

TEST_F(ShopDailyBundleTest, APeriodEndsAtTheNext0300BoundaryAfterNow) {
  struct Case {
    lang::DateTime now;
    const char* period;
    lang::DateTime end;
  };
  // The end lies strictly after now: at exactly 03:00 it is already the next day's. With a period
  // of 12 at 02:00, the end is 03:00 the same day and not 15:00, since no end may lie more than
  // one period ahead. Periods of 0 and -5 still give an end in the future, the next 03:00.
  const Case cases[] = {
      {lang::DateTime(2026, 3, 10, 2, 30, 0), "24", lang::DateTime(2026, 3, 10, 3, 0, 0)},
      {lang::DateTime(2026, 3, 10, 3, 0, 0), "24", lang::DateTime(2026, 3, 11, 3, 0, 0)},
      {lang::DateTime(2026, 3, 10, 23, 59, 0), "24", lang::DateTime(2026, 3, 11, 3, 0, 0)},
      // 15:00 today has passed: moved on by 12 hours.
      {lang::DateTime(2026, 3, 10, 16, 0, 0), "12", lang::DateTime(2026, 3, 11, 3, 0, 0)},
      {lang::DateTime(2026, 3, 10, 2, 0, 0), "12", lang::DateTime(2026, 3, 10, 3, 0, 0)},
      {lang::DateTime(2026, 3, 10, 16, 0, 0), "0", lang::DateTime(2026, 3, 11, 3, 0, 0)},
      {lang::DateTime(2026, 3, 10, 16, 0, 0), "-5", lang::DateTime(2026, 3, 11, 3, 0, 0)},
  };
  for (const Case& c : cases) {
    SetRemote("daily_bundle_period", c.period);
    EXPECT_EQ(ShopDailyBundle::PeriodEnd(c.now).Ticks(), c.end.Ticks())
        << c.now.Hour() << ":" << c.now.Minute() << " P " << c.period;
  }
}

TEST_F(ShopDailyBundleTest, TheBonusItemIsDrawnFromTheUtcDayOfTheYearAmongTheEditionsCandidates) {
  for (int edition : {0, 1}) {
    Edition(edition);
    // Letter is a candidate in both editions, and only the other candidate depends on the edition.
    const ResourceItem second = edition == 0 ? ResourceItem::Word : ResourceItem::Rocket;
    std::vector<ResourceItem> seen;
    for (const lang::DateTime utc :
         {lang::DateTime(2026, 1, 1), lang::DateTime(2026, 2, 14), lang::DateTime(2026, 7, 19),
          lang::DateTime(2026, 12, 31), lang::DateTime(2026, 5, 3)}) {
      // The day of the year is the seed, so the item is the same for the whole UTC day. The upper
      // bound of Next is exclusive, so the draw is 0 or 1.
      lang::Random random(utc.DayOfYear());
      const ResourceItem expected = random.Next(0, 2) == 0 ? ResourceItem::Letter : second;
      EXPECT_EQ(ShopDailyBundle::BonusItemFor(utc), expected) << edition << " day " << utc.DayOfYear();
      seen.push_back(expected);
      // The third card offers whichever candidate the bonus card did not get, so the two never
      // show the same item.
      EXPECT_EQ(ShopDailyBundle::ExternalItemFor(expected),
                expected == ResourceItem::Letter ? second : ResourceItem::Letter);
    }
  }
  // The strip stores the UTC day's item, not the local day's: at 21:00 UTC it is already tomorrow locally.
  Edition(0);
  Run().Clock().SetUtcTicks(lang::DateTime(2026, 3, 1, 21, 0, 0).Ticks());
  // Building the strip is what stores the day's item, so it has to come before the read below.
  Strip();
  EXPECT_EQ(ShopDailyBundle::InternalItem(),
            ToString(ShopDailyBundle::BonusItemFor(lang::DateTime(2026, 3, 1))));
}

TEST_F(ShopDailyBundleTest, TheBonusCardSellsTheHintsAtTheDiscountedPriceOnceAndNotWithoutTheCoins) {
  struct Case {
    const char* item;
    int price;
    int quantity;
    const char* sticker;
  };
  // A period that runs, so the strip keeps the stored item.
  ShopDailyBundle::SetBundleTargetTimeTicks(lang::DateTime(2026, 3, 11, 3, 0, 0).Ticks());
  const int rockets = DataManager::Rockets();
  const int keys = DataManager::SpecifiedLetters();
  // The prices already have the sticker's discount taken off: 510 is 600 less 15%, 450 is 500 less
  // 10%, and 180 is 200 less 10%.
  for (const Case& c : {Case{"Letter", 510, 6, "−15%"}, Case{"Word", 450, 2, "−10%"},
                        Case{"Rocket", 450, 2, "−10%"}, Case{"SpecifiedLetter", 180, 2, "−10%"}}) {
    SCOPED_TRACE(c.item);
    // The item and the finished mark are set before the strip is built, because the card takes its
    // look from them. The mark has to be cleared each time, as the purchase in the case before
    // left it set.
    ShopDailyBundle::SetInternalItem(c.item);
    ShopDailyBundle::SetInternalCardFinished(false);
    ShopDailyCard& card = Strip().InternalItemCard();
    EXPECT_EQ(card.PriceText().GetText(), std::to_string(c.price));
    EXPECT_EQ(card.ShownQuantity(), "+" + std::to_string(c.quantity));
    EXPECT_EQ(card.StickerText().GetText(), c.sticker);

    // One coin short is the closest case that must be refused, without taking coins or finishing
    // the card.
    DataManager::SetCoins(c.price - 1);
    card.ActionButton().OnClick().Invoke();
    EXPECT_EQ(DataManager::Coins(), c.price - 1) << "too few coins: nothing happens";
    EXPECT_FALSE(card.Finished());

    // The 7 coins on top must be left over, which shows that exactly the price was taken.
    DataManager::SetCoins(c.price + 7);
    card.ActionButton().OnClick().Invoke();
    EXPECT_EQ(DataManager::Coins(), 7);
    EXPECT_TRUE(card.Finished());
    EXPECT_FALSE(card.ActionShown());
    EXPECT_TRUE(ShopDailyBundle::InternalCardFinished());
    const std::vector<std::string> changes = Sent("resource_change");
    // A purchase sends two of these events, and both name it as their purpose. They are found from
    // the end of the list because the events of earlier cases are still in it. The last one
    // carries the quantity credited.
    ASSERT_GE(changes.size(), 2u);
    const std::string purpose = std::string("daily_shop_bundle_") + c.item + "_purchase";
    EXPECT_NE(changes[changes.size() - 2].find(purpose), std::string::npos) << changes[changes.size() - 2];
    EXPECT_NE(changes.back().find(purpose), std::string::npos);
    EXPECT_NE(changes.back().find(R"("change_quantity":)" + std::to_string(c.quantity)), std::string::npos);
  }
  // Four cards were bought in turn, yet each of these counts rose by its own card's 2 only, so no
  // purchase credited a neighbour's item.
  EXPECT_EQ(DataManager::Rockets(), rockets + 2) << "each card credits the item it shows";
  EXPECT_EQ(DataManager::SpecifiedLetters(), keys + 2);
}

TEST_F(ShopDailyBundleTest, AnUnknownStoredItemIsLoggedAndLeavesTheBonusCardWithoutAnAction) {
  // The period must still be running, otherwise building the strip would replace the unknown item
  // with the day's own.
  ShopDailyBundle::SetBundleTargetTimeTicks(lang::DateTime(2026, 3, 11, 3, 0, 0).Ticks());
  ShopDailyBundle::SetInternalItem("Hammer");
  engine::LogCapture log;
  ShopDailyCard& card = Strip().InternalItemCard();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Hammer\""));
  const int coins = DataManager::Coins();
  // The action stays visible for an unknown item, so pressing it must leave the coins as they are.
  card.ActionButton().OnClick().Invoke();
  EXPECT_EQ(DataManager::Coins(), coins);
  EXPECT_TRUE(card.ActionShown());
  EXPECT_EQ(card.ShownQuantity(), "");
}

TEST_F(ShopDailyBundleTest, TheCoinsCardGivesOneFreeAndFiveVideoClaimsThenIsFinishedAndTheStickersFollow) {
  ShopDailyBundle& strip = Strip();
  engine::GameObject& shopButton = engine::Widgets::CreateElement(strip.gameObject(), "Shop").gameObject();
  DailyBundleView& stickers = DailyBundleView::Build(shopButton);
  ShopDailyCard& card = strip.FreeCoinsCard();
  // Red stands for the free claim waiting and green for video claims left. They are never shown
  // together, and neither remains once the card is finished.
  EXPECT_TRUE(stickers.RedShown());
  EXPECT_FALSE(stickers.GreenShown());
  EXPECT_TRUE(card.ActionShown());
  EXPECT_FALSE(card.VideoShown());

  const int coins = DataManager::Coins();
  card.ActionButton().OnClick().Invoke();
  EXPECT_EQ(DataManager::Coins(), coins + 50);
  EXPECT_TRUE(ShopDailyBundle::FreeDailyCoinsReceived());
  EXPECT_FALSE(card.ActionShown());
  EXPECT_TRUE(card.VideoShown());
  EXPECT_FALSE(stickers.RedShown());
  EXPECT_TRUE(stickers.GreenShown());
  for (int video = 1; video <= 5; ++video) {
    // Checked before each claim, so the card has to stay open through the fourth video and finish
    // with the fifth.
    EXPECT_FALSE(card.Finished()) << video;
    card.OnRewardedVideoCompleted();
    EXPECT_EQ(ShopDailyBundle::DailyShowRewardedVideoShowed(), video);
  }
  // One free claim and five videos at 50 coins each make 300.
  EXPECT_EQ(DataManager::Coins(), coins + 6 * 50);
  EXPECT_TRUE(card.Finished());
  EXPECT_FALSE(card.VideoShown());
  EXPECT_FALSE(stickers.GreenShown());
  EXPECT_FALSE(stickers.RedShown());

  // A new strip in the same period shows the card finished.
  EXPECT_TRUE(Strip().FreeCoinsCard().Finished());
}

TEST_F(ShopDailyBundleTest, ThePeriodEndingWithTheStripOpenRenewsEndItemAndCardsSoVideoCoinsStayCapped) {
  // Two seconds before the boundary, so the strip starts in a period that ends at 03:00 the same
  // day.
  AtLocal(lang::DateTime(2026, 3, 10, 2, 59, 58));
  ShopDailyBundle& strip = Strip();
  EXPECT_EQ(lang::DateTime(ShopDailyBundle::BundleTargetTimeTicks()).Hour(), 3);
  strip.FreeCoinsCard().ActionButton().OnClick().Invoke();
  // Together with the free claim this uses up the card, so an action shown after the boundary can
  // come only from the renewal.
  for (int video = 0; video < 5; ++video) {
    strip.FreeCoinsCard().OnRewardedVideoCompleted();
  }
  ASSERT_TRUE(strip.FreeCoinsCard().Finished());
  // A value no draw can give. The day's item could happen to equal the stored one, and then a
  // renewal that skipped the item would go unnoticed.
  ShopDailyBundle::SetInternalItem("Hammer");
  Run().Step(1);
  // The label counts down to the stored end: 03:00:00 less 02:59:58 leaves two seconds.
  EXPECT_EQ(strip.Timer().TimerLabel()->GetText(), "00:00:02");

  AtLocal(lang::DateTime(2026, 3, 10, 3, 0, 1));
  // The strip is never rebuilt here. The step alone has to notice that the end has passed and
  // renew everything.
  Run().Step(1);
  EXPECT_EQ(lang::DateTime(ShopDailyBundle::BundleTargetTimeTicks()).Ticks(),
            lang::DateTime(2026, 3, 11, 3, 0, 0).Ticks());
  // 03:00:01 local time is 22:00:01 UTC on the 9th, so the new period takes the item of the 9th.
  EXPECT_EQ(ShopDailyBundle::InternalItem(), ToString(ShopDailyBundle::BonusItemFor(engine::Time::UtcNow())));
  EXPECT_FALSE(ShopDailyBundle::FreeDailyCoinsReceived());
  EXPECT_EQ(ShopDailyBundle::DailyShowRewardedVideoShowed(), 0);
  // The card is asked from the strip again after the renewal, and no reference from before the
  // boundary is used.
  EXPECT_TRUE(strip.FreeCoinsCard().ActionShown()) << "the cards of the new period";
  EXPECT_FALSE(strip.FreeCoinsCard().Finished());
  // From 03:00:01 to 03:00:00 the next day is one second less than a full day.
  EXPECT_EQ(strip.Timer().TimerLabel()->GetText(), "23:59:59");
}

TEST_F(ShopDailyBundleTest, AStoredEndTooFarAheadRenewsAndUnreadableStoredValuesTakeTheirDefaults) {
  // The clock went back two days: the stored end lies more than a period ahead.
  ShopDailyBundle::SetBundleTargetTimeTicks(lang::DateTime(2026, 3, 12, 3, 0, 0).Ticks());
  // Set so that the renewal has something to clear; it must reset the claims as well as the end.
  ShopDailyBundle::SetFreeDailyCoinsReceived(true);
  EXPECT_TRUE(ShopDailyBundle::RenewIfNeeded());
  // From noon on the 10th the stored end lies 39 hours ahead, more than a 24-hour period allows.
  // The new end is 15 hours ahead, so the second call finds nothing to renew.
  EXPECT_EQ(ShopDailyBundle::BundleTargetTimeTicks(), lang::DateTime(2026, 3, 11, 3, 0, 0).Ticks());
  EXPECT_FALSE(ShopDailyBundle::FreeDailyCoinsReceived());
  EXPECT_FALSE(ShopDailyBundle::RenewIfNeeded()) << "a period that runs stays";

  engine::LogCapture log;
  // Each key gets a value of the wrong kind: text for the tick count, text for a flag, and a flag
  // for the video count. Reading gives 0, false and 0, with a warning that names the key.
  Store().SetString("daily_shop_target_time", "tomorrow");
  Store().SetString("free_daily_coins_received", "yes");
  Store().SetBool("daily_shop_rewarded_showed", true);
  EXPECT_EQ(ShopDailyBundle::BundleTargetTimeTicks(), 0);
  EXPECT_FALSE(ShopDailyBundle::FreeDailyCoinsReceived());
  EXPECT_EQ(ShopDailyBundle::DailyShowRewardedVideoShowed(), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"daily_shop_target_time\""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"free_daily_coins_received\""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"daily_shop_rewarded_showed\""));
  // An end that reads as 0 lies in the past, so unreadable storage leads to a new period and not
  // to one that never ends.
  EXPECT_TRUE(ShopDailyBundle::RenewIfNeeded());
}

// The strip in Russian, whose word for free is the longest sticker.
class ShopDailyBundleLayoutTest : public testing_support::PlayerFixture {
 protected:
  ShopDailyBundleLayoutTest()
      : PlayerFixture("Term,ru,en\ndaily_free,Бесплатно,Free\n",
                      {"resources/GameMode/GameModeSettings.json", "resources/QuexvaneKVX.json"}, "ru") {}
};

TEST_F(ShopDailyBundleLayoutTest, TheThirdCardsStickerHoldsItsWordAndEndsAtTheCardsEdge) {
  engine::GameObject& canvas = engine::Widgets::CreateCanvas("Canvas").gameObject();
  ShopDailyCard& card =
      ShopDailyBundle::Build(engine::Widgets::CreateElement(canvas, "Strip").gameObject()).ExternalItemCard();
  const engine::Text& label = card.StickerText();
  ASSERT_EQ(label.GetText(), "Бесплатно");
  // The sticker is the parent of its label, so its own width is what the word has to fit into.
  const auto& sticker = *label.gameObject().Parent()->GetComponent<engine::RectTransform>();
  EXPECT_LE(label.PreferredWidth(), sticker.Size().x) << "the word stays on its sticker";
  // Starts far to the left of any corner, so the first comparison always replaces it. Taking the
  // largest x of all corners finds the right edge even if the sticker is tilted.
  float right = -1e9F;
  for (const engine::Vector2& corner : sticker.GetWorldCorners()) {
    right = std::max(right, corner.x);
  }
  // The strip's edge lies 10 beyond its last card; past it the shop's list cuts the sticker off.
  const float cardRight = card.gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners()[2].x;
  EXPECT_LE(right, cardRight + 10);
}

TEST_F(ShopDailyBundleTest, TheThirdCardGivesTheOtherCandidateForOneVideoThenIsFinished) {
  ShopDailyBundle::SetBundleTargetTimeTicks(lang::DateTime(2026, 3, 11, 3, 0, 0).Ticks());
  // With Letter on the bonus card, the third card must offer the other candidate, Word, which is
  // why the word count is watched below.
  ShopDailyBundle::SetInternalItem("Letter");
  ShopDailyCard& card = Strip().ExternalItemCard();
  // The fixture's table has no such term, so the header shows the term's key itself.
  EXPECT_EQ(card.HeaderText().GetText(), "wands_title");
  EXPECT_EQ(card.ShownQuantity(), "+2");
  EXPECT_TRUE(card.VideoShown());
  const int words = DataManager::WordBonusAmount();
  card.OnRewardedVideoCompleted();
  EXPECT_EQ(DataManager::WordBonusAmount(), words + 2);
  EXPECT_TRUE(card.Finished());
  EXPECT_FALSE(card.VideoShown());
  EXPECT_TRUE(ShopDailyBundle::ExternalCardFinished());
  const std::vector<std::string> changes = Sent("resource_change");
  EXPECT_NE(changes.back().find("daily_shop_external_reward"), std::string::npos) << changes.back();
  // A second completed video on a finished card must credit nothing, so the guard has to be in the
  // reward step and not only in the hidden video control.
  card.OnRewardedVideoCompleted();
  EXPECT_EQ(DataManager::WordBonusAmount(), words + 2) << "once per period";
  EXPECT_TRUE(Strip().ExternalItemCard().Finished());
}

}  // namespace
