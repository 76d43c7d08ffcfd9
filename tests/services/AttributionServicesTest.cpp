// Tests of the attribution stand-ins: the client's callback parser, its id, and the program mode of the
// attribution client and the install referrer library reading the user folder's samples.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/Scenario.h"
#include "services/AppsFlyer.h"
#include "services/InstallReferrer.h"
#include "services/ServiceCallLog.h"

namespace services {
namespace {

TEST(AppsFlyerStandInTest, TheCallbackParserGivesMemberTextsAndNoTextForNull) {
  // String members lose their quotes, while other values keep their JSON text: true becomes "true"
  // and the nested object stays an object's text.
  const auto values = AppsFlyer::CallbackStringToDictionary(
      R"({"media_source":"net","is_first_launch":true,"cost":1.5,"agency":null,"extra":{"a":[1]}})");
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(values->at("media_source"), "net");
  EXPECT_EQ(values->at("is_first_launch"), "true");
  EXPECT_EQ(values->at("cost"), "1.5");
  // The key exists with no value. Had null members been left out, at() would throw here.
  EXPECT_EQ(values->at("agency"), std::nullopt);
  EXPECT_EQ(values->at("extra"), R"({"a":[1]})");
  // Valid JSON is not enough: an array or a bare string is refused just as broken text is, since
  // only an object has members.
  for (const char* text : {"", "[1]", "{broken", "\"text\""}) {
    EXPECT_FALSE(AppsFlyer::CallbackStringToDictionary(text).has_value()) << text;
  }
  // The value alone has the largest allowed length, and the key, quotes and braces add eight
  // characters, so the whole text is over the limit.
  const std::string huge = "{\"a\":\"" + std::string(AppsFlyer::kLargestCallbackText, 'x') + "\"}";
  EXPECT_FALSE(AppsFlyer::CallbackStringToDictionary(huge).has_value());
}

// The samples are read from the user folder, so each test points it at a folder of its own. The
// client gets a raw pointer to the listener, which is therefore a fixture member and outlives the
// calls made in a test.
class AttributionProgramModeTest : public ::testing::Test {
 protected:
  AttributionProgramModeTest() { engine::Paths::SetUserDir(user_.Path()); }
  ~AttributionProgramModeTest() override { engine::Paths::SetUserDir({}); }

  class Listener : public IAppsFlyerConversionData {
   public:
    void onConversionDataSuccess(std::string data) override { received.push_back(data); }
    void onConversionDataFail(std::string) override {}
    void onAppOpenAttribution(std::string) override {}
    void onAppOpenAttributionFailure(std::string) override {}
    std::vector<std::string> received;
  };

  // Starts the client in the program mode and runs `seconds` of frames.
  void StartFor(double seconds) {
    AppsFlyer::UseLocal();
    AppsFlyer::initSDK("key", "app", &listener_);
    // Subscribed before the start, so no response code can be missed.
    subscription_ = AppsFlyer::OnRequestResponse().Subscribe([this](int code) { codes_.push_back(code); });
    AppsFlyer::setCustomerUserId("user-1");
    AppsFlyer::startSDK();
    scenario_.RunFor(seconds);
  }

  engine::testing::TestFolder user_;
  engine::Scenario scenario_;
  Listener listener_;
  std::vector<int> codes_;
  // Declared last and so destroyed first, before the vector its callback writes to.
  engine::Subscription subscription_;
};

TEST_F(AttributionProgramModeTest, TheSampleConversionDataArrivesASecondAfterTheStartThenA200) {
  user_.Write(AppsFlyer::kLocalConversionDataFile, R"({"media_source":"net"})");
  EXPECT_EQ(AppsFlyer::GetAppsFlyerId(), "") << "no id before the start";
  StartFor(0.9);
  // The two runs bracket the one-second delay: nothing has come after 0.9 seconds, and the data is
  // there after 1.1.
  EXPECT_TRUE(listener_.received.empty());
  scenario_.RunFor(0.2);
  EXPECT_EQ(listener_.received, std::vector<std::string>{R"({"media_source":"net"})"});
  EXPECT_EQ(codes_, std::vector<int>{200});
  // The id is built from the customer id set before the start, "user-1" giving "sim-user-1".
  EXPECT_EQ(AppsFlyer::GetAppsFlyerId(), "sim-user-1");
}

TEST_F(AttributionProgramModeTest, WithoutAReadableSampleNothingAnswers) {
  // Two seconds is well past the delay after which a readable sample would have arrived.
  StartFor(2);
  EXPECT_TRUE(listener_.received.empty());
  user_.Write(AppsFlyer::kLocalConversionDataFile, "not json");
  StartFor(2);
  EXPECT_TRUE(listener_.received.empty());
  EXPECT_TRUE(codes_.empty());
}

class ReferrerListener : public InstallReferrerStateListener {
 public:
  void onInstallReferrerSetupFinished(int responseCode) override { codes.push_back(responseCode); }
  void onInstallReferrerServiceDisconnected() override {}
  std::vector<int> codes;
};

TEST_F(AttributionProgramModeTest, TheStoreAnswersWithTheSampleReferrerOrAsADesktopWithoutAStore) {
  InstallReferrerClient::UseLocal();
  auto listener = std::make_shared<ReferrerListener>();
  auto client = InstallReferrerClient::Build();
  client->startConnection(listener);
  user_.Write(InstallReferrerClient::kLocalReferrerFile, "utm_source=net&c=fall\n");
  // The sample is looked up at each connection. The first attempt found no file and got
  // FEATURE_NOT_SUPPORTED, while this one gets OK from the same client.
  client->startConnection(listener);
  EXPECT_EQ(listener->codes,
            (std::vector<int>{InstallReferrerClient::FEATURE_NOT_SUPPORTED, InstallReferrerClient::OK}));
  // The line break that ends the sample file is not part of the referrer.
  EXPECT_EQ(client->getInstallReferrer()->getInstallReferrer(), "utm_source=net&c=fall");
}

}  // namespace
}  // namespace services
