// Tests of the rewarded caps per day and per run, the break they give interstitials, and their
// notifications.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/Time.h"
#include "shell/AdsRemovedFlag.h"

namespace adstest {
namespace {

// Plays rewarded videos through the manager and checks when it still allows one, what it stores
// for the day's count, and in which order its listeners hear of the outcome. The caps come from
// remote values, so they are set before Started(). The day's count and its date lie in the store
// under "ShowVideoCounter" and "LastShowVideoDate", and a new local day is noticed when the
// manager is next asked.
class RewardedVideosTest : public AdsFixture {
 protected:
  // A video shown and watched to its end: reward at 15 s, close at 16 s, and the next one loaded.
  void Watch(AdsManager& manager) {
    manager.ShowRewardedVideoIfLoaded("shop");
    Run().RunFor(17.2);
  }
};

TEST_F(RewardedVideosTest, TheDayCapHoldsTillLocalMidnightAndCountsRequestedShows) {
  Remote({{"promo_show_max_videos_on_day", "3"}});
  Run().Clock().SetUtcTicks(lang::DateTime(2026, 3, 10, 22, 0, 0).Ticks());
  AdsManager& manager = Started();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(manager.CanShow(AdType::REWARDED_VIDEO, "shop")) << i;
    Watch(manager);
  }
  EXPECT_EQ(Store().GetInt("ShowVideoCounter"), 3);
  EXPECT_EQ(Store().GetInt("LastShowVideoDate"), engine::Time::Now().DayOfYear());
  EXPECT_FALSE(manager.CanShow(AdType::REWARDED_VIDEO, "shop")) << "a fourth on the same day";
  manager.ShowRewardedVideoIfLoaded("shop");
  // The refused request did not reach the SDK.
  EXPECT_EQ(Calls("ShowRewardedAd").size(), 3U);
  // Half past midnight local time, turned into UTC by taking off the offset, because the clock is
  // set in UTC.
  Run().Clock().SetUtcTicks(lang::DateTime(2026, 3, 11, 0, 30, 0).Ticks() -
                            engine::Time::UtcOffset().Ticks());
  Run().Step();
  EXPECT_TRUE(manager.CanShow(AdType::REWARDED_VIDEO, "shop")) << "a new local day";
  // Read after CanShow, which has put the stored count back to 0 for the new day.
  EXPECT_EQ(Store().GetInt("ShowVideoCounter"), 0);
}

TEST_F(RewardedVideosTest, AStoredCounterOrDayOutOfRangeStartsANewDay) {
  // A day of 0 stands for today, so the first pair tests a negative count alone. The second has a
  // plausible count with a day no year has, and the third has both out of range.
  for (auto [count, day] : {std::pair{-4, 0}, std::pair{5, 400}, std::pair{-1, -1}}) {
    Store().SetInt("ShowVideoCounter", count);
    Store().SetInt("LastShowVideoDate", day == 0 ? engine::Time::Now().DayOfYear() : day);
    EXPECT_EQ(AdsManager::ShowVideoCounter(), 0) << count << " " << day;
    EXPECT_EQ(AdsManager::LastShowVideoDate(), engine::Time::Now().DayOfYear());
  }
}

TEST_F(RewardedVideosTest, ASessionCapOfZeroRefusesEveryVideoAndRemovedAdsStopNone) {
  // Zero is a real cap and does not mean unlimited.
  Remote({{"promo_show_max_videos_session", "0"}});
  AdsManager& manager = Started();
  EXPECT_FALSE(manager.CanShow(AdType::REWARDED_VIDEO, "shop"));
  manager.ShowRewardedVideoIfLoaded("shop");
  EXPECT_TRUE(Calls("ShowRewardedAd").empty());

  NewRun();
  Remote();
  AdsManager& again = Started();
  // Removing ads must leave rewarded videos available.
  AdsRemovedFlag::SetAdsRemoved();
  EXPECT_TRUE(again.CanShow(AdType::REWARDED_VIDEO, "shop"));
}

TEST_F(RewardedVideosTest, WithTheBreakRuleAVideoCutsTheInterstitialClockAndCountsAsTheFirstAd) {
  struct Case {
    float since;
    float after;
  };
  // The clock is lowered to 40 s when it stands higher and is not raised when it stands lower, so
  // 100 becomes 40 and 10 stays.
  for (const Case& c : {Case{100, 40}, Case{10, 10}}) {
    NewRun();
    Remote({{"take_break_after_rv", "true"}});
    AdsManager& manager = Started();
    ASSERT_TRUE(Run().RunUntil([&c] { return AdsManager::TimeFromShowCounter() >= c.since; }, 20000));
    manager.ShowRewardedVideoIfLoaded("shop");
    // Checked right after the request, with no frame in between: the cut happens at the show, not
    // at the close.
    EXPECT_NEAR(AdsManager::TimeFromShowCounter(), c.after, 0.02F) << c.since;
    EXPECT_TRUE(AdsManager::FirstAdShowed()) << "the next interstitial waits the scaled interval";
  }
}

TEST_F(RewardedVideosTest, AWatchedVideoRewardsBeforeItsCloseAndAFailedOneInterrupts) {
  Remote();
  // The first show pays at 3 s and closes at 4 s; the second fails to display.
  services::MaxSdk::ScriptShows("rv-a", {{false, 3.0, 4.0}, {true, {}, {}}});
  AdsManager& manager = Started();
  std::vector<std::string> heard;
  manager.RewardReceivedEvent().Subscribe(manager, [&heard] { heard.emplace_back("reward"); });
  manager.RewardedAdHiddenEvent().Subscribe(manager, [&heard] { heard.emplace_back("hidden"); });
  manager.RewardedAdInterruptedEvent().Subscribe(manager, [&heard] { heard.emplace_back("interrupted"); });
  manager.ShowRewardedVideoIfLoaded("shop");
  Run().RunFor(5.5);
  EXPECT_EQ(heard, (std::vector<std::string>{"reward", "hidden"}));
  manager.ShowRewardedVideoIfLoaded("shop");
  Run().Step(4);
  EXPECT_EQ(heard.back(), "interrupted");
  EXPECT_EQ(Store().GetInt("ShowVideoCounter"), 2) << "the failed show still counts";
  // One load at the start, one after the close and one after the failed show.
  EXPECT_EQ(Calls("LoadRewardedAd").size(), 3U);
}

}  // namespace
}  // namespace adstest
