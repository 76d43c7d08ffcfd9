// Tests of LocalServiceHost.
#include "services/local/LocalServiceHost.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Http.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/RealTimeWait.h"
#include "engine/Scenario.h"
#include "services/ServiceCallLog.h"
#include "services/local/LocalEndpoints.h"

namespace services {
namespace {

// Starts a real HTTP host on the loopback address and talks to it through the engine's HTTP
// client, stepping a scenario until an answer is in. The fixture makes a temporary folder the user
// folder, so a settings file that a test writes there comes back in the host's answer. What the
// host handled is then read from the shared ServiceCallLog, after one more step. Two tests also
// set the base URL of LocalEndpoints, from which the addresses to fetch are built, and clear it
// again at their end.
constexpr const char* kRequest = R"({"user_id":"U1","country":"Default","language":"en"})";

class LocalServiceHostTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the folder already exists when its path
  // becomes the user folder, and the host starts after both settings are in place.
  LocalServiceHostTest() {
    engine::Paths::SetUserDir(folder_.Path());
    engine::Http::UseTransport(nullptr);
    // A fatal assertion cannot be used in a constructor, so a failed start is recorded here and
    // the test body still runs.
    EXPECT_TRUE(host_.Start());
  }
  // Runs before the members are destroyed, so the user folder setting is dropped while the
  // temporary folder still exists.
  ~LocalServiceHostTest() override { engine::Paths::SetUserDir({}); }

  // Sends the body as JSON and steps the scenario until the task ends. If the wait gives up first,
  // the expectation fails and an empty response is returned, so Result is not asked of an
  // unfinished task.
  engine::HttpResponse Post(const std::string& url, const std::string& body) {
    engine::Task<engine::HttpResponse> task =
        engine::Http::PostRaw(url, body, {{"Content-Type", "application/json"}}, 5);
    EXPECT_TRUE(engine::testing::StepUntilReal(scenario_, [&task] { return task.IsCompleted(); }));
    return task.IsCompleted() ? task.Result() : engine::HttpResponse{};
  }
  std::string CustomSettingsUrl() const {
    return host_.BaseUrl() + std::string(LocalEndpoints::kCustomSettingsPath);
  }

  // Members are destroyed in reverse order: the host goes first, then the scenario, and the folder
  // outlives both.
  engine::testing::TestFolder folder_;
  engine::Scenario scenario_;
  LocalServiceHost host_;
};

TEST_F(LocalServiceHostTest, ItServesOnLoopbackAtAFreePort) {
  EXPECT_GT(host_.Port(), 0);
  const std::string origin = "http://127.0.0.1:" + std::to_string(host_.Port());
  ASSERT_EQ(host_.BaseUrl().substr(0, origin.size() + 1), origin + "/");
  // 33 is one slash plus 32 hex digits, and 32 digits of 4 bits make the 128 bits.
  EXPECT_EQ(host_.BaseUrl().size(), origin.size() + 33) << "a 128-bit token in hex";
  LocalServiceHost second;
  ASSERT_TRUE(second.Start());
  EXPECT_NE(second.Port(), host_.Port());
  // The second token is cut from the end of its URL, because its port may have another number of
  // digits than this host's.
  EXPECT_NE(second.BaseUrl().substr(second.BaseUrl().size() - 32), host_.BaseUrl().substr(origin.size() + 1));
}

TEST_F(LocalServiceHostTest, ARequestWithoutThisRunsTokenIsRefused) {
  folder_.Write("custom_settings.json", R"({"secret":"kept"})");
  const std::string origin = "http://127.0.0.1:" + std::to_string(host_.Port());
  // Three wrong addresses: no token at all, a made-up short one, and the right token with one
  // letter added, which shows that a matching start is not enough.
  for (const std::string& url :
       {origin + std::string(LocalEndpoints::kCustomSettingsPath), origin + "/0123/custom_settings",
        host_.BaseUrl() + "x" + std::string(LocalEndpoints::kCustomSettingsPath)}) {
    const engine::HttpResponse response = Post(url, kRequest);
    EXPECT_EQ(response.responseCode, 403) << url;
    // The refusal must not carry the file's content either, so the value written above is searched
    // for in the body.
    EXPECT_EQ(response.body.find("kept"), std::string::npos) << url;
  }
  // The same body gets 200 at the right address, so the refusals above came from the URL alone.
  EXPECT_EQ(Post(CustomSettingsUrl(), kRequest).responseCode, 200);
}

TEST_F(LocalServiceHostTest, ItsTokenShowsInNoLogLineAndNoServiceCallRecordWhoeverWritesIt) {
  // The base URL ends with the token and has no closing slash, so the text after the last slash is
  // the whole token.
  const std::string token = host_.BaseUrl().substr(host_.BaseUrl().rfind('/') + 1);
  ASSERT_EQ(token.size(), 32u);
  const std::string hidden = "http://127.0.0.1:" + std::to_string(host_.Port()) + "/<secret>/getTime";
  engine::LogCapture capture;
  // The address stands twice in one line, so hiding just the first occurrence would fail the
  // comparison below.
  engine::Log::Warning("Asked " + host_.BaseUrl() + "/getTime twice: " + host_.BaseUrl() + "/getTime");
  // The token goes in by both ways a record can carry text: as an argument and inside the payload.
  ServiceCallLog::Instance().Record("test", "Call",
                                    {{"url", host_.BaseUrl() + "/getTime"}, {"n", int64_t{1}}},
                                    R"({"address":")" + host_.BaseUrl() + R"("})");
  // One line in all also means that recording the service call wrote no log line of its own.
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].text, "Asked " + hidden + " twice: " + hidden);
  const ServiceCall call = ServiceCallLog::Instance().CallsOf("test", "Call").back();
  EXPECT_EQ(std::get<std::string>(*call.Argument("url")), hidden);
  EXPECT_EQ(call.payload.find(token), std::string::npos);
  EXPECT_EQ(ServiceCallLog::ToJsonLine(call).find(token), std::string::npos);
}

TEST_F(LocalServiceHostTest, TheCustomSettingsAnswerCarriesTheFileAsItsConfig) {
  folder_.Write("custom_settings.json", R"({"level_manager_id":"lm2","pig_show_interval":5})");
  const engine::HttpResponse response = Post(CustomSettingsUrl(), kRequest);

  EXPECT_EQ(response.responseCode, 200);
  // Both sides are parsed before they are compared, so spacing in the answer does not matter.
  EXPECT_EQ(engine::ParseJson(response.body),
            engine::ParseJson(R"({"msg":"ok","config":{"level_manager_id":"lm2","pig_show_interval":5}})"));

  scenario_.Step();
  std::vector<ServiceCall> calls = ServiceCallLog::Instance().CallsOf("local_host", "CustomSettingsRequest");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(std::get<std::string>(*calls[0].Argument("user_id")), "U1");
  EXPECT_EQ(std::get<std::string>(*calls[0].Argument("language")), "en");
  EXPECT_EQ(std::get<int64_t>(*calls[0].Argument("status")), 200);
  // The payload is the request text exactly as sent, while the arguments above are single values
  // taken out of it.
  EXPECT_EQ(calls[0].payload, kRequest);
}

TEST_F(LocalServiceHostTest, WithoutAUsableFileTheConfigIsEmpty) {
  // First case: no file has been written yet, and the answer is still "ok" with an empty object.
  EXPECT_EQ(engine::ParseJson(Post(CustomSettingsUrl(), kRequest).body),
            engine::ParseJson(R"({"msg":"ok","config":{}})"));

  folder_.Write("custom_settings.json", "[1, 2");
  engine::LogCapture capture;
  EXPECT_EQ(engine::ParseJson(Post(CustomSettingsUrl(), kRequest).body),
            engine::ParseJson(R"({"msg":"ok","config":{}})"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "custom_settings.json"));

  // The brackets are balanced, so the text is well-formed and its depth alone makes it unusable:
  // 100,000 arrays inside one object, against a limit of 64.
  folder_.Write("custom_settings.json",
                R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}");
  EXPECT_EQ(engine::ParseJson(Post(CustomSettingsUrl(), kRequest).body),
            engine::ParseJson(R"({"msg":"ok","config":{}})"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "nests deeper than 64"));
}

TEST_F(LocalServiceHostTest, ARequestWithoutTheThreeTextMembersIsABadRequest) {
  // In order: an empty body, text that is no JSON, JSON that is no object, a missing language, and
  // a user_id that is a number instead of text.
  for (const char* body : {"", "not json", "[]", R"({"user_id":"U1","country":"Default"})",
                           R"({"user_id":1,"country":"Default","language":"en"})"}) {
    const engine::HttpResponse response = Post(CustomSettingsUrl(), body);
    EXPECT_EQ(response.responseCode, 400) << body;
    // An error status is still an answer from the host; isNetworkError is for a request that got
    // none, as after Stop in the next test.
    EXPECT_FALSE(response.isNetworkError) << body;
  }
}

TEST_F(LocalServiceHostTest, AnUnknownPathIsAnHttpErrorAndAStoppedHostRefusesConnections) {
  const engine::HttpResponse missing = Post(host_.BaseUrl() + "/nothing", kRequest);
  EXPECT_EQ(missing.responseCode, 404);
  EXPECT_FALSE(missing.isNetworkError);
  EXPECT_EQ(missing.error, "HTTP 404");

  // The address is taken before Stop, since the port reads 0 afterwards and the request has to go
  // to where the host was.
  const std::string url = CustomSettingsUrl();
  host_.Stop();
  EXPECT_EQ(host_.Port(), 0);
  const engine::HttpResponse refused = Post(url, kRequest);
  EXPECT_TRUE(refused.isNetworkError);
}

TEST_F(LocalServiceHostTest, TheTimeIsItsClocksUnixMillisecondsAndEachCheckAnswers204) {
  // A host of its own, because the clock source is set before Start and the fixture's host is
  // already running.
  LocalServiceHost host;
  host.SetUnixMillisSource([] { return std::int64_t{1704110405123}; });
  ASSERT_TRUE(host.Start());
  // The check addresses below are built from this base; without one the list is empty, as the last
  // line of the test shows.
  LocalEndpoints::SetBaseUrl(host.BaseUrl());
  // The GET counterpart of Post, with the same wait and the same empty response when the task does
  // not end.
  auto get = [this](const std::string& url) {
    engine::Task<engine::HttpResponse> task = engine::Http::Get(url, 5);
    EXPECT_TRUE(engine::testing::StepUntilReal(scenario_, [&task] { return task.IsCompleted(); }));
    return task.IsCompleted() ? task.Result() : engine::HttpResponse{};
  };

  const engine::HttpResponse time = get(host.BaseUrl() + std::string(LocalEndpoints::kTimePath));
  EXPECT_EQ(time.responseCode, 200);
  EXPECT_EQ(time.body, "1704110405123");
  const std::vector<std::string> checks = LocalEndpoints::ConnectivityCheckUrls();
  ASSERT_EQ(checks.size(), 5u);
  for (const std::string& url : checks) {
    const engine::HttpResponse check = get(url);
    EXPECT_EQ(check.responseCode, 204) << url;
    EXPECT_TRUE(check.IsSuccess()) << url;
  }
  scenario_.Step();
  EXPECT_EQ(ServiceCallLog::Instance().CallsOf("local_host", "GetTime").size(), 1u);
  EXPECT_EQ(ServiceCallLog::Instance().CallsOf("local_host", "ConnectivityCheck").size(), 5u);

  LocalEndpoints::SetBaseUrl({});
  EXPECT_TRUE(LocalEndpoints::ConnectivityCheckUrls().empty());
}

TEST_F(LocalServiceHostTest, TheSamplePromotionPicturesAreServedByPlainNameOnly) {
  // The pictures come from the data folder of the source tree, so the shipped files themselves are
  // served and compared.
  engine::Paths::SetDataDir(TAMBERLYN_SOURCE_DATA_DIR);
  LocalEndpoints::SetBaseUrl(host_.BaseUrl());
  auto get = [this](const std::string& url) {
    engine::Task<engine::HttpResponse> task = engine::Http::Get(url, 5);
    EXPECT_TRUE(engine::testing::StepUntilReal(scenario_, [&task] { return task.IsCompleted(); }));
    return task.IsCompleted() ? task.Result() : engine::HttpResponse{};
  };
  for (const char* name : {"quiz.png", "tiles.png"}) {
    const engine::HttpResponse picture = get(LocalEndpoints::PromoPictureUrl(name));
    EXPECT_EQ(picture.responseCode, 200) << name;
    const std::optional<engine::Bytes> file =
        engine::Paths::ReadBytes(engine::Paths::FilesDir() / "promo", name);
    ASSERT_TRUE(file.has_value()) << name;
    // The string is built from iterators, so zero bytes inside the picture do not cut the
    // comparison short.
    EXPECT_EQ(picture.body, std::string(file->begin(), file->end())) << name;
  }
  // An absent file, a name in the wrong case, an encoded slash that would climb out of the promo
  // folder to its parent, and another extension. The wrong case must fail even where the file
  // system ignores case.
  for (const char* name : {"none.png", "Quiz.png", "..%2Fsounds.json", "quiz.svg"}) {
    EXPECT_EQ(get(LocalEndpoints::PromoPictureUrl(name)).responseCode, 404) << name;
  }
  scenario_.Step();
  // Six requests were made, two served and four refused, yet three are recorded, so a refusal does
  // not always leave a record.
  EXPECT_EQ(ServiceCallLog::Instance().CallsOf("local_host", "PromoPicture").size(), 3u);
  LocalEndpoints::SetBaseUrl({});
  engine::Paths::SetDataDir({});
  EXPECT_EQ(LocalEndpoints::PromoPictureUrl("quiz.png"), "");
}

}  // namespace
}  // namespace services
