// Tests of the interstitial gate's pacing, its refusals, the load back-off and the close.
#include <gtest/gtest.h>

#include <sstream>

#include "AdsFixture.h"
#include "engine/Audio.h"
#include "engine/Log.h"

namespace adstest {
namespace {

// Asks the manager for interstitials at chosen moments of a simulated run and checks whether it
// shows or refuses them, and what each answer does to the timers and show counts.
// ShowInterstitialAdIfNeeded is the gate that keeps the pauses, while ShowInterstitialAdsIfCan
// shows without waiting for them and serves to build up shows quickly. After a show the tests
// close the ad and let the next one load, since otherwise a later refusal could come from a
// missing ad and not from the pacing.
class InterstitialsTest : public AdsFixture {
 protected:
  // Steps until the time since the last interstitial reaches `seconds`.
  void RunUntilPause(float seconds) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(Run().RunUntil([seconds] { return AdsManager::TimeFromShowCounter() >= seconds; }, 20000));
  }
  // The shown interstitial displayed and closed by the player, and the next one loaded.
  void CloseAndReload() {
    // The ad needs a frame to be displayed before it can be closed.
    Run().Step();
    ASSERT_TRUE(services::MaxSdk::CloseShowingAd());
    Run().RunFor(1.1);
  }
  // The pause the gate asks for, as its first log line tells.
  static int LoggedPause(AdsManager& manager, const char* placement) {
    // The request is a real one and could show an ad if the pause were already over, so it is made
    // soon after the last show.
    engine::LogCapture capture;
    manager.ShowInterstitialAdIfNeeded(placement);
    for (const engine::LogLine& line : capture.Lines()) {
      if (line.text.rfind("ShowInterstitialAdIfNeeded 1. ", 0) == 0) {
        // The prefix is 30 characters long; the time counter and the pause follow it. Without such
        // a line the result is -1.
        std::istringstream words(line.text.substr(30));
        float counter = 0;
        int pause = -1;
        words >> counter >> pause;
        return pause;
      }
    }
    return -1;
  }
};

TEST_F(InterstitialsTest, ThePauseGrowsFromThreeQuartersToTheWholeIntervalAndTheRunMustOutlastTheShows) {
  Remote();
  AdsManager& manager = Started();
  RunUntilPause(19.9F);
  EXPECT_FALSE(manager.ShowInterstitialAdIfNeeded("game")) << "the first waits 20 s";
  RunUntilPause(20);
  ASSERT_TRUE(manager.ShowInterstitialAdIfNeeded("game"));
  EXPECT_EQ(AdsManager::TimeFromShowCounter(), 0);
  EXPECT_EQ(AdsManager::InSessionShowIndex(AdType::INTERSTITIAL), 1);
  CloseAndReload();

  RunUntilPause(45.9F);
  EXPECT_FALSE(manager.ShowInterstitialAdIfNeeded("game"));
  // After one show the pause is 60 * 0.775 = 46.5, cut to 46. The run is then about 66 s old, past
  // the 60 s that one show asks for.
  RunUntilPause(46);
  ASSERT_GT(AdsManager::TimeFromSessionStart(), 60.0F);
  ASSERT_TRUE(manager.ShowInterstitialAdIfNeeded("game")) << "46 s after the first and past 60 s";
  CloseAndReload();

  // After two shows the pause is 60 * 0.8 = 48, but the run is only about 115 s old and has to
  // pass 2 * 60 = 120 s.
  RunUntilPause(48);
  ASSERT_LT(AdsManager::TimeFromSessionStart(), 120.0F);
  EXPECT_FALSE(manager.ShowInterstitialAdIfNeeded("game")) << "48 s have passed but not 120 s of the run";
  EXPECT_GT(AdsManager::TimeFromShowCounter(), 47.9F) << "a refusal leaves the timers alone";
  ASSERT_TRUE(Run().RunUntil([] { return AdsManager::TimeFromSessionStart() > 120.0F; }, 2000));
  EXPECT_TRUE(manager.ShowInterstitialAdIfNeeded("game"));
}

TEST_F(InterstitialsTest, ThePauseIsScaledInSinglePrecisionByTheShowsOfTheRun) {
  Remote();
  AdsManager& manager = Started();
  struct Case {
    int shows;
    const char* placement;
    int pause;
  };
  int shown = 0;
  // For "game" the share of 60 s starts at 0.75 and grows by 0.025 a show: 45 at none, 54 at 6,
  // and the full 60 from 10 on.
  for (const Case& c : {Case{0, "game", 45}, Case{0, "odd", 44}, Case{1, "game", 46}, Case{1, "short", 31},
                        Case{2, "game", 48}, Case{6, "game", 54}, Case{10, "game", 60}, Case{12, "game", 60},
                        Case{12, "none", 0}}) {
    // Shows add up over the cases, so the cases must be listed by rising show count.
    for (; shown < c.shows; ++shown) {
      ASSERT_TRUE(manager.ShowInterstitialAdsIfCan("any"));
      CloseAndReload();
    }
    EXPECT_EQ(LoggedPause(manager, c.placement), c.pause) << c.shows << " " << c.placement;
  }
}

TEST_F(InterstitialsTest, APlacementWithoutARuleShowsAtEveryRequestAfterTheFirstDelay) {
  Remote();
  AdsManager& manager = Started();
  RunUntilPause(20);
  ASSERT_TRUE(manager.ShowInterstitialAdIfNeeded("none"));
  CloseAndReload();
  // Only about a second after the last show, yet allowed, because the pause of this placement is
  // 0.
  EXPECT_TRUE(manager.ShowInterstitialAdIfNeeded("none"));
}

TEST_F(InterstitialsTest, RefusalsWithoutAnAdOrWithAdsRemovedLeaveTheTimersAndShowsAlone) {
  Remote();
  services::MaxSdk::ScriptLoads("int-a", {{false, 204, 1, 0}});
  AdsManager& manager = Started();
  // Past the first delay of 20 s, so only the missing ad can be the reason for the refusal.
  RunUntilPause(25);
  EXPECT_FALSE(manager.ShowInterstitialAdIfNeeded("game"));
  EXPECT_FALSE(AdsManager::FirstAdShowed());
  EXPECT_GE(AdsManager::TimeFromShowCounter(), 25.0F);
  EXPECT_EQ(AdsManager::InSessionShowIndex(AdType::INTERSTITIAL), 0);
  EXPECT_TRUE(Calls("ShowInterstitial").empty());
}

TEST_F(InterstitialsTest, FailedLoadsRetryAfterDoublingWaitsUpTo64SecondsAndASuccessResetsThem) {
  Remote();
  services::MaxSdk::ScriptLoads("int-a", {{false, 204, 0, 0},
                                          {false, 204, 0, 0},
                                          {false, 204, 0, 0},
                                          {false, 204, 0, 0},
                                          {false, 204, 0, 0},
                                          {false, 204, 0, 0},
                                          {false, 204, 0, 0},
                                          {true, 204, 0, 0.01},
                                          {false, 204, 0, 0}});
  AdsManager& manager = Started();
  // The waits add up to 190 s, so 195 s take in the eighth load.
  Run().RunFor(195);
  const std::vector<services::ServiceCall> loads = Calls("LoadInterstitial");
  ASSERT_EQ(loads.size(), 8U);
  const double waits[] = {2, 4, 8, 16, 32, 64, 64};
  for (std::size_t i = 1; i < loads.size(); ++i) {
    // Frames are turned into seconds at 60 a second; the tolerance of 0.1 s is six frames.
    const double seconds = static_cast<double>(loads[i].frame - loads[i - 1].frame) / 60;
    EXPECT_NEAR(seconds, waits[i - 1], 0.1) << "wait before load " << i;
  }
  EXPECT_EQ(Sent("c_ad_load_failed"), 7U);
  EXPECT_TRUE(manager.CanShow(AdType::INTERSTITIAL, "Game")) << "the eighth load filled";
  ASSERT_TRUE(manager.ShowInterstitialAdsIfCan("Game"));
  CloseAndReload();
  // The ninth load, started by the close, fails and is retried 2 s later. Had the wait stayed at
  // 64 s, the tenth load would not be here yet.
  Run().RunFor(2.5);
  EXPECT_EQ(Calls("LoadInterstitial").size(), 10U) << "after a success the first wait is 2 s again";
}

TEST_F(InterstitialsTest, TheSoundPausesFromTheShowToTheCloseAndTheNextUnitLoadsAtOnce) {
  Remote();
  AdsManager& manager = Started();
  int displayed = 0;
  manager.AdDisplayedEvent().Subscribe(manager, [&displayed] { ++displayed; });
  int rewards = 0;
  manager.RewardReceivedEvent().Subscribe(manager, [&rewards] { ++rewards; });
  ASSERT_TRUE(manager.ShowInterstitialAdsIfCan("Game"));
  EXPECT_TRUE(engine::Audio::IsPaused());
  Run().Step(3);
  EXPECT_EQ(displayed, 1);
  Run().RunFor(5.1);
  EXPECT_FALSE(engine::Audio::IsPaused()) << "the overlay closed itself after 5 s";
  EXPECT_EQ(rewards, 0) << "an interstitial pays no reward";
  // One load at the start and one after the close.
  EXPECT_EQ(Calls("LoadInterstitial").size(), 2U);
  EXPECT_EQ(Sent("c_ad_hidden"), 1U);
}

}  // namespace
}  // namespace adstest
