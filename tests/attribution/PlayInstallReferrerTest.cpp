// Tests of the install referrer client over the library stand-in.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "AttributionFixture.h"
#include "attribution/AndroidInstallReferrer/PlayInstallReferrerProvider.h"
#include "services/InstallReferrer.h"

namespace {

using Orvalle::AndroidInstallReferrer::PlayInstallReferrerAndroid;
using Orvalle::AndroidInstallReferrer::PlayInstallReferrerProvider;
using Script = services::InstallReferrerClient::Script;

// Each test scripts the client's answer, calls Ask and then compares what the callback received,
// what the settings store holds and which service calls were recorded. received_ grows over all
// the Ask calls of one test.
class PlayInstallReferrerTest : public attribution_test::AttributionTest {
 protected:
  // Asks, and lets the request and the answer reach the main thread.
  void Ask() {
    // Taken before the request, so the check right after it shows that the callback did not run
    // inside the call itself.
    const std::size_t before = received_.size();
    PlayInstallReferrerProvider::GetInstallReferrerInfo([this](const std::string& referrer) {
      received_.push_back(referrer);
      // Looked up inside the callback, because once the steps are over the referrer is saved and
      // the order of the two can no longer be told.
      savedWhenCalled_ = engine::Settings::Current().HasKey(PlayInstallReferrerAndroid::SavedReferrerKey);
    });
    EXPECT_EQ(received_.size(), before) << "the request moves to the main thread first";
    scenario_.Step(2);
  }
  static Script Answer(int code, std::string referrer = {}) {
    Script script;
    script.responseCode = code;
    script.referrer = std::move(referrer);
    return script;
  }
  std::string Saved() const {
    // The default text tells a missing key from a saved empty string, which would otherwise read
    // the same.
    return engine::Settings::Current().GetString(PlayInstallReferrerAndroid::SavedReferrerKey, "<none>");
  }

  std::vector<std::string> received_;
  // Starts as true, so the check for false also fails when the callback never ran.
  bool savedWhenCalled_ = true;
};

TEST_F(PlayInstallReferrerTest, AStoreAnswerReachesTheCallerBeforeItIsSavedAndTheConnectionEnds) {
  services::InstallReferrerClient::UseScript(Answer(services::InstallReferrerClient::OK, "utm_source=net"));
  Ask();
  EXPECT_EQ(received_, std::vector<std::string>{"utm_source=net"});
  EXPECT_FALSE(savedWhenCalled_);
  EXPECT_EQ(Saved(), "utm_source=net");
  // The full list is compared, so an extra, missing or swapped call fails: the details are
  // disposed of before the connection ends.
  EXPECT_EQ(Operations("android_install_referrer"),
            (std::vector<std::string>{"newBuilder", "build", "startConnection", "setupAnswer",
                                      "getInstallReferrer", "ReferrerDetails.getInstallReferrer",
                                      "ReferrerDetails.Dispose", "endConnection"}));

  // The saved key answers this request: received_ grows from 1 to 2 while the count of newBuilder
  // calls stays at 1.
  Ask();
  EXPECT_EQ(received_.size(), 2u);
  EXPECT_EQ(Calls("android_install_referrer", "newBuilder").size(), 1u) << "a saved referrer asks nothing";
}

TEST_F(PlayInstallReferrerTest, AnEmptySavedReferrerAsksAndAnEmptyAnswerIsNotSaved) {
  // The key exists but holds an empty text, which has to count as no saved referrer; the single
  // newBuilder call below shows that the store was asked.
  engine::Settings::Current().SetString(PlayInstallReferrerAndroid::SavedReferrerKey, "");
  services::InstallReferrerClient::UseScript(Answer(services::InstallReferrerClient::OK, ""));
  Ask();
  EXPECT_EQ(received_, std::vector<std::string>{""});
  EXPECT_EQ(Calls("android_install_referrer", "newBuilder").size(), 1u);
  EXPECT_EQ(Saved(), "");
}

TEST_F(PlayInstallReferrerTest, EveryFailureIsOneErrorLineWithNoCallbackAndNothingSaved) {
  struct Case {
    const char* name;
    Script script;
    // A part of the expected error line, not all of it, so the exception's own text after the
    // prefix is left open.
    const char* line;
  };
  Script noStore = Answer(services::InstallReferrerClient::FEATURE_NOT_SUPPORTED);
  Script buildFails;
  buildFails.buildFails = true;
  Script connectionFails;
  connectionFails.connectionFails = true;
  // This script and the next keep the OK code, so the failure comes only when the details are
  // fetched, after the answer code has been accepted.
  Script noDetails = Answer(services::InstallReferrerClient::OK, "x");
  noDetails.detailsMissing = true;
  Script detailsFail = Answer(services::InstallReferrerClient::OK, "x");
  detailsFail.detailsFail = true;
  const Case cases[] = {
      {"no store", noStore, "[PlayInstallReferrerAndroid] Failed get install referrer! response code: 2"},
      {"no client", buildFails,
       "[PlayInstallReferrerAndroid] Failed to build InstallReferrerClient! exception: "},
      {"refused", connectionFails,
       "[PlayInstallReferrerAndroid] Failed to start install referrer connection! exception: "},
      {"no details", noDetails, "the referrer details object is missing"},
      {"details fail", detailsFail, "[PlayInstallReferrerAndroid] Failed get install referrer! exception: "},
  };
  // The cases share one fixture and one settings store. That works because no case may add to
  // received_ or save a referrer, so each starts from the same empty state.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services::InstallReferrerClient::UseScript(c.script);
    // A new capture for each case keeps the error of the case before out of the count.
    engine::LogCapture capture;
    Ask();
    EXPECT_TRUE(received_.empty());
    EXPECT_EQ(Saved(), "<none>");
    // Counted apart from the text check, which would also pass if the same failure were logged
    // twice.
    int errors = 0;
    for (const engine::LogLine& line : capture.Lines()) {
      errors += line.level == engine::LogLevel::Error ? 1 : 0;
    }
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, c.line));
  }
}

TEST_F(PlayInstallReferrerTest, ADisconnectIsOnlyLogged) {
  Script script = Answer(services::InstallReferrerClient::OK, "pid=net");
  // The answer is still OK, so the callback has to get the referrer although the service also
  // disconnects.
  script.disconnects = true;
  services::InstallReferrerClient::UseScript(script);
  engine::LogCapture capture;
  Ask();
  EXPECT_EQ(received_, std::vector<std::string>{"pid=net"});
  EXPECT_TRUE(capture.Contains("[PlayInstallReferrerAndroid] service disconnected"));
}

}  // namespace
