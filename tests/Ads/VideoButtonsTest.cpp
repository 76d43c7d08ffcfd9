// Tests of the video button's outcomes, the coins offer's turns, countdown and promised coins, the
// centring of the button's content, and the parts shown by the ads-removed flag.
#include <gtest/gtest.h>

#include "Ads/DependOnAdsActivator.h"
#include "Ads/RewardView.h"
#include "Ads/RewardedVideoButton.h"
#include "AdsFixture.h"
#include "engine/Canvas.h"
#include "engine/Localization.h"
#include "engine/Time.h"
#include "engine/Widgets.h"
#include "shell/AdsRemovedFlag.h"
#include "shell/DataManager.h"

namespace adstest {
namespace {

using Timeline = services::MaxSdk::ShowTimeline;

// Plays scripted ad shows on simulated time and collects what a video button reports in outcomes_,
// so a test can compare the whole list of outcomes, including their number and order. Where a test
// scripts loads or shows, it does so before Started(), then builds the button or offer, presses it
// and moves time forward. CoinsOfferTest reuses the same run for the offer built around such a
// button and reads the store to see promised coins.
class VideoButtonsTest : public AdsFixture {
 protected:
  // A video button of `placement` on a canvas, its outcomes counted.
  RewardedVideoButton& Button(const char* placement = "shop") {
    engine::Canvas& canvas = engine::Widgets::CreateCanvas("Canvas");
    engine::Button& button = engine::Widgets::CreateButton(canvas.gameObject(), "Watch", "");
    RewardedVideoButton& video = RewardedVideoButton::AddTo(button, placement);
    video.OnRewardedVideoCompleted().Subscribe(video, [this] { outcomes_.emplace_back("completed"); });
    video.OnRewardedVideoInterrupted().Subscribe(video, [this] { outcomes_.emplace_back("interrupted"); });
    return video;
  }
  // Grows for as long as the test object lives, so a test that loops over cases has to clear it
  // for each one.
  std::vector<std::string> outcomes_;
};

// A timeline holds whether the display fails, when the reward comes and when the video closes, in
// seconds after the show. A reward up to a second after the close still counts: 4.8 against a
// close at 4.0 gives "completed".
TEST_F(VideoButtonsTest, EachVideoEndsInOneOutcomeByWhenItsRewardCame) {
  struct Case {
    const char* name;
    Timeline timeline;
    const char* outcome;
  };
  for (const Case& c : {Case{"reward before the close", {false, 3.0, 4.0}, "completed"},
                        Case{"reward 0.8 s after the close", {false, 4.8, 4.0}, "completed"},
                        Case{"closed without a reward", {false, {}, 4.0}, "interrupted"},
                        Case{"display failure", {true, {}, {}}, "interrupted"}}) {
    SCOPED_TRACE(c.name);
    // Each case needs its own run, since the scripted show and the button of the case before would
    // otherwise carry over.
    NewRun();
    Remote();
    services::MaxSdk::ScriptShows("rv-a", {c.timeline});
    Started();
    outcomes_.clear();
    RewardedVideoButton& button = Button();
    Run().Step();
    button.OnRewardedVideoWatchPressed();
    // Outlasts the slowest case: a close at 4.0 s is settled as interrupted about a second later,
    // near 5 s. The exact comparison below also catches an outcome reported twice.
    Run().RunFor(6.5);
    EXPECT_EQ(outcomes_, std::vector<std::string>{c.outcome});
  }
}

TEST_F(VideoButtonsTest, AnInterstitialClosingInTheSecondAfterAnEarlyCloseGivesNoReward) {
  Remote();
  services::MaxSdk::ScriptShows("rv-a", {{false, {}, 2.0}});
  AdsManager& manager = Started();
  RewardedVideoButton& button = Button();
  button.OnRewardedVideoWatchPressed();
  Run().RunFor(2.2);
  ASSERT_TRUE(manager.ShowInterstitialAdsIfCan("Game"));
  Run().Step();
  // Closes the interstitial, as the rewarded video already closed at 2.0 s by its script.
  ASSERT_TRUE(services::MaxSdk::CloseShowingAd());
  // Time is now about 2.5 s, still short of 3.0 s. The further second below goes past it, to about
  // 3.5 s.
  Run().RunFor(0.3);
  EXPECT_TRUE(outcomes_.empty()) << "the second after the close has not passed";
  Run().RunFor(1);
  EXPECT_EQ(outcomes_, std::vector<std::string>{"interrupted"});
}

// The scripted load fails, so no video is ready when the button is pressed. The press itself is
// still reported, but the event that goes with a show is not.
TEST_F(VideoButtonsTest, APressWithoutAVideoSendsOnlyThePressAndTheLabelFollowsTheManager) {
  Remote();
  services::MaxSdk::ScriptLoads("rv-a", {{false, 204, 1, 0}});
  Started();
  RewardedVideoButton& button = Button();
  Run().RunFor(0.6);
  button.OnRewardedVideoWatchPressed();
  EXPECT_EQ(Sent("rewarded_video_button_watch_pressed"), 1U);
  EXPECT_EQ(Sent("rewarded_video_button_watch_pressed_show"), 0U);
  const engine::Text* label = button.gameObject().GetComponentInChildren<engine::Text>();
  // Compared through the translation key, so the check holds in whatever language the run uses.
  EXPECT_EQ(label->GetText(), engine::Localization::Translate("Rewarded video button load"));
  EXPECT_FALSE(button.GetComponent<engine::Button>()->Interactable());
}

class CoinsOfferTest : public VideoButtonsTest {
 protected:
  RewardView& Offer() {
    engine::Canvas& canvas = engine::Widgets::CreateCanvas("Screen");
    return RewardView::Build(canvas.gameObject());
  }
  static engine::Button& WatchButton(RewardView& offer) {
    return *offer.VideoButton().GetComponent<engine::Button>();
  }
  // Gives 0 both for a missing key and for a stored zero. The tests therefore check HasKey when
  // they need to know that the promise was removed.
  int PendingCoins() { return Store().GetInt("RI_Coin_PendingDeliveryQuantity", 0); }
};

// The two timelines serve the two clicks in order: the first video is rewarded at 3 s and closes
// at 4 s, the second closes at 2 s without a reward. The promise is stored at the click, and
// either outcome removes it, but only the first adds the 60 coins.
TEST_F(CoinsOfferTest, AClickPromisesTheCoinsBeforeTheVideoAndItsOutcomePaysOrCancelsThem) {
  Remote();
  services::MaxSdk::ScriptShows("rv-a", {{false, 3.0, 4.0}, {false, {}, 2.0}});
  Started();
  RewardView& offer = Offer();
  // The arguments are the delay before showing, the seconds on show, the pause after a click and
  // the coins promised.
  offer.ShowDelayed(1, 45, 120, 60);
  Run().RunFor(1.1);
  ASSERT_TRUE(offer.Showed());
  // Taken before the click, so the checks measure the gain and do not depend on the starting
  // balance.
  const int coins = DataManager::Coins();
  WatchButton(offer).OnClick().Invoke();
  EXPECT_EQ(PendingCoins(), 60) << "promised before the video plays";
  EXPECT_EQ(Calls("ShowRewardedAd").size(), 1U);
  EXPECT_FALSE(offer.Showed());
  Run().RunFor(6);
  EXPECT_EQ(DataManager::Coins(), coins + 60);
  EXPECT_FALSE(Store().HasKey("RI_Coin_PendingDeliveryQuantity"));

  offer.Show();
  WatchButton(offer).OnClick().Invoke();
  EXPECT_EQ(PendingCoins(), 60);
  // Covers the close at 2 s and the second in which a late reward would still be accepted.
  Run().RunFor(4);
  EXPECT_EQ(DataManager::Coins(), coins + 60) << "closed early: nothing";
  EXPECT_FALSE(Store().HasKey("RI_Coin_PendingDeliveryQuantity"));
}

// The pause of 120 s runs from the click at 300 s, so it ends at 420 s. The next level asks for
// the offer at 330 s with a delay of 20 s; the longer wait wins, which is 90 s.
TEST_F(CoinsOfferTest, AClickAt300SecondsBringsTheNextLevelsOfferBackAfter90Seconds) {
  Remote();
  Started();
  RewardView& offer = Offer();
  offer.ShowDelayed(20, 45, 120, 60);
  ASSERT_TRUE(Run().RunUntil([] { return engine::Time::RealtimeSinceStartup() >= 300; }, 40000));
  offer.Show();
  WatchButton(offer).OnClick().Invoke();
  services::MaxSdk::CloseShowingAd();
  ASSERT_TRUE(Run().RunUntil([] { return engine::Time::RealtimeSinceStartup() >= 330; }, 4000));
  offer.ResetAndHide();
  offer.ShowDelayed(20, 45, 120, 60);
  // Stops just short of the 90 s, and the next step of 0.4 s crosses them. Had only the 20 s delay
  // counted, the offer would already be on show here.
  Run().RunFor(89.8);
  EXPECT_FALSE(offer.Showed());
  Run().RunFor(0.4);
  EXPECT_TRUE(offer.Showed()) << "max(20, 300 + 120 - 330) = 90 s";
}

// The scripted load has not delivered a video when the delay of 5 s ends, so the offer stays
// hidden and does not appear later by itself. Once the button is ready, Show() starts a countdown
// of 3 s.
TEST_F(CoinsOfferTest, ATurnWithoutAVideoIsSkippedAndTheCountdownChangesOncePerSecond) {
  Remote();
  services::MaxSdk::ScriptLoads("rv-a", {{true, 204, 30, 0.01}});
  Started();
  RewardView& offer = Offer();
  offer.ShowDelayed(5, 3, 120, 60);
  Run().RunFor(5.2);
  EXPECT_FALSE(offer.Showed()) << "no video yet: this turn is skipped";
  EXPECT_EQ(offer.AnimationState(), "Idle Invisible");
  Run().RunFor(30);
  ASSERT_TRUE(offer.VideoButton().IsReady());
  offer.Show();
  std::vector<std::string> seen;
  // Goes frame by frame so that no text of the countdown is missed, and runs long enough to see
  // the offer hide at the end.
  for (int frame = 0; frame < 60 * 4; ++frame) {
    Run().Step();
    for (const engine::Text* text : offer.gameObject().GetComponentsInChildren<engine::Text>(true)) {
      // Keeps a text only when it differs from the last one kept, so the list holds the changes
      // and not one entry per frame. Three seconds on show give 00:02, 00:01 and 00:00; 00:03 is
      // not seen.
      if (text->gameObject().Name() == "Timer" && (seen.empty() || seen.back() != text->GetText())) {
        seen.push_back(text->GetText());
      }
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"00:02", "00:01", "00:00"})) << "counted from the whole second";
  EXPECT_FALSE(offer.Showed()) << "hidden at 0";
  EXPECT_EQ(offer.AnimationState(), "Hide");
}

// The content is the icon of 60, the interval of 20 and the label of width t. In a container of
// 400 the free space, 400 - t - 80, is split evenly on both sides. In a container of t + 40 the
// content is 40 too wide, so the icon starts at 0, the label at 80, and the label is cut to t -
// 40.
TEST_F(VideoButtonsTest, TheIconAndLabelAreCentredInTheContainerAndALongLabelIsCut) {
  struct Case {
    float container;
    float label;  // the label's preferred width, set by its text
    float iconX;
    float labelX;
    float labelWidth;
  };
  engine::Canvas& canvas = engine::Widgets::CreateCanvas("Canvas");
  engine::RectTransform& container = engine::Widgets::CreateElement(canvas.gameObject(), "Container");
  engine::Image& icon = engine::Widgets::CreateImage(container.gameObject(), "Icon", "coin");
  icon.rectTransform().Place({0, 0.5F}, {0, 7}, {60, 60});
  engine::Text& text = engine::Widgets::CreateText(container.gameObject(), "Label", "Watch");
  // The row of 9 differs from the icon's 7, so a centring that moved the label vertically would
  // show in the last check.
  text.rectTransform().Place({0, 0.5F}, {0, 9}, {10, 60});
  auto& video = container.gameObject().AddComponent<RewardedVideoButton>();
  RewardedVideoButton::ViewData data;
  data.text = &text;
  data.container = &container;
  data.videoIcon = &icon;
  data.contentInterval = 20;
  video.Setup(data);
  text.SetText("Watch");
  // Measured rather than written down, so the expected positions follow the font's real width.
  const float t = text.PreferredWidth();
  for (const Case& c :
       {Case{400, t, (400 - t - 80) / 2, (400 - t - 80) / 2 + 80, t}, Case{t + 40, t, 0, 80, t - 40}}) {
    container.Place({0.5F, 0.5F}, {0, 0}, {c.container, 100});
    Run().Step();
    video.CenterButtonContent();
    EXPECT_FLOAT_EQ(icon.rectTransform().AnchoredPosition().x, c.iconX) << c.container;
    EXPECT_FLOAT_EQ(text.rectTransform().AnchoredPosition().x, c.labelX) << c.container;
    EXPECT_FLOAT_EQ(text.rectTransform().SizeDelta().x, c.labelWidth) << c.container;
    EXPECT_FLOAT_EQ(text.rectTransform().AnchoredPosition().y, 9) << "heights and rows are kept";
  }
}

// Both kinds of activator run under both states of the flag, so each object is checked shown and
// hidden. The flag is set before the activators exist, and their effect is read after one step.
TEST_F(VideoButtonsTest, PartsShowOnlyWithAdsOrOnlyWithoutThem) {
  for (bool removed : {false, true}) {
    NewRun();
    if (removed) {
      AdsRemovedFlag::SetAdsRemoved();
    }
    engine::GameObject& withAds = engine::GameObject::Create("WithAds");
    engine::GameObject& withoutAds = engine::GameObject::Create("WithoutAds");
    // Leaves adsRemoved at its default, which means the objects show while ads are still on.
    auto& onlyWithAds = engine::GameObject::Create("A").AddComponent<DependOnAdsActivator>();
    onlyWithAds.objects = {withAds};
    auto& onlyWithout = engine::GameObject::Create("B").AddComponent<DependOnAdsActivator>();
    onlyWithout.adsRemoved = true;
    onlyWithout.objects = {withoutAds};
    Run().Step();
    EXPECT_EQ(withAds.ActiveSelf(), !removed);
    EXPECT_EQ(withoutAds.ActiveSelf(), removed);
  }
}

}  // namespace
}  // namespace adstest
