// Tests of sharing, rating and the support mail: address escaping, the store page and the rate dialog.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CoreAnalytics.h"
#include "core/NativeReviewRequest.h"
#include "core/QV/ShareManager.h"
#include "core/QV/Utilities/ShareManager.h"
#include "core/RateHelper.h"
#include "core/RemoteConfigRun.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/Subscription.h"
#include "engine/Time.h"
#include "engine/UrlOpener.h"
#include "services/InAppReview.h"
#include "services/ServiceCallLog.h"

namespace {

// Both escapers run against the same table, so a change to one has to be made in the other.
// Encoding works on UTF-8 bytes, not characters: the Cyrillic letter О is the bytes D0 9E and
// becomes %D0%9E, so the five letters give ten escapes. A space has to become %20 and not a plus
// sign, and the percent sign is itself encoded, or the result could not be decoded unambiguously.
TEST(UrlEscapingTest, KeepsTheUnreservedSetAndEncodesEveryOtherByte) {
  struct Case {
    std::string_view text;
    std::string_view escaped;
  };
  for (const Case& c : {Case{"", ""}, Case{"AZaz09-_.~", "AZaz09-_.~"}, Case{"a b", "a%20b"},
                        Case{"1+1", "1%2B1"}, Case{"&=?#/%", "%26%3D%3F%23%2F%25"},
                        Case{"Отзыв", "%D0%9E%D1%82%D0%B7%D1%8B%D0%B2"}, Case{"\r\n", "%0D%0A"}}) {
    EXPECT_EQ(RateHelper::EscapeURL(c.text), c.escaped) << c.text;
    EXPECT_EQ(QV::ShareManager::MyEscapeURL(c.text), c.escaped) << c.text;
  }
}

// Flattens each report into one string and keeps the strings in call order, so a single vector
// comparison checks which reports were made, with which arguments, in which order, and that there
// were no extra ones.
class RecordedAnalytics : public CoreAnalytics {
 public:
  void RateHit(std::string_view location) override { calls.push_back("rate " + std::string(location)); }
  void LogShare(std::string_view contentType, std::string_view itemId) override {
    calls.push_back("share " + std::string(contentType) + " " + std::string(itemId));
  }
  void SendEvent(std::string_view eventName, std::string_view parameterName, int value) override {
    calls.push_back(std::string(eventName) + " " + std::string(parameterName) + "=" + std::to_string(value));
  }
  void LogSharePack(std::string_view packId) override {
    calls.push_back("share_pack " + std::string(packId));
  }
  void LogUserRatedApp(std::string_view place) override {
    calls.push_back("user_rated_app " + std::string(place));
  }
  std::vector<std::string> calls;
};

// The component on an object of the scene, as the service layer's scene data places it.
QV::ShareManager& Manager() {
  // Each call makes a new object with its own component, so a test that presses twice on the same
  // manager must keep the reference.
  return engine::GameObject::Create("ShareManager").AddComponent<QV::ShareManager>();
}

class ShareAndRateTest : public ::testing::Test {
 protected:
  // Can be called several times in one test, as the table tests do for each case. The settings
  // store and the analytics recorder are the fixture's own and carry over from one call to the
  // next, while the configuration run is new each time.
  void Start(std::map<std::string, std::string> remote) {
    engine::Paths::SetDataDir(TAMBERLYN_SOURCE_DATA_DIR);
    // The old run has to be gone before the next is built. Assigning the new one directly would
    // construct it first and destroy the old one afterwards, so the two would overlap.
    run_.reset();
    engine::Settings::Use(store_);
    run_ = std::make_unique<rc_testing::ConfigRun>(
        std::vector{rc_testing::Step(rc_testing::Outcome::Success, std::move(remote))});
    // A failed ASSERT returns only from this helper. The rest of the set-up is then skipped, but
    // the calling test goes on.
    ASSERT_TRUE(run_->StartUntilFetched());
    engine::Localization::SetCurrentLanguageCode("en");
    CoreAnalytics::Use(analytics_);
  }
  // Runs before the fixture's members are destroyed, so the run ends while the store and the
  // recorder still exist.
  void TearDown() override {
    run_.reset();
    engine::Resources::ClearCache();
    engine::Paths::SetDataDir({});
  }
  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
  std::shared_ptr<RecordedAnalytics> analytics_ = std::make_shared<RecordedAnalytics>();
  std::unique_ptr<rc_testing::ConfigRun> run_;
};

// An address is used only when it is a single plain one. With "?cc=" or "&bcc=" in it, the remote
// value could add recipients to the mail, so such an address is refused whole and not escaped or
// cut short. An empty address is refused in the same way.
TEST_F(ShareAndRateTest, TheSupportMailCarriesTheEscapedSubjectAndOnlyAPlainAddress) {
  struct Case {
    const char* address;
    std::vector<std::string> opened;
  };
  for (const Case& c :
       {Case{"help@game.example", {"mailto:help@game.example?subject=Feedback%20about%20the%20game"}},
        Case{"help@game.example?cc=all@x.example", {}}, Case{"help@game.example&bcc=x@y", {}},
        Case{"he lp@game.example", {}}, Case{"a@b@c", {}}, Case{"help%40game.example", {}},
        Case{"help@game.example#x", {}}, Case{"", {}}}) {
    SCOPED_TRACE(c.address);
    Start({{"support_email", c.address}});
    // Created after Start and anew for each case, so an error logged for one address can't satisfy
    // the check of the next.
    engine::LogCapture log;
    RateHelper::WriteEmail();
    EXPECT_EQ(engine::UrlOpener::RecordedUrls(), c.opened);
    // Checks both directions at once: the error must appear when nothing was opened and must be
    // absent when the mail was opened.
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "not one plain address"), c.opened.empty());
  }
}

// This path reports through LogUserRatedApp with the fixed place "rate dialog".
// RateGameImmediately reports through RateHit with the place its caller gives.
TEST_F(ShareAndRateTest, RatingOpensTheStorePageAndReportsFromTheRateDialog) {
  Start({{"google_play_url", "https://store.example/app"}});
  RateHelper::RequestNativeReview();
  EXPECT_EQ(engine::UrlOpener::RecordedUrls(), std::vector<std::string>{"https://store.example/app"});
  EXPECT_EQ(analytics_->calls, std::vector<std::string>{"user_rated_app rate dialog"});
}

TEST_F(ShareAndRateTest, EachStoreAndDeveloperLinkOpensItsRemoteAddress) {
  // The entry points share one column of plain function pointers. Static functions fit directly,
  // and the members that need an instance are wrapped in lambdas without captures, which convert
  // to the same pointer type.
  struct Case {
    const char* name;
    void (*open)();
    const char* opened;
  };
  for (const Case& c :
       {Case{"OpenGooglePlayPage", &RateHelper::OpenGooglePlayPage, "https://play.example/app"},
        Case{"OpenStore", &RateHelper::OpenStore, "https://play.example/app"},
        Case{"OpenAppStorePage", &RateHelper::OpenAppStorePage, "https://apps.example/app"},
        Case{"GoToStore", [] { Manager().GoToStore(); }, "https://play.example/app"},
        Case{"MoreGames", [] { Manager().MoreGames(); }, "https://play.example/dev"},
        Case{"OpenURL", [] { QV::ShareManager::OpenURL("https://any.example/x"); },
             "https://any.example/x"}}) {
    SCOPED_TRACE(c.name);
    // All three addresses are set for each case and all differ, so an entry point that reads the
    // wrong key opens a visibly wrong page.
    Start({{"google_play_url", "https://play.example/app"},
           {"app_store_url", "https://apps.example/app"},
           {"android_developer_url", "https://play.example/dev"}});
    c.open();
    EXPECT_EQ(engine::UrlOpener::RecordedUrls(), std::vector<std::string>{c.opened});
    // The recorder is shared by all cases, so a report made by one link would also fail the cases
    // after it.
    EXPECT_TRUE(analytics_->calls.empty());
  }
}

// The argument "settings" comes back unchanged in the report "rate settings". The store page, the
// event and the report are each expected exactly once.
TEST_F(ShareAndRateTest, RatingAtOnceOpensTheStoreRaisesOnRateAndReportsTheDialog) {
  Start({{"google_play_url", "https://play.example/app"}});
  int rated = 0;
  const engine::Subscription onRate = QV::ShareManager::OnRate().Subscribe([&rated] { ++rated; });
  QV::ShareManager::RateGameImmediately("settings");
  EXPECT_EQ(engine::UrlOpener::RecordedUrls(), std::vector<std::string>{"https://play.example/app"});
  EXPECT_EQ(rated, 1);
  EXPECT_EQ(analytics_->calls, std::vector<std::string>{"rate settings"});
}

// The value is passed through as it is to both the event and the report. Zero is not dropped:
// pressing with 1 and then 0 gives two events and two reports in that order, and neither press
// opens a page.
TEST_F(ShareAndRateTest, PressingLikeRaisesOnLikeWithTheLikesAndReportsThem) {
  Start({});
  std::vector<int> likes;
  const engine::Subscription onLike =
      QV::ShareManager::OnLike().Subscribe([&likes](int like) { likes.push_back(like); });
  QV::ShareManager& manager = Manager();
  manager.LikeGamePressed(1);
  manager.LikeGamePressed(0);
  EXPECT_EQ(likes, (std::vector<int>{1, 0}));
  EXPECT_EQ(analytics_->calls,
            (std::vector<std::string>{"like_game_pressed like=1", "like_game_pressed like=0"}));
  EXPECT_TRUE(engine::UrlOpener::RecordedUrls().empty());
}

TEST_F(ShareAndRateTest, TheFeedbackMailGoesToTheServiceLayersAddressNotTheRemoteOne) {
  // The remote address differs from the expected one on purpose. WriteEmail reads this key, and
  // the feedback mail must not.
  Start({{"support_email", "remote@other.example"}});
  // Unescaped, the ampersand would end the subject field early and a plus sign might be read as a
  // space. "Bug & idea" therefore becomes Bug%20%26%20idea, and "3+4" becomes 3%2B4.
  QV::ShareManager::SendFeedbackEmail("Bug & idea", "Level 3+4 is hard");
  // Without arguments both fields stay in the address with empty values; they are not left out.
  QV::ShareManager::SendFeedbackEmail();
  EXPECT_EQ(engine::UrlOpener::RecordedUrls(),
            (std::vector<std::string>{
                "mailto:support@tamberlyn.example?subject=Bug%20%26%20idea&body=Level%203%2B4%20is%20hard",
                "mailto:support@tamberlyn.example?subject=&body="}));
}

// A null pointer in the table means the key is absent from the remote values, and an empty string
// means it is present without text. Both must lead to the share link; only a non-empty value of
// its own wins.
TEST_F(ShareAndRateTest, TheGameShareAddressFallsBackToTheShareLinkWhileItsOwnKeyIsEmpty) {
  struct Case {
    const char* own;
    const char* expected;
  };
  for (const Case& c : {Case{nullptr, "https://game.example/get"}, Case{"", "https://game.example/get"},
                        Case{"https://game.example/share", "https://game.example/share"}}) {
    SCOPED_TRACE(c.own == nullptr ? "unset" : c.own);
    std::map<std::string, std::string> remote{{"share_link", "https://game.example/get"}};
    // Assigning a null pointer to a std::string is undefined, so the unset case must skip the
    // assignment and not store an empty value.
    if (c.own != nullptr) {
      remote[std::string(QV::ShareManager::SHARE_GAME_URL_TEXT)] = c.own;
    }
    Start(remote);
    EXPECT_EQ(QV::ShareManager::GetShareGameURLText(), c.expected);
  }
}

TEST_F(ShareAndRateTest, TheGameIsSharedWithTheLinkInTheGameTexts) {
  Start({{"share_link", "https://game.example/get"}});
  QV::Utilities::ShareManager::ShareGame();
  const std::vector<services::ServiceCall> shares =
      services::ServiceCallLog::Instance().CallsOf("android", "ShareChooser");
  // Stops the test here when the chooser was not opened, because the lines below read the first
  // element without a check.
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_EQ(std::get<std::string>(*shares[0].Argument("title")), "Tell your friends");
  EXPECT_EQ(std::get<std::string>(*shares[0].Argument("text")),
            "Find the hidden words with me! https://game.example/get");
  // The recorder writes the content type and then the item id, and both are "game" here.
  EXPECT_EQ(analytics_->calls, std::vector<std::string>{"share game game"});
}

// The text is the same as for sharing the whole game and doesn't name the pack. The pack id shows
// up only in the analytics report, and the chooser has a different title.
TEST_F(ShareAndRateTest, APackIsSharedWithTheLinkAndAnEmptyFirstArgument) {
  Start({{"share_link", "https://game.example/get"}});
  QV::Utilities::ShareManager::Share("en_000003");
  const std::vector<services::ServiceCall> shares =
      services::ServiceCallLog::Instance().CallsOf("android", "ShareChooser");
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_EQ(std::get<std::string>(*shares[0].Argument("title")), "Share the game");
  EXPECT_EQ(std::get<std::string>(*shares[0].Argument("text")),
            "Find the hidden words with me! https://game.example/get");
  EXPECT_EQ(analytics_->calls, std::vector<std::string>{"share_pack en_000003"});
}

// Has no behaviour of its own; it is there because StartCoroutine is called on a component.
class ReviewHost : public engine::Component {};

// Builds a scripted answer that arrives after the given seconds. Without a second argument it
// reports success.
services::InAppReview::Answer After(double seconds, std::string error = services::InAppReview::kNoError) {
  services::InAppReview::Answer answer;
  answer.seconds = seconds;
  answer.error = std::move(error);
  return answer;
}

// Game seconds from the start of the run to the launch of the review flow; -1 when it was not launched.
double LaunchTime(engine::Scenario& scenario) {
  const double start = engine::Time::GameTimeAsDouble();
  auto& host = engine::GameObject::Create("EndGameDialog").AddComponent<ReviewHost>();
  // The argument is the delay in seconds that the launch waits for at least, even when the
  // preparation is ready sooner.
  host.StartCoroutine(NativeReviewRequest::RequestReviewSimple(1.0F));
  const bool launched = scenario.RunUntil(
      [] {
        return !services::ServiceCallLog::Instance().CallsOf("in_app_review", "LaunchReviewFlow").empty();
      },
      600);
  return launched ? engine::Time::GameTimeAsDouble() - start : -1;
}

TEST(NativeReviewRequestTest, ASlowPreparationLaunchesAtOnceAndAFastOneAtTheDelay) {
  struct Case {
    double preparation;
    double launchFrom;
    double launchTo;
  };
  for (const Case& c : {Case{0.2, 1.0, 1.05}, Case{3.0, 3.0, 3.1}}) {
    SCOPED_TRACE(c.preparation);
    engine::Scenario scenario;
    // Both answers have to be scripted before LaunchTime starts the coroutine that asks for them.
    services::InAppReview::ScriptRequests({After(c.preparation)});
    services::InAppReview::ScriptLaunches({After(0)});
    const double launched = LaunchTime(scenario);
    EXPECT_GE(launched, c.launchFrom);
    EXPECT_LE(launched, c.launchTo);
    // Kept: the argument lives in the call, which lives in this list.
    const std::vector<services::ServiceCall> launches =
        services::ServiceCallLog::Instance().CallsOf("in_app_review", "LaunchReviewFlow");
    ASSERT_FALSE(launches.empty());
    const services::CallValue* prepared = launches[0].Argument("prepared");
    ASSERT_NE(prepared, nullptr);
    // Shows that the launch was made with the result of the preparation.
    EXPECT_TRUE(std::get<bool>(*prepared));
  }
  EXPECT_TRUE(NativeReviewRequest::HasNativeRateDialog());
  EXPECT_EQ(NativeReviewRequest::GetFloatiOSVersion(), -1.0F) << "no iOS version on this platform";
}

// Nothing is scripted here, so both calls fail. A failed preparation doesn't end the flow: the
// launch is still tried after the delay and logs its own failure. LaunchTime returns -1 when no
// launch was tried, which would fail the first check.
TEST(NativeReviewRequestTest, OfflineThePreparationAndTheLaunchAreReportedAsFailures) {
  engine::Scenario scenario;
  engine::LogCapture log;
  EXPECT_GE(LaunchTime(scenario), 1.0);
  // LaunchTime returns as soon as the launch has been asked for, so a few more frames are needed
  // for its answer to arrive and be logged.
  scenario.Step(3);
  EXPECT_TRUE(log.Contains("Rate preparing request failed: PlayStoreNotFound"));
  EXPECT_TRUE(log.Contains("Rate request failed: ErrorLaunchingFlow"));
}

}  // namespace
