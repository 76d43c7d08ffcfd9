// Tests of the promotion banner view: which banner it picks, how its loads end, its colours, clicks and
// close.
#include "Ads/FirebaseAdBanner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Ads/CustomAdsManager.h"
#include "AdsFixture.h"
#include "engine/Canvas.h"
#include "engine/Http.h"
#include "engine/HttpRouteTable.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/UrlOpener.h"
#include "engine/Widgets.h"
#include "shell/ColorsManager.h"

namespace adstest {
namespace {

// Builds the promotion banner view on a canvas and checks it by its widgets, the stored counts and
// the reported events, with web requests answered from a route table. Ready() sets the remote
// values, the transport and the managers; View() then builds the view and steps one frame, in
// which its first load starts. Whatever that load depends on, such as routes, stored counts or the
// random seed, therefore has to be in place before View(). Pictures need further frames to arrive,
// while a banner of texts alone shows within the first.
constexpr const char* kPicture = "http://127.0.0.1:8080/token/promo/a.png";

using Values = std::map<std::string, std::string>;

class FirebaseAdBannerTest : public AdsFixture {
 protected:
  // Pictures are kept under the user folder, so it points into a folder belonging to the test.
  FirebaseAdBannerTest() { engine::Paths::SetUserDir(user_.Path()); }
  // Reset here, while the test folder still exists, so that no later test inherits the path.
  ~FirebaseAdBannerTest() override { engine::Paths::SetUserDir({}); }

  // Remote values for the "end_game" placement, the ads started and the promotion manager ready unless not.
  void Ready(const Values& values, bool inited = true) {
    // The remote values come before the ads start, so the managers read them from the beginning.
    Remote(values);
    routes_ = std::make_shared<engine::HttpRouteTable>();
    engine::Http::UseTransport(routes_);
    AdsManager::InitAds();
    Run().Step();
    if (inited) {
      CustomAdsManager::Init();
    }
  }
  // A view of "end_game", started in the next frame.
  FirebaseAdBanner& View() {
    view_ = &FirebaseAdBanner::Build(engine::Widgets::CreateCanvas("Canvas").gameObject(), "end_game");
    Run().Step();
    return *view_;
  }
  // Reads the view's content, not the view itself, which lives on while nothing is shown. It needs
  // a View() call first, as the pointer is null until then.
  bool Shown() const { return view_->Content->ActiveSelf(); }
  static std::size_t Loads(const char* outcome) {
    // The outcome is the middle of the event's name: "s" for success, "f_def" for an ordinary
    // failure, "f_exc" for a load that broke off.
    return Sent(std::string("custom_ad_banner_load_") + outcome + "_end_game");
  }
  // A real PNG of unequal sides, so a cropped or turned picture would show in the sprite's size.
  static std::string Png() { return engine::Texture2D(6, 3).EncodeToPNG(); }

  engine::testing::TestFolder user_;
  std::shared_ptr<engine::HttpRouteTable> routes_;
  FirebaseAdBanner* view_ = nullptr;
  engine::LogCapture quiet_;
};

// A text-only banner with a title.
Values TextBanner(const std::string& name, Values more = {}) {
  // emplace leaves a title that is already in the map untouched. The map is passed in and
  // returned, so calls can be nested to describe several banners.
  more.emplace("promo_banner_" + name + "_title", "Play " + name);
  return more;
}

TEST_F(FirebaseAdBannerTest, TheChoiceSkipsUsedUpAndPaidBannersAndPrefersRarelyShownOnes) {
  struct Case {
    const char* what;
    Values values;
    std::map<std::string, int> shown;
    std::map<std::string, int> clicked;
    std::set<std::string> expected;  // empty: nothing is shown
  };
  Values both = TextBanner("a", TextBanner("b", {{"promo_placement_banners_end_game", "a|b"}}));
  Values coins = both;
  coins["promo_banner_a_coins"] = "50";
  Values capped = both;
  capped["promo_banner_b_max_times"] = "3";
  Values cappedCoins = capped;
  cappedCoins["promo_banner_a_coins"] = "50";
  // With a at 2 shows and b at 0, only b is under two and is taken. When neither is under two,
  // both stay in the draw. A cap of 3 removes b at 3 shows and leaves a, even at 4. A click
  // removes a only when it has coins, and with b capped as well nothing remains.
  const std::vector<Case> cases = {
      {"under two shows first", both, {{"a", 2}}, {}, {"b"}},
      {"all shown twice: any", both, {{"a", 2}, {"b", 5}}, {}, {"a", "b"}},
      {"a clicked coin banner is out", coins, {}, {{"a", 1}}, {"b"}},
      {"a clicked banner without coins stays", both, {{"b", 2}}, {{"a", 3}}, {"a"}},
      {"max_times reached", capped, {{"a", 4}, {"b", 3}}, {}, {"a"}},
      {"max_times reached, a clicked banner without coins", capped, {{"a", 4}, {"b", 3}}, {{"a", 1}}, {"a"}},
      {"nothing left", cappedCoins, {{"b", 3}}, {{"a", 1}}, {}},
      {"an empty list", {}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewRun();
    // The store outlives the runs: every count is set.
    for (const char* name : {"a", "b"}) {
      // The keys come from static methods, so the counts can be written before the manager of this
      // run exists.
      Store().SetInt(CustomAdsManager::ShowedKey("end_game", name),
                     c.shown.count(name) ? c.shown.at(name) : 0);
      Store().SetInt(CustomAdsManager::ClickedKey("end_game", name),
                     c.clicked.count(name) ? c.clicked.at(name) : 0);
    }
    const std::size_t shows = Sent("custom_ad_banner_show_end_game");
    Ready(c.values);
    FirebaseAdBanner& view = View();
    if (c.expected.empty()) {
      EXPECT_FALSE(Shown());
      EXPECT_EQ(Sent("custom_ad_banner_show_end_game"), shows);
      // Ten seconds outlast both the 2 s and the 5 s retry, so a retry would have had its chance.
      Run().RunFor(10);
      EXPECT_FALSE(view.IsLoading()) << "no retry";
      continue;
    }
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(c.expected.count(view.CurrentBannerName)) << view.CurrentBannerName;
    EXPECT_EQ(view.TitleText->GetText(), "Play " + view.CurrentBannerName);
    // The show itself adds one to the count set above, or to 0 where the case sets none.
    EXPECT_EQ(Store().GetInt(CustomAdsManager::ShowedKey("end_game", view.CurrentBannerName)),
              (c.shown.count(view.CurrentBannerName) ? c.shown.at(view.CurrentBannerName) : 0) + 1);
    EXPECT_EQ(Sent("custom_ad_banner_show_end_game"), shows + 1);
  }
}

TEST_F(FirebaseAdBannerTest, ABannerDrawnByTheSharedGeneratorComesFromTheWholePool) {
  std::set<std::string> seen;
  for (int seed = 0; seed < 12; ++seed) {
    NewRun();
    // Seeded after the new run begins and before View(), where the banner is drawn.
    engine::Random::InitState(seed);
    // The spaces around "b" must be trimmed, or its name would not match its title key.
    Ready(
        TextBanner("a", TextBanner("b", TextBanner("c", {{"promo_placement_banners_end_game", "a, b ,c"}}))));
    seen.insert(View().CurrentBannerName);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(FirebaseAdBannerTest, BeforeActivationItRetriesEveryTwoSeconds) {
  Ready(TextBanner("a", {{"promo_placement_banners_end_game", "a"}}), false);
  View();
  // The first load and the retry at 2 s both find the manager not ready. Init comes at 3 s, and
  // 1.1 s more passes the retry at 4 s.
  Run().RunFor(3);
  EXPECT_FALSE(Shown());
  CustomAdsManager::Init();
  Run().RunFor(1.1);
  EXPECT_TRUE(Shown()) << "the retry at 4 s finds the manager ready";
}

TEST_F(FirebaseAdBannerTest, ALoopbackPictureIsShownWholeAndEveryRefusedPictureFailsAndRetriesInFiveSeconds) {
  Ready(TextBanner("a", {{"promo_placement_banners_end_game", "a"}, {"promo_banner_a_img", kPicture}}));
  // The route must be there before View(), whose frame starts the load.
  routes_->Add(kPicture, {200, Png()});
  FirebaseAdBanner& view = View();
  // The request and its answer take frames of their own beyond the one stepped in View().
  Run().Step();
  Run().Step();
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Loads("s"), 1U);
  ASSERT_NE(view.Image->Sprite(), nullptr);
  EXPECT_EQ(view.Image->Sprite()->Size(), (engine::Vector2{6, 3}));
  EXPECT_TRUE(view.Image->PreserveAspect());
  EXPECT_FALSE(view.IsLoading());

  struct Case {
    const char* what;
    std::string url;
    engine::HttpRouteTable::Route route;
  };
  const std::string gif = "GIF89a" + std::string(64, '\0');
  // Where the address, the status or the size is at fault, the body still begins with a good PNG,
  // so a failure cannot be blamed on the picture. The 4 MiB of zeros come on top of the PNG and
  // push the whole just over the limit. The last two cases have an allowed address and status 200,
  // and fail by their content.
  const std::vector<Case> cases = {
      {"plain http elsewhere", "http://promo.example.com/a.png", {200, Png()}},
      {"a file address", "file:///etc/passwd", {200, Png()}},
      {"not found", kPicture, {404, Png()}},
      {"a refused connection", kPicture, {200, "", true}},
      {"above 4 MiB", kPicture, {200, Png() + std::string(4 * 1024 * 1024, '\0')}},
      {"a GIF", kPicture, {200, gif}},
      {"a broken PNG", kPicture, {200, Png().substr(0, 20)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewRun();
    Ready(TextBanner("a", {{"promo_placement_banners_end_game", "a"}, {"promo_banner_a_img", c.url}}));
    routes_->Add(c.url, c.route);
    View();
    Run().Step();
    Run().Step();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Loads("f_def"), 1U);
    // Long enough for one retry at 5 s and too short for a second.
    Run().RunFor(5.1);
    EXPECT_EQ(Loads("f_def"), 2U) << "tried again";
  }
}

TEST_F(FirebaseAdBannerTest, ABannerWithNeitherPictureNorTextsFailsAndABrokenOffLoadWaitsForTheTimeOut) {
  // The banner is listed but has no keys of its own, so there is nothing to draw and the load
  // fails within the first frame.
  Ready({{"promo_placement_banners_end_game", "a"}});
  View();
  EXPECT_EQ(Loads("f_def"), 1U);
  EXPECT_FALSE(Shown());

  NewRun();
  // The picture cannot be kept where the user folder should be: the load breaks off inside its success.
  const std::filesystem::path blocked = user_.Path() / "blocked";
  // A plain file takes the folder's place, so writing the picture below it must fail although the
  // download succeeds.
  std::ofstream(blocked) << "a file, not a folder";
  engine::Paths::SetUserDir(blocked);
  Ready(TextBanner("a", {{"promo_placement_banners_end_game", "a"}, {"promo_banner_a_img", kPicture}}));
  routes_->Add(kPicture, {200, Png()});
  FirebaseAdBanner& view = View();
  Run().Step();
  Run().Step();
  EXPECT_EQ(Loads("f_exc"), 1U);
  // A load that breaks off leaves the view marked as loading, and that mark holds back further
  // loads until 10 s have passed.
  EXPECT_TRUE(view.IsLoading());
  // At about 8 s the call to Load is ignored. With 2.5 s more the mark is older than 10 s, and the
  // same call starts a new load, which breaks off again.
  Run().RunFor(8);
  view.Load();
  Run().Step();
  EXPECT_EQ(Loads("f_exc"), 1U) << "still within the 10 s";
  Run().RunFor(2.5);
  view.Load();
  Run().Step();
  Run().Step();
  EXPECT_EQ(Loads("f_exc"), 2U) << "reloaded after the time-out";
}

TEST_F(FirebaseAdBannerTest, ColoursAreExactlySixHexDigitsElseTheDefaults) {
  struct Case {
    const char* bg;
    const char* btn;
    engine::Color background;
    engine::Color button;
  };
  const engine::Color white{1, 1, 1, 1};
  const engine::Color orange{1, 142.0F / 255, 38.0F / 255, 1};
  // FF8E26 is 255, 142 and 38, in either letter case. Eight digits, a leading "#", a letter beyond
  // F and five digits are each refused, and each colour falls back by itself to its own default.
  const Case cases[] = {
      {"FF8E26", "ff8e26", orange, orange},
      {"", "", white, ColorsManager::DefaultBtnColor},
      {"FF8E2680", "#FF8E26", white, ColorsManager::DefaultBtnColor},
      {"GG0000", "FF8E2", white, ColorsManager::DefaultBtnColor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bg) + " / " + c.btn);
    NewRun();
    Ready(TextBanner("a", {{"promo_placement_banners_end_game", "a"},
                           {"promo_banner_a_bg_color", c.bg},
                           {"promo_banner_a_btn_color", c.btn}}));
    FirebaseAdBanner& view = View();
    ASSERT_TRUE(Shown()) << "bad colours still show";
    EXPECT_EQ(view.BgImage->Color(), c.background);
    EXPECT_EQ(view.BtnImage->Color(), c.button);
  }
}

TEST_F(FirebaseAdBannerTest, OnlyTheFirstClickOfACoinBannerPaysAndEveryClickIsCountedAndReported) {
  Ready(TextBanner("a", {{"promo_placement_banners_end_game", "a"},
                         {"promo_banner_a_url", "https://example.com/game"},
                         {"promo_banner_a_coins", "40"}}));
  std::vector<std::tuple<int, std::string, std::string>> paid;
  // The subscription is held to the end of the test, so it would also hear a payment in the second
  // run below.
  engine::Subscription paying = FirebaseAdBanner::OnRewardedActionPerformed().Subscribe(
      [&paid](int coins, const std::string& placement, const std::string& name) {
        paid.emplace_back(coins, placement, name);
      });
  FirebaseAdBanner& view = View();
  view.Click();
  Run().RunFor(0.5);
  EXPECT_TRUE(Shown());
  // This click falls 0.5 s after the first. It opens the link and is counted again, but neither
  // pays nor restarts the one second till the banner hides: 0.6 s later, 1.1 s after the first
  // click, the banner is gone.
  view.Click();
  EXPECT_EQ(paid, (std::vector<std::tuple<int, std::string, std::string>>{{40, "end_game", "a"}}));
  EXPECT_EQ(Sent("extra_coins_granted_custom_ad_click"), 1U);
  EXPECT_EQ(Sent("custom_ad_banner_click_end_game"), 2U);
  EXPECT_EQ(Store().GetInt(CustomAdsManager::ClickedKey("end_game", "a")), 2);
  EXPECT_EQ(engine::UrlOpener::RecordedUrls(),
            (std::vector<std::string>{"https://example.com/game", "https://example.com/game"}));
  Run().RunFor(0.6);
  EXPECT_FALSE(Shown()) << "hidden a second after the first click";

  NewRun();
  Ready(TextBanner(
      "b", {{"promo_placement_banners_end_game", "b"}, {"promo_banner_b_url", "javascript:alert(1)"}}));
  FirebaseAdBanner& plain = View();
  plain.Click();
  EXPECT_TRUE(engine::UrlOpener::RecordedUrls().empty()) << "a link the opener refuses is not followed";
  // The click counts even though its link was not opened.
  EXPECT_EQ(Store().GetInt(CustomAdsManager::ClickedKey("end_game", "b")), 1);
  Run().RunFor(2);
  EXPECT_TRUE(Shown()) << "a banner without coins stays";
  plain.Close();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Sent("custom_ad_banner_close_end_game"), 1U);
  // Still the single payment of the first run: a banner without coins pays nothing on a click.
  EXPECT_TRUE(paid.size() == 1U);
}

}  // namespace
}  // namespace adstest
