// The store sign-in service: what each leaderboard action does signed in, after an accepted sign-in and
// after a refused one, and the start-up sign-in's event.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Socials/SocialManager.h"
#include "core/Socials/SocialManagerSources.h"
#include "engine/Log.h"
#include "engine/Process.h"
#include "engine/Scenario.h"
#include "services/PlayGames.h"
#include "services/ServiceCallLog.h"

namespace {

using Socials::SocialManager;

// Replaces the stored publish date with a counter. Any value above zero counts as a score
// published today, so a test can set the counter directly to choose the starting state.
class ScoreDates final : public Socials::SocialManagerSources {
 public:
  bool HasTodayScore() override { return published > 0; }
  void SaveScorePublishDate() override { ++published; }
  int published = 0;
};

class SocialManagerTest : public ::testing::Test {
 protected:
  // Member initialisers run before this body, so the dates object already exists here although it
  // is declared further down.
  SocialManagerTest() { Socials::SocialManagerSources::Use(dates); }

  // Signs in through an accepted silent sign-in, as a remembered player would at start.
  void SignIn() {
    // The answer is scripted before InitSocial asks for it, and the steps after that give it time
    // to arrive.
    services::PlayGames::Script(true);
    SocialManager::InitSocial();
    scenario.Step(2);
    ASSERT_TRUE(SocialManager::IsAuthenticated());
  }
  // The operations asked of the service from the `from`th call of the log on, without their answers.
  static std::vector<std::string> Operations(std::size_t from) {
    std::vector<std::string> operations;
    const std::vector<services::ServiceCall>& calls = services::ServiceCallLog::Instance().Calls();
    for (std::size_t i = from; i < calls.size(); ++i) {
      const services::ServiceCall& call = calls[i];
      // The log holds the service's answers as well, under operation names that contain "Result".
      // They are skipped so that the list shows only what the game asked for.
      if (call.service == "play_games" && call.operation.find("Result") == std::string::npos) {
        operations.push_back(call.operation);
      }
    }
    return operations;
  }

  engine::Scenario scenario;
  std::shared_ptr<ScoreDates> dates = std::make_shared<ScoreDates>();
};

TEST_F(SocialManagerTest, EachActionSignsInFirstWhenNeededAndAFailedSignInEndsIt) {
  enum class Start { SignedIn, SignInAccepted, SignInRefused };
  enum class Action { Open, Report, Load };
  struct Case {
    Start start;
    Action action;
    std::vector<std::string> operations;  // asked of the service after the start
    std::optional<bool> reported;         // the report's result, when the report called back
  };
  // Opening and reporting ask for an interactive sign-in first and go on only when it is accepted.
  // After a refusal a report still calls back, with false. Loading doesn't follow this pattern:
  // signed out, it asks the service for nothing, even if a sign-in would be accepted.
  const std::vector<Case> cases = {
      {Start::SignedIn, Action::Open, {"ShowLeaderboard"}, {}},
      {Start::SignInAccepted, Action::Open, {"SignInInteractive", "ShowLeaderboard"}, {}},
      {Start::SignInRefused, Action::Open, {"SignInInteractive"}, {}},
      {Start::SignedIn, Action::Report, {"ReportScore"}, true},
      {Start::SignInAccepted, Action::Report, {"SignInInteractive", "ReportScore"}, true},
      {Start::SignInRefused, Action::Report, {"SignInInteractive"}, false},
      {Start::SignedIn, Action::Load, {"LoadPlayerCenteredScore"}, {}},
      {Start::SignInAccepted, Action::Load, {}, {}},
      {Start::SignInRefused, Action::Load, {}, {}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    // Keeps one case's sign-in from reaching the next. The score dates have to be installed again
    // after it.
    engine::Process::Current().Reset();
    Socials::SocialManagerSources::Use(dates);
    // With no score published today a load makes no request even when signed in, so the signed-in
    // load case needs this.
    dates->published = 1;
    if (c.start == Start::SignedIn) {
      SignIn();
    } else {
      services::PlayGames::Script(c.start == Start::SignInAccepted);
    }
    // Taken after the start, so the silent sign-in made by SignIn is not counted among the
    // action's operations.
    const std::size_t from = services::ServiceCallLog::Instance().Calls().size();
    std::optional<bool> reported;
    bool loaded = false;
    switch (c.action) {
      case Action::Open:
        SocialManager::OpenDailyLeaderboards();
        break;
      case Action::Report:
        SocialManager::ReportDailyGameScore(83600, [&reported](bool ok) { reported = ok; });
        break;
      case Action::Load:
        SocialManager::LoadCurrentDailyGameScore(
            [&loaded](std::optional<SocialManager::Score>) { loaded = true; });
        break;
    }
    scenario.Step(4);
    EXPECT_EQ(Operations(from), c.operations);
    EXPECT_EQ(reported, c.reported);
    if (c.action == Action::Load) {
      EXPECT_TRUE(loaded) << "a load always answers";
    }
  }
}

TEST_F(SocialManagerTest, AReportRecordsItsDateAndTheNextLoadFindsThePlayersRank) {
  SignIn();
  // Filled with a dummy score first. The entry can be empty afterwards only if the callback ran
  // and passed no score; starting from an empty one would prove nothing.
  std::optional<SocialManager::Score> entry{SocialManager::Score{1, 99}};
  SocialManager::LoadCurrentDailyGameScore(
      [&entry](std::optional<SocialManager::Score> score) { entry = score; });
  scenario.Step(2);
  EXPECT_FALSE(entry) << "no time published today: none, and no request";
  EXPECT_TRUE(services::ServiceCallLog::Instance().CallsOf("play_games", "LoadPlayerCenteredScore").empty());
  // A report without a callback is allowed. Its success raises the counter from 0 to 1, and that
  // lets the second load go through to the service.
  SocialManager::ReportDailyGameScore(83600, nullptr);
  scenario.Step(2);
  EXPECT_EQ(dates->published, 1);
  SocialManager::LoadCurrentDailyGameScore(
      [&entry](std::optional<SocialManager::Score> score) { entry = score; });
  scenario.Step(2);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->rank, 1);
  EXPECT_EQ(entry->value, 83600);
}

TEST_F(SocialManagerTest, TheStartUpSignInRaisesItsEventOnlyWhenItSucceeds) {
  for (bool accepted : {false, true}) {
    engine::Process::Current().Reset();
    int raised = 0;
    auto subscription = SocialManager::OnStartupSignedIn().Subscribe([&raised] { ++raised; });
    services::PlayGames::Script(accepted);
    SocialManager::InitSocial();
    scenario.Step(2);
    EXPECT_EQ(raised, accepted ? 1 : 0);
    // The second call shows the difference between the outcomes. After a refusal it tries again,
    // giving two silent sign-ins; after an accepted one it does nothing, leaving one. Both counts
    // rely on the reset at the top of the loop emptying the call log.
    SocialManager::InitSocial();
    scenario.Step(2);
    EXPECT_EQ(services::ServiceCallLog::Instance().CallsOf("play_games", "SignInSilently").size(),
              accepted ? 1U : 2U)
        << "a signed-in player is not signed in again";
  }
}

}  // namespace
