// Tests of PushLinksDatabase.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DynamicLinksManager.h"
#include "core/FCMManager.h"
#include "core/FirebaseDBManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/Resources.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "services/FirebaseAuth.h"
#include "services/FirebaseDatabase.h"
#include "services/FirebaseDynamicLinks.h"
#include "services/FirebaseMessaging.h"
#include "services/ServiceCallLog.h"

namespace {

using services::FirebaseDatabase;
using services::ScriptedOutcome;

// Drives the push token, message, link and database managers against a scripted service layer and
// checks what they write, report and raise. A test starts a run, scripts answers, makes the
// managers it needs, initialises them itself and lets time pass. This helper builds one scripted
// database answer from an outcome and the seconds until it arrives. The delays matter because the
// database calls have time limits, and a late success counts as a failure.
FirebaseDatabase::Answer After(ScriptedOutcome outcome, double seconds) {
  FirebaseDatabase::Answer answer;
  answer.outcome = outcome;
  answer.seconds = seconds;
  return answer;
}

// A run with the realtime database switched on or off in the service-layer settings, a signed-in user and
// the settings store kept across runs.
class ServicePartsTest : public ::testing::Test {
 protected:
  void NewRun(bool databaseOn) {
    // The old run has to be gone, and the cached resources with it, before the settings file is
    // rewritten; otherwise the new run could still read the old switch.
    scenario_.reset();
    engine::Resources::ClearCache();
    folder_.Write("resources/QuexvaneKVX.json",
                  std::string(R"({"_useFirebaseRTDB": )") + (databaseOn ? "true" : "false") + "}");
    engine::Paths::SetDataDir(folder_.Path());
    scenario_ = std::make_unique<engine::Scenario>();
    // Every run gets the same store, so what one run saves is there for the next.
    engine::Settings::Use(store_);
    services::FirebaseAuth::ScriptUser(services::FirebaseUser{"uid-7", "Ann", {}});
  }
  // A run after the first one: messaging is set up in full.
  void LaterRun(bool databaseOn) {
    NewRun(databaseOn);
    // Sets by hand the mark that the first run would leave, so a test needn't play that run
    // through.
    store_->SetInt(FCMManager::FCM_FIRST_LOAD_CHECK, 1);
  }
  void TearDown() override {
    // The scenario ends first, while the data folder it was using is still set.
    scenario_.reset();
    engine::Resources::ClearCache();
    engine::Paths::SetDataDir({});
  }
  template <class Part>
  Part& MakePart() {
    // The part stands on its own without a managers parent, so no dependency check runs and the
    // test decides if and when to call Initialize.
    auto& object = engine::GameObject::Create("FirebaseManagers");
    return object.AddComponent<Part>();
  }
  // Looks for a fragment in the crash reports, where some failures go instead of the log.
  static bool Reported(std::string_view fragment) {
    for (const services::ServiceCall& call :
         services::ServiceCallLog::Instance().CallsOf("crashlytics", "RecordException")) {
      if (std::get<std::string>(*call.Argument("message")).find(fragment) != std::string::npos) {
        return true;
      }
    }
    return false;
  }
  // Counts SetValue calls to any path. The count starts again with each new run.
  int TokenWrites() {
    return static_cast<int>(
        services::ServiceCallLog::Instance().CallsOf("firebase_database", "SetValue").size());
  }

  engine::testing::TestFolder folder_;
  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
  std::unique_ptr<engine::Scenario> scenario_;
};

TEST_F(ServicePartsTest, TheFirstRunOnlyMarksItselfAndTheSecondFetchesAndWritesTheToken) {
  std::vector<std::string> bodies;
  NewRun(true);
  services::FirebaseMessaging::ScriptToken("token-abc");
  MakePart<FirebaseDBManager>().Initialize(services::DependencyStatus::Available);
  MakePart<FCMManager>().Initialize(services::DependencyStatus::Available);
  engine::Subscription first = FCMManager::OnMessageProcessed().Subscribe(
      [&](const std::string& body, QV::MessageType) { bodies.push_back(body); });
  scenario_->RunFor(1.0);
  // The first run does not set up messaging, so this message reaches no subscriber and no token is
  // asked for. The run only stores its mark.
  services::FirebaseMessaging::InjectMessage({{{"body", "hello"}}, false});
  EXPECT_TRUE(bodies.empty());
  EXPECT_EQ(services::ServiceCallLog::Instance().CallsOf("firebase_messaging", "GetToken").size(), 0u);
  EXPECT_EQ(store_->GetInt(FCMManager::FCM_FIRST_LOAD_CHECK), 1);

  // NewRun and not LaterRun: the mark must come from the first run through the shared store, or
  // the test would prove nothing about it.
  NewRun(true);
  services::FirebaseMessaging::ScriptToken("token-abc");
  engine::LogCapture log;
  MakePart<FirebaseDBManager>().Initialize(services::DependencyStatus::Available);
  FCMManager& fcm = MakePart<FCMManager>();
  fcm.Initialize(services::DependencyStatus::Available);
  engine::Subscription second = FCMManager::OnMessageProcessed().Subscribe(
      [&](const std::string& body, QV::MessageType) { bodies.push_back(body); });
  scenario_->RunFor(1.0);
  EXPECT_EQ(fcm.PushToken(), "token-abc");
  EXPECT_EQ(TokenWrites(), 1);
  EXPECT_EQ(FirebaseDatabase::Tree()["FCMTokens"]["uid-7"]["token"], "token-abc");
  EXPECT_TRUE(log.Contains("Update user push token processed!"));
  // A token that arrives after the first write is not written, so the count below stays at 1.
  services::FirebaseMessaging::InjectToken("token-new");
  // The log may say that the update was processed, but must not contain the token itself, old or
  // new.
  EXPECT_FALSE(log.Contains("token-abc"));
  EXPECT_FALSE(log.Contains("token-new"));
  scenario_->RunFor(1.0);
  EXPECT_EQ(TokenWrites(), 1);
}

TEST_F(ServicePartsTest, TheTokenWaitsForSignInAndIsNeverFetchedWithTheDatabaseOff) {
  LaterRun(true);
  // Takes back the user that LaterRun has just signed in.
  services::FirebaseAuth::ScriptUser(std::nullopt);
  services::FirebaseMessaging::ScriptToken("token-abc");
  MakePart<FirebaseDBManager>().Initialize(services::DependencyStatus::Available);
  MakePart<FCMManager>().Initialize(services::DependencyStatus::Available);
  scenario_->RunFor(2.0);
  EXPECT_EQ(TokenWrites(), 0);
  services::FirebaseAuth::ScriptUser(services::FirebaseUser{"uid-8", "Bo", {}});
  // Nothing is called again by hand: the waiting write notices the sign-in by itself and files the
  // token under the user signed in by then.
  scenario_->RunFor(0.5);
  EXPECT_EQ(TokenWrites(), 1);
  EXPECT_EQ(FirebaseDatabase::Tree()["FCMTokens"]["uid-8"]["token"], "token-abc");

  LaterRun(false);
  services::FirebaseMessaging::ScriptToken("token-abc");
  MakePart<FirebaseDBManager>().Initialize(services::DependencyStatus::Available);
  MakePart<FCMManager>().Initialize(services::DependencyStatus::Available);
  scenario_->RunFor(2.0);
  EXPECT_FALSE(FirebaseDBManager::Inited());
  // With the database off there is nowhere to keep a token, so it is not even requested.
  EXPECT_EQ(services::ServiceCallLog::Instance().CallsOf("firebase_messaging", "GetToken").size(), 0u);
  EXPECT_EQ(TokenWrites(), 0);
}

TEST_F(ServicePartsTest, AFailedTokenWriteIsReportedUnderItsOwnName) {
  for (const auto& [outcome, text] : {std::pair{ScriptedOutcome::Canceled, "SetUserPushToken canceled"},
                                      std::pair{ScriptedOutcome::Faulted, "SetUserPushToken faulted"}}) {
    NewRun(true);
    FirebaseDatabase::ScriptAnswers("SetValue", {After(outcome, 0)});
    // Called without any manager object having been made; the write and its failure report do not
    // depend on one.
    FirebaseDBManager::SetUserPushToken("token-abc");
    scenario_->Step(3);
    EXPECT_TRUE(Reported(text)) << text;
    // A canceled or faulted write must leave the stored data as it was.
    EXPECT_FALSE(FirebaseDatabase::Tree().contains("FCMTokens"));
  }
}

TEST_F(ServicePartsTest, AFailedTokenRequestFailsItsTaskAndWritesNothing) {
  LaterRun(true);
  MakePart<FirebaseDBManager>().Initialize(services::DependencyStatus::Available);
  FCMManager& fcm = MakePart<FCMManager>();
  // No token has been scripted for this run, and that makes the request fail. The error stays in
  // the task, and nothing is written in its place.
  engine::Task<> token = fcm.GetToken();
  scenario_->RunFor(1.0);
  EXPECT_TRUE(token.IsFaulted());
  EXPECT_EQ(TokenWrites(), 0);
}

TEST_F(ServicePartsTest, MessagesAreTypedByArrivalAndNotificationPart) {
  LaterRun(true);
  FCMManager& fcm = MakePart<FCMManager>();
  fcm.Initialize(services::DependencyStatus::Available);
  std::vector<std::pair<std::string, QV::MessageType>> seen;
  engine::Subscription sub = FCMManager::OnMessageProcessed().Subscribe(
      [&](const std::string& body, QV::MessageType type) { seen.emplace_back(body, type); });
  // Sent right after Initialize, so it counts as a message that started the game, even though it
  // has a notification part.
  services::FirebaseMessaging::InjectMessage({{{"body", "early"}}, true});
  scenario_->RunFor(1.1);
  // After 1.1 seconds the notification part decides: with it the type is foreground, without it
  // background.
  services::FirebaseMessaging::InjectMessage({{{"body", "shown"}}, true});
  // A message without a body is still passed on, with empty text.
  services::FirebaseMessaging::InjectMessage({{{"title", "no body"}}, false});
  using QV::MessageType;
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, MessageType>>{{"early", MessageType::FCM_NOTRUNNING},
                                                                    {"shown", MessageType::FCM_FOREGROUND},
                                                                    {"", MessageType::FCM_BACKGROUND}}));
  EXPECT_EQ(fcm.LastMessageType(), MessageType::FCM_BACKGROUND);
}

TEST_F(ServicePartsTest, LinksLoseTheirLeadingQuestionMarksAndEmptyOrBrokenOnesRaiseNothing) {
  NewRun(false);
  DynamicLinksManager& links = MakePart<DynamicLinksManager>();
  links.Initialize(services::DependencyStatus::Available);
  std::vector<std::pair<std::string, QV::MessageType>> seen;
  engine::Subscription sub = DynamicLinksManager::OnDynamicLinkProcessed().Subscribe(
      [&](const std::string& query, QV::MessageType type) { seen.emplace_back(query, type); });
  engine::LogCapture log;
  services::FirebaseDynamicLinks::InjectLink("https://game.example/open??a=b#top");
  // Without a query there is nothing to hand on, so no event is raised.
  services::FirebaseDynamicLinks::InjectLink("https://game.example/open");
  // Has a query but no valid address, so it is dropped with a warning.
  services::FirebaseDynamicLinks::InjectLink("not a link?x=1");
  scenario_->RunFor(1.1);
  services::FirebaseDynamicLinks::InjectLink("https://game.example/?pack=2\n3");
  using QV::MessageType;
  EXPECT_EQ(seen,
            (std::vector<std::pair<std::string, MessageType>>{
                {"a=b", MessageType::DEEPLINK_NOTRUNNING}, {"pack=2\n3", MessageType::DEEPLINK_BACKGROUND}}));
  EXPECT_TRUE(log.Contains("Received dynamic link ??a=b"));
  // The line break is escaped in the log, so one link can't spread over two lines, while the event
  // and LastLink keep it unchanged.
  EXPECT_TRUE(log.Contains("Received dynamic link ?pack=2\\x0A3"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no address, dropped"));
  EXPECT_EQ(links.LastLink(), "pack=2\n3");
}

TEST_F(ServicePartsTest, WritesReportTheirEndAndTheTimerWinsOverASlowOne) {
  struct Case {
    const char* name;
    FirebaseDatabase::Answer answer;
    bool success;
    const char* line;
  };
  // An answer after 0.5 seconds is in time and one after 2.5 is not, so the limit for a save lies
  // between the two. The texts must match the program's own letter for letter, spelling included.
  const std::vector<Case> cases = {
      {"done", After(ScriptedOutcome::Succeeded, 0.5), true, "Sync - sata saved"},
      {"canceled", After(ScriptedOutcome::Canceled, 0.5), false, "Progress saving canceled"},
      {"faulted", After(ScriptedOutcome::Faulted, 0.5), false, "Progress saving faulted"},
      {"late", After(ScriptedOutcome::Succeeded, 2.5), false, "Timeout while SaveProgress"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRun(true);
    engine::LogCapture log;
    FirebaseDatabase::ScriptAnswers("UpdateChildren", {c.answer});
    int successes = 0;
    int failures = 0;
    FirebaseDBManager::SaveProgress(
        {{"coins", 5}}, "/progress/uid-7", [&] { ++successes; }, [&] { ++failures; });
    // Longer than the slowest answer, so the late one really arrives within the test.
    scenario_->RunFor(3.0);
    EXPECT_EQ(successes, c.success ? 1 : 0);
    // Exactly one of the two callbacks runs, and only once. In the late case the time-out has
    // already called the failure, so the success that follows must not call anything.
    EXPECT_EQ(failures, c.success ? 0 : 1);
    // Where the text goes depends on the outcome, so either place will do.
    EXPECT_TRUE(log.Contains(c.line) || Reported(c.line)) << c.line;
    if (std::string(c.name) == "late") {
      // The late success leaves a note in the log, but not the line of a finished save.
      EXPECT_TRUE(log.Contains("ended after its time-out"));
      EXPECT_FALSE(log.Contains("Sync - sata saved"));
    }
  }
}

TEST_F(ServicePartsTest, PullsGiveTextNoneOrAFailedTask) {
  struct Case {
    const char* name;
    bool signedIn;
    const char* path;
    FirebaseDatabase::Answer answer;
    // An empty optional means that nothing was read because nobody is signed in; an empty text
    // means that the path holds no value.
    std::optional<std::string> text;  // of a task that succeeds
    const char* failure;              // of a task that fails
  };
  const std::vector<Case> cases = {
      {"signed out", false, "/words/a", After(ScriptedOutcome::Succeeded, 0), std::nullopt, nullptr},
      {"a value", true, "/words/a", After(ScriptedOutcome::Succeeded, 0), "apple", nullptr},
      {"no value", true, "/words/none", After(ScriptedOutcome::Succeeded, 0), "", nullptr},
      {"faulted", true, "/words/a", After(ScriptedOutcome::Faulted, 0), std::nullopt,
       "One or more errors occurred."},
      {"too slow", true, "/words/a", After(ScriptedOutcome::Succeeded, 2.5), std::nullopt,
       "Timeout while PullString"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRun(true);
    // Stored while the user is still signed in and before the answers are scripted; the step lets
    // the write finish.
    FirebaseDatabase::DefaultInstance().SetValueAsync("/words/a", "apple");
    scenario_->Step();
    if (!c.signedIn) {
      services::FirebaseAuth::ScriptUser(std::nullopt);
    }
    FirebaseDatabase::ScriptAnswers("GetValue", {c.answer});
    engine::Task<std::optional<std::string>> pull = FirebaseDBManager::PullString(c.path);
    scenario_->RunFor(3.0);
    ASSERT_TRUE(pull.IsCompleted());
    if (c.failure != nullptr) {
      ASSERT_TRUE(pull.IsFaulted());
      // The message is read by rethrowing the task's error, and a fragment of it is enough.
      try {
        pull.ThrowUnlessSucceeded();
      } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(c.failure), std::string::npos) << e.what();
      }
    } else {
      EXPECT_EQ(pull.Result(), c.text);
    }
  }

  NewRun(true);
  // Answers are handed out in the order of the calls, so the first pull waits 3 seconds and the
  // second 4.5. The first succeeds, so this pull has a longer limit than PullString, which gave up
  // before 2.5.
  FirebaseDatabase::ScriptAnswers(
      "GetValue", {After(ScriptedOutcome::Succeeded, 3.0), After(ScriptedOutcome::Succeeded, 4.5)});
  engine::Task<std::optional<services::DataSnapshot>> slow = FirebaseDBManager::PullDataFromRTDB("/words");
  engine::Task<std::optional<services::DataSnapshot>> slower = FirebaseDBManager::PullDataFromRTDB("/words");
  scenario_->RunFor(5.0);
  ASSERT_TRUE(slow.IsCompletedSuccessfully());
  // The new run starts without the words stored above. Missing data is a filled optional whose
  // snapshot does not exist, and not an empty optional.
  EXPECT_FALSE(slow.Result()->Exists());
  EXPECT_TRUE(slower.IsFaulted());
}

}  // namespace
