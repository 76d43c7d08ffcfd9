// Tests of AccountSignIn.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/AuthenticateManager.h"
#include "core/FirebaseSignInManager.h"
#include "core/Managers/GoogleSignInManager.h"
#include "core/PreloadSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "services/FirebaseAuth.h"
#include "services/ServiceCallLog.h"
#include "support/AuthAnswers.h"

namespace {

using services::FirebaseAuth;
using services::FirebaseUser;
using services::ScriptedOutcome;
using Kind = FirebaseAuth::InnerError::Kind;

FirebaseUser Player(std::vector<std::string> providers = {"google.com"}) {
  return {"uid-1", "Ann", std::move(providers)};
}

using testing_support::Ends;
using testing_support::Fails;
using testing_support::SignsIn;

std::vector<std::string> Operations() {
  std::vector<std::string> names;
  for (const services::ServiceCall& call : services::ServiceCallLog::Instance().Calls()) {
    if (call.service == "firebase_auth" && !call.operation.ends_with("Result")) {
      const services::CallValue* provider = call.Argument("provider");
      names.push_back(call.operation + (provider ? ":" + std::get<std::string>(*provider) : ""));
    }
  }
  return names;
}

TEST(AuthenticateManagerTest, FollowsTheLibrarysUserThroughEachChange) {
  engine::Scenario scenario;
  engine::LogCapture log;
  FirebaseAuth::ScriptUser(Player());
  // A user the library already holds counts as signed in at the first read.
  EXPECT_TRUE(AuthenticateManager::Authenticated());
  EXPECT_TRUE(log.Contains("Setting up Firebase Auth"));
  EXPECT_TRUE(log.Contains("Signed in uid-1"));

  struct Step {
    std::optional<FirebaseUser> user;
    bool authenticated;
    const char* line;
  };
  for (const Step& step : {Step{FirebaseUser{"uid-2", "Bo", {}}, true, "Signed in uid-2"},
                           Step{std::nullopt, false, "Signed out uid-2"}, Step{std::nullopt, false, nullptr},
                           Step{Player(), true, "Signed in uid-1"}}) {
    log.Clear();
    FirebaseAuth::ScriptUser(step.user);
    EXPECT_EQ(AuthenticateManager::Authenticated(), step.authenticated);
    EXPECT_EQ(AuthenticateManager::User(), step.user);
    if (step.line != nullptr) {
      EXPECT_TRUE(log.Contains(step.line)) << step.line;
    } else {
      EXPECT_TRUE(log.Lines().empty());
    }
  }
}

TEST(AuthenticateManagerTest, OfflineNobodyIsSignedIn) {
  engine::Scenario scenario;
  EXPECT_FALSE(AuthenticateManager::Authenticated());
  EXPECT_EQ(AuthenticateManager::User(), std::nullopt);
  EXPECT_TRUE(FirebaseSignInManager::GetFirebaseProviders().empty());
}

TEST(FirebaseSignInManagerTest, LinkingEndsByTheErrorCodeOfItsInnerErrors) {
  struct Case {
    const char* name;
    FirebaseAuth::Answer link;
    bool success;
    bool linkEvent;
    bool signedInWithCredential;
  };
  const std::vector<Case> cases = {
      {"linked", {}, true, true, false},
      {"canceled", Ends(ScriptedOutcome::Canceled), false, false, false},
      {"code 10 signs in with the other account",
       Fails({{Kind::Other, 0, "first"}, {Kind::AccountLink, 10, "in use"}}), true, false, true},
      {"code 15 counts as linked", Fails({{Kind::Firebase, 15, "already linked"}}), true, false, false},
      {"another code fails", Fails({{Kind::Firebase, 17, "other"}, {Kind::Other, 10, "not firebase"}}), false,
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Scenario scenario;
    engine::LogCapture log;
    FirebaseAuth::ScriptUser(Player({}));
    FirebaseAuth::ScriptAnswers("LinkWithCredential", {c.link});
    FirebaseAuth::ScriptAnswers("SignInWithCredential", {SignsIn({"uid-9", "Other", {"x"}})});
    std::vector<bool> linkEvents;
    engine::Subscription sub = FirebaseSignInManager::OnLinkStateChanged().Subscribe(
        [&](bool linked) { linkEvents.push_back(linked); });
    int successes = 0;
    int failures = 0;
    FirebaseSignInManager::LinkWithCredential(
        {"google.com", "secret-token"}, [&](bool) { ++successes; }, [&] { ++failures; });
    scenario.Step(4);
    EXPECT_EQ(successes, c.success ? 1 : 0);
    EXPECT_EQ(failures, c.success ? 0 : 1);
    EXPECT_EQ(linkEvents, c.linkEvent ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(services::FirebaseAuth::CurrentUser()->UserId, c.signedInWithCredential ? "uid-9" : "uid-1");
    EXPECT_FALSE(log.Contains("secret-token"));
    for (const services::ServiceCall& call : services::ServiceCallLog::Instance().Calls()) {
      EXPECT_EQ(services::ServiceCallLog::ToJsonLine(call).find("secret-token"), std::string::npos);
    }
  }
}

TEST(FirebaseSignInManagerTest, SignInLogsTheUserAndRaisesProfileLoaded) {
  engine::Scenario scenario;
  engine::LogCapture log;
  FirebaseAuth::ScriptAnswers("SignInWithCredential", {SignsIn({"uid-3", "Cy", {"google.com"}})});
  int profiles = 0;
  engine::Subscription sub = FirebaseSignInManager::OnProfileLoaded().Subscribe([&] { ++profiles; });
  bool result = false;
  FirebaseSignInManager::SignInWithCredentials(
      {"google.com", "t"}, [&](bool ok) { result = ok; }, nullptr);
  scenario.Step(3);
  EXPECT_TRUE(result);
  EXPECT_EQ(profiles, 1);
  EXPECT_TRUE(log.Contains("Successfully signed: Cy (uid-3)"));
  EXPECT_TRUE(AuthenticateManager::Authenticated());

  // Offline the sign-in fails with an error line.
  engine::Scenario offline;
  engine::LogCapture offlineLog;
  int failed = 0;
  FirebaseSignInManager::SignInWithCredentials({"google.com", "t"}, nullptr, [&] { ++failed; });
  offline.Step(3);
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(offlineLog.Contains(engine::LogLevel::Error, "Sign in error: "));
}

TEST(FirebaseSignInManagerTest, AFailedUnlinkCallsOnFailAndRaisesNoLinkEvent) {
  for (const ScriptedOutcome outcome : {ScriptedOutcome::Faulted, ScriptedOutcome::Canceled}) {
    engine::Scenario scenario;
    FirebaseAuth::ScriptUser(Player());
    FirebaseAuth::ScriptAnswers("Unlink", {Ends(outcome)});
    int events = 0;
    engine::Subscription sub = FirebaseSignInManager::OnLinkStateChanged().Subscribe([&](bool) { ++events; });
    int failed = 0;
    engine::Task<> unlink = FirebaseSignInManager::Unlink("google.com", nullptr, [&] { ++failed; });
    scenario.Step(4);
    EXPECT_TRUE(unlink.IsCompletedSuccessfully());
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(events, 0);
  }
}

TEST(FirebaseSignInManagerTest, GoogleUnlinkReportsTheNewLinkState) {
  engine::Scenario scenario;
  FirebaseAuth::ScriptUser(Player({"google.com", "facebook.com"}));
  FirebaseAuth::ScriptAnswers("Unlink", {{}});
  PreloadSystem::LoadSignInManagers();
  scenario.Step();
  ASSERT_NE(Managers::GoogleSignInManager::Instance(), nullptr);
  std::vector<bool> changes;
  engine::Subscription sub = Managers::GoogleSignInManager::OnGoogleLinkChanged().Subscribe(
      [&](bool linked) { changes.push_back(linked); });
  Managers::GoogleSignInManager::Instance()->UnlinkGoogleAccount(nullptr);
  scenario.Step(3);
  EXPECT_EQ(changes, std::vector<bool>{false});
  EXPECT_EQ(FirebaseSignInManager::GetFirebaseProviders(), std::vector<std::string>{"facebook.com"});
}

TEST(FirebaseSignInManagerTest, RemovingTheAccountUnlinksInFixedOrderThenDeletes) {
  engine::Scenario scenario;
  FirebaseAuth::ScriptUser(Player({"facebook.com", "password", "gc.apple.com", "google.com"}));
  FirebaseAuth::ScriptAnswers("Unlink", {{}});
  FirebaseAuth::ScriptAnswers("Delete", {{}});
  engine::Task<> removal = FirebaseSignInManager::RemoveAccount(nullptr);
  ASSERT_TRUE(scenario.RunUntil([&] { return removal.IsCompleted(); }, 30));
  EXPECT_TRUE(removal.IsCompletedSuccessfully());
  EXPECT_EQ(Operations(), (std::vector<std::string>{"Unlink:google.com", "Unlink:gc.apple.com",
                                                    "Unlink:facebook.com", "Delete"}));
  EXPECT_FALSE(AuthenticateManager::Authenticated());

  // A failed deletion fails the task.
  engine::Scenario again;
  FirebaseAuth::ScriptUser(Player({}));
  engine::Task<> failing = FirebaseSignInManager::RemoveAccount(nullptr);
  ASSERT_TRUE(again.RunUntil([&] { return failing.IsCompleted(); }, 30));
  EXPECT_TRUE(failing.IsFaulted());
}

}  // namespace
