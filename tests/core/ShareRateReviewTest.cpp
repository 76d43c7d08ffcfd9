// Tests of sharing, rating and the support mail: address escaping, the store page and the rate dialog.
#include <gtest/gtest.h>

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
#include "engine/Time.h"
#include "engine/UrlOpener.h"
#include "services/InAppReview.h"
#include "services/ServiceCallLog.h"

namespace {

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

class RecordedAnalytics : public CoreAnalytics {
 public:
  void LogSharePack(std::string_view packId) override {
    calls.push_back("share_pack " + std::string(packId));
  }
  void LogUserRatedApp(std::string_view place) override {
    calls.push_back("user_rated_app " + std::string(place));
  }
  std::vector<std::string> calls;
};

class ShareAndRateTest : public ::testing::Test {
 protected:
  void Start(std::map<std::string, std::string> remote) {
    engine::Paths::SetDataDir(TAMBERLYN_SOURCE_DATA_DIR);
    run_.reset();
    engine::Settings::Use(store_);
    run_ = std::make_unique<rc_testing::ConfigRun>(
        std::vector{rc_testing::Step(rc_testing::Outcome::Success, std::move(remote))});
    ASSERT_TRUE(run_->StartUntilFetched());
    engine::Localization::SetCurrentLanguageCode("en");
    CoreAnalytics::Use(analytics_);
  }
  void TearDown() override {
    run_.reset();
    engine::Resources::ClearCache();
    engine::Paths::SetDataDir({});
  }
  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
  std::shared_ptr<RecordedAnalytics> analytics_ = std::make_shared<RecordedAnalytics>();
  std::unique_ptr<rc_testing::ConfigRun> run_;
};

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
    engine::LogCapture log;
    RateHelper::WriteEmail();
    EXPECT_EQ(engine::UrlOpener::RecordedUrls(), c.opened);
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "not one plain address"), c.opened.empty());
  }
}

TEST_F(ShareAndRateTest, RatingOpensTheStorePageAndReportsFromTheRateDialog) {
  Start({{"google_play_url", "https://store.example/app"}});
  RateHelper::RequestNativeReview();
  EXPECT_EQ(engine::UrlOpener::RecordedUrls(), std::vector<std::string>{"https://store.example/app"});
  EXPECT_EQ(analytics_->calls, std::vector<std::string>{"user_rated_app rate dialog"});
}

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

class ReviewHost : public engine::Component {};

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
    EXPECT_TRUE(std::get<bool>(*prepared));
  }
}

TEST(NativeReviewRequestTest, OfflineThePreparationAndTheLaunchAreReportedAsFailures) {
  engine::Scenario scenario;
  engine::LogCapture log;
  EXPECT_GE(LaunchTime(scenario), 1.0);
  scenario.Step(3);
  EXPECT_TRUE(log.Contains("Rate preparing request failed: PlayStoreNotFound"));
  EXPECT_TRUE(log.Contains("Rate request failed: ErrorLaunchingFlow"));
}

}  // namespace
