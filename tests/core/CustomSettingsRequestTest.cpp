// Tests: Asks the custom settings server for per-user overrides of the remote-configuration defaults.
#include "core/CustomSettingsRequest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/QV/DataManager.h"
#include "core/RemoteConfigRun.h"
#include "engine/Json.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/RealTimeWait.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "services/local/LocalEndpoints.h"
#include "services/local/LocalServiceHost.h"

namespace {

using rc_testing::Answer;
using rc_testing::ConfigRun;
using rc_testing::Outcome;
using rc_testing::Step;

constexpr const char* kServer = "https://settings.test";
constexpr const char* kAddress = "https://settings.test/custom_settings";

class CustomSettingsTest : public ::testing::Test {
 protected:
  CustomSettingsTest() { engine::Settings::Use(store_); }
  ~CustomSettingsTest() override { engine::Settings::Use(nullptr); }

  // A run whose custom settings server is kServer, answering with `route`.
  void StartWithServerAnswer(ConfigRun& run, engine::HttpRouteTable::Route route) {
    services::LocalEndpoints::SetBaseUrl(kServer);
    run.routes->Add(kAddress, std::move(route));
    run.Start();
  }

  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
};

TEST_F(CustomSettingsTest, AnOkAnswerOverridesAndAddsDefaultsButNotRemoteValues) {
  ConfigRun run({Step(Outcome::Success, {{"level_manager_id", "lm1"}})});
  QV::DataManager::SetUserID("U-1");
  ASSERT_TRUE(engine::Localization::SetCurrentLanguageCode("pt-BR"));
  const std::string config =
      R"({"pig_show_interval":"5","brand_new":"x","trnm_reward":7,"level_manager_id":"lm9"})";
  StartWithServerAnswer(run, Answer(200, R"({"msg":"ok","config":)" + config + "}"));
  ASSERT_TRUE(run.scenario.RunUntil([] { return RCManager::IsFetched(); }, 20));

  ASSERT_EQ(run.routes->Requests().size(), 1u);
  const engine::HttpRequest& sent = run.routes->Requests()[0];
  EXPECT_EQ(sent.method, engine::HttpMethod::Post);
  EXPECT_EQ(sent.body, R"({"user_id":"U-1","country":"Default","language":"pt-BR"})");
  EXPECT_EQ(sent.Header("Content-Type"), "application/json");
  EXPECT_EQ(sent.timeoutSeconds, 10);

  EXPECT_TRUE(RCManager::IsCustomServerFetchedCorrectly());
  EXPECT_EQ(RCManager::GetInt("pig_show_interval", 0), 5);
  EXPECT_EQ(RCManager::GetString("brand_new"), "x");
  EXPECT_EQ(RCManager::GetString("trnm_reward"), "7");
  EXPECT_EQ(RCManager::GetString("level_manager_id"), "lm1") << "an activated remote value wins";
  EXPECT_EQ(store_->GetString("LastCustomConfigData"), config);
  EXPECT_EQ(store_->GetInt("LastCustomConfigRequestTime"), engine::Time::UtcNow().ToUnixSeconds());
  EXPECT_EQ(run.reports.filterUpdates, 2) << "after the fetch and after the custom answer";
  run.scenario.Step();
  EXPECT_EQ(engine::GameObject::Find("CustomSettingsRequest"), nullptr) << "a request is used once";
}

TEST_F(CustomSettingsTest, AnOkAnswerWithAnEmptyConfigCountsAsApplied) {
  ConfigRun run({Step(Outcome::Success)});
  StartWithServerAnswer(run, Answer(200, R"({"msg":"ok","config":{}})"));
  ASSERT_TRUE(run.scenario.RunUntil([] { return RCManager::IsFetched(); }, 20));
  EXPECT_TRUE(RCManager::IsCustomServerFetchedCorrectly());
}

TEST_F(CustomSettingsTest, EveryOtherAnswerEndsTheStepAsAFailedRequestWithTheDefaultsUntouched) {
  struct Case {
    const char* name;
    engine::HttpRouteTable::Route route;
    bool errorLine;  // the request layer logs "<address> Code: <code> Error: <text>"
  };
  engine::HttpRouteTable::Route refused;
  refused.refuseConnection = true;
  const std::vector<Case> cases = {
      {"201", Answer(201, R"({"msg":"ok","config":{"pig_show_interval":"5"}})"), true},
      {"204", Answer(204, ""), true},
      {"500", Answer(500, R"({"msg":"ok","config":{"pig_show_interval":"5"}})"), true},
      {"other msg", Answer(200, R"({"msg":"later","config":{"pig_show_interval":"5"}})"), false},
      {"no config", Answer(200, R"({"msg":"ok"})"), false},
      {"config not an object", Answer(200, R"({"msg":"ok","config":"pig_show_interval=5"})"), false},
      {"malformed JSON", Answer(200, R"({"msg":"ok","config":{"pig_show_interval":)"), false},
      {"not an object", Answer(200, R"(["ok"])"), false},
      {"nested 100000 deep",
       Answer(200,
              R"({"msg":"ok","config":{"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}}"),
       false},
      {"time-out", Answer(200, R"({"msg":"ok","config":{"pig_show_interval":"5"}})", 10), true},
      {"connection refused", refused, true},
  };
  for (const Case& c : cases) {
    ConfigRun run({Step(Outcome::Success)});
    engine::LogCapture capture;
    StartWithServerAnswer(run, c.route);
    ASSERT_TRUE(run.scenario.RunUntil([] { return RCManager::IsFetched(); }, 1000)) << c.name;
    EXPECT_EQ(run.routes->Requests().size(), 1u) << c.name;
    EXPECT_FALSE(RCManager::IsCustomServerFetchedCorrectly()) << c.name;
    EXPECT_EQ(RCManager::GetInt("pig_show_interval", 0), 10) << c.name;
    EXPECT_FALSE(store_->HasKey("LastCustomConfigData")) << c.name;
    EXPECT_EQ(capture.Contains(engine::LogLevel::Error, std::string(kAddress) + " Code: "), c.errorLine)
        << c.name;
  }
}

TEST_F(CustomSettingsTest, ATimedOutRequestFailsAtTenSecondsAndNotBefore) {
  ConfigRun run({Step(Outcome::Success)});
  StartWithServerAnswer(run, Answer(200, R"({"msg":"ok","config":{}})", 60));
  run.scenario.RunFor(9.9);
  EXPECT_FALSE(RCManager::IsFetched());
  run.scenario.RunFor(0.2);
  EXPECT_TRUE(RCManager::IsFetched());
  EXPECT_FALSE(RCManager::IsCustomServerFetchedCorrectly());
}

TEST_F(CustomSettingsTest, AnUntrustedAddressIsRefusedWithoutARequest) {
  ConfigRun run({Step(Outcome::Success)});
  engine::LogCapture capture;
  services::LocalEndpoints::SetBaseUrl("http://user:secret@settings.test");
  run.routes->Add("http://user:secret@settings.test/custom_settings",
                  Answer(200, R"({"msg":"ok","config":{}})"));
  ASSERT_TRUE(run.StartUntilFetched());

  EXPECT_TRUE(run.routes->Requests().empty());
  EXPECT_FALSE(RCManager::IsCustomServerFetchedCorrectly());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "http://settings.test/custom_settings refused"));
  for (const engine::LogLine& line : capture.Lines()) {
    EXPECT_EQ(line.text.find("secret"), std::string::npos) << line.text;
  }
}

TEST_F(CustomSettingsTest, WithoutAnAddressTheStepIsSkippedAndTheFetchAloneCompletes) {
  ConfigRun run({Step(Outcome::Success)});
  ASSERT_TRUE(run.StartUntilFetched());
  EXPECT_TRUE(run.routes->Requests().empty());
  EXPECT_FALSE(store_->HasKey("LastCustomConfigRequestTime"));
}

TEST(CustomSettingsRequestTest, OnlyHttpsAndLoopbackAddressesAreTrusted) {
  struct Case {
    const char* url;
    bool trusted;
  };
  for (const Case& c : std::vector<Case>{{"https://settings.test/config", true},
                                         {"HTTPS://Settings.Test", true},
                                         {"http://127.0.0.1:8080/custom_settings", true},
                                         {"http://LOCALHOST/x", true},
                                         {"http://[::1]:5000/x", true},
                                         {"http://settings.test/config", false},
                                         {"http://127.0.0.1.settings.test/", false},
                                         {"http://127.0.0.1@settings.test/", false},
                                         {"ftp://settings.test/", false},
                                         {"https://", false},
                                         {"127.0.0.1/x", false},
                                         {"", false}}) {
    EXPECT_EQ(CustomSettingsRequest::IsTrustedAddress(c.url), c.trusted) << c.url;
  }
}

TEST(CustomSettingsRequestTest, ARequestIsSentOnlyWhenFilledAndOnlyOnce) {
  engine::Scenario scenario;
  auto routes = std::make_shared<engine::HttpRouteTable>();
  engine::Http::UseTransport(routes);
  routes->Add("http://127.0.0.1:1/s", rc_testing::Answer(200, R"({"msg":"ok","config":{"a":"b"}})"));
  CustomSettingsRequest& request =
      engine::GameObject::Create("CustomSettingsRequest").AddComponent<CustomSettingsRequest>();
  std::vector<std::string> reactions;
  // Read while the reactions run: the request goes away at the end of the frame that answers it.
  std::optional<RequestState> answeredState;
  std::string answeredConfig;
  request.AddSuccessReaction([&] {
    reactions.push_back("success 1");
    answeredState = request.GetSTate();
    answeredConfig = request.ConfigStringData();
  });
  request.AddSuccessReaction([&reactions] { reactions.push_back("success 2"); });
  request.AddErrorReaction([&reactions] { reactions.push_back("error"); });
  engine::LogCapture capture;

  request.Send();
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "request  haven't filled with data"));
  EXPECT_EQ(request.GetSTate(), RequestState::Forming);

  request.Fill("http://127.0.0.1:1/s", "U", "Default", "en");
  request.Send();
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Send "));
  EXPECT_EQ(request.GetSTate(), RequestState::InProcess);
  request.Send();
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Request already sended"));
  EXPECT_TRUE(reactions.empty());
  scenario.Step();

  EXPECT_EQ(routes->Requests().size(), 1u);
  EXPECT_EQ(answeredState, RequestState::Success);
  EXPECT_EQ(answeredConfig, R"({"a":"b"})");
  EXPECT_EQ(reactions, (std::vector<std::string>{"success 1", "success 2"}));
  scenario.Step();
  EXPECT_EQ(engine::GameObject::Find("CustomSettingsRequest"), nullptr);
}

// The same step against the local service host over real loopback HTTP.
class LoopbackCustomSettingsTest : public CustomSettingsTest {
 protected:
  LoopbackCustomSettingsTest() { engine::Paths::SetUserDir(folder_.Path()); }
  ~LoopbackCustomSettingsTest() override { engine::Paths::SetUserDir({}); }

  bool StartOverLoopback(ConfigRun& run) {
    engine::Http::UseTransport(nullptr);
    services::LocalEndpoints::SetBaseUrl(host_.BaseUrl());
    run.Start();
    return engine::testing::StepUntilReal(run.scenario, [] { return RCManager::IsFetched(); });
  }

  engine::testing::TestFolder folder_;
  services::LocalServiceHost host_;
};

TEST_F(LoopbackCustomSettingsTest, TheHostsCustomSettingsFileOverridesDefaults) {
  folder_.Write("custom_settings.json", R"({"pig_show_interval":"3","log_ping":true})");
  ASSERT_TRUE(host_.Start());
  ConfigRun run({Step(Outcome::Success)});
  ASSERT_TRUE(StartOverLoopback(run));

  EXPECT_TRUE(RCManager::IsCustomServerFetchedCorrectly());
  EXPECT_EQ(RCManager::GetInt("pig_show_interval", 0), 3);
  EXPECT_TRUE(RCManager::GetBool("log_ping"));
  run.scenario.Step();
  EXPECT_EQ(services::ServiceCallLog::Instance().CallsOf("local_host", "CustomSettingsRequest").size(), 1u);
}

TEST_F(LoopbackCustomSettingsTest, AStoppedHostCountsAsAFailedRequest) {
  ASSERT_TRUE(host_.Start());
  const std::string base = host_.BaseUrl();
  const int port = host_.Port();
  host_.Stop();
  ConfigRun run({Step(Outcome::Success)});
  engine::LogCapture capture;
  engine::Http::UseTransport(nullptr);
  services::LocalEndpoints::SetBaseUrl(base);
  run.Start();
  ASSERT_TRUE(engine::testing::StepUntilReal(run.scenario, [] { return RCManager::IsFetched(); }));

  EXPECT_FALSE(RCManager::IsCustomServerFetchedCorrectly());
  EXPECT_EQ(RCManager::GetInt("pig_show_interval", 0), 10);
  const std::string origin = "http://127.0.0.1:" + std::to_string(port);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, origin + "/<secret>/custom_settings Code: 0 Error: "))
      << "the failed address is named, its host's token hidden";
  EXPECT_FALSE(capture.Contains(base));
}

}  // namespace
