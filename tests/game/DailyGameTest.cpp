// The daily game: the day's pack id, the gate to play, the clock and the rank the daily card is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameScreenFixture.h"
#include "core/Socials/SocialManager.h"
#include "core/Socials/SocialManagerSources.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Widgets.h"
#include "game/CompleteDailyGameDialog.h"
#include "game/DailyGameManager.h"
#include "game/DailyGameTimer.h"
#include "game/DailyGameView.h"
#include "game/EndGameNeighbours.h"
#include "lang/DateTime.h"
#include "services/PlayGames.h"
#include "services/ServiceCallLog.h"
#include "shell/Dialogs/MessageDialog.h"
#include "shell/TimeUtils.h"

namespace gametest {
namespace {

// Checks the daily game from its pack id and its gate through to the reported time, the rank and
// the clock on screen. Sign-ins and score reports go to a scripted Play Games service whose calls
// are logged, and the tests compare the log before and after an action. DailyGameManager passes a
// rank to its callback, and the daily card turns that rank into text. ScoreDates replaces the
// stored publish date with a counter, so that a test can set or read whether today has a score.
// Sign-in state lasts for the run, so signed-out checks have to come before signed-in ones.
class ScoreDates final : public Socials::SocialManagerSources {
 public:
  bool HasTodayScore() override { return published > 0; }
  void SaveScorePublishDate() override { ++published; }
  int published = 0;
};

class DailyGameTest : public GameScreenFixture {
 protected:
  // 10:00 UTC lies after the 7:00 start of the daily day, so the tests that leave the clock near
  // this time get the pack id daily_game_2026_12_18.
  DailyGameTest() {
    Socials::SocialManagerSources::Use(dates);
    scenario.Clock().SetUtcTicks(lang::DateTime(2026, 12, 18, 10, 0, 0).Ticks());
  }

  // A player whose next level is the global index `level`, within the first two packs of 4 levels each.
  void PlayerAtLevel(int level) {
    // Writes the saved progress text directly, one entry per pack as id|index|solved, joined by a
    // dollar sign. Level 3 gives ru_000001|0|3, and level 5 gives ru_000001|0|4$ru_000002|1|1.
    // Levels 1 to 8 fit the two packs.
    std::string progress = lang::Format("ru_{0:D6}|0|{1}", 1, std::min(4, level));
    if (level > 4) {
      progress += lang::Format("$ru_{0:D6}|1|{1}", 2, level - 4);
    }
    store->SetString("CURRENT_PACK_ru", progress);
    // The packs are read again from the store, as the text written above would otherwise not reach
    // them; the assertion then confirms that the text was understood as intended.
    PacksDataManager::InitPacks();
    ASSERT_EQ(PacksDataManager::LastAvailableGlobalLevelNumber(), level);
  }
  void SignIn() {
    // The scripted answer must be in place before Authenticate asks for it, and the reply arrives
    // over the following frames, so the result is checked only after two steps.
    services::PlayGames::Script(true);
    Socials::SocialManager::Authenticate(nullptr);
    scenario.Step(2);
    ASSERT_TRUE(Socials::SocialManager::IsAuthenticated());
  }
  // The caller destroys the manager itself when it needs a fresh one within the same test.
  DailyGameManager& AddManager() {
    auto& manager = engine::GameObject::Create("Daily").AddComponent<DailyGameManager>();
    scenario.Step();
    return manager;
  }
  // The count covers the whole log so far, so a test takes it before an action and compares the
  // difference after it.
  static std::size_t Count(std::string_view operation) {
    return services::ServiceCallLog::Instance().CallsOf("play_games", operation).size();
  }

  std::shared_ptr<ScoreDates> dates = std::make_shared<ScoreDates>();
};

TEST_F(DailyGameTest, ThePackIdNamesTheDateOfTheDailyDaysStartAt7Utc) {
  struct Case {
    lang::DateTime utc;
    std::string id;
  };
  // The id uses the date seven hours earlier: 06:59:59 on the 18th still belongs to the 17th, and
  // 00:30 on 1 January 2027 belongs to 31 December 2026. Month and day are written without leading
  // zeros, as in 2027_1_2.
  const std::vector<Case> cases = {
      {lang::DateTime(2026, 12, 18, 5, 0, 0), "daily_game_2026_12_17"},
      {lang::DateTime(2026, 12, 18, 6, 59, 59), "daily_game_2026_12_17"},
      {lang::DateTime(2026, 12, 18, 7, 0, 0), "daily_game_2026_12_18"},
      {lang::DateTime(2027, 1, 1, 0, 30, 0), "daily_game_2026_12_31"},
      {lang::DateTime(2027, 1, 2, 7, 0, 0), "daily_game_2027_1_2"},
  };
  for (const Case& c : cases) {
    scenario.Clock().SetUtcTicks(c.utc.Ticks());
    EXPECT_EQ(DailyGameManager::GetDailyPackIdByDate(), c.id);
  }
}

TEST_F(DailyGameTest, ThePlayButtonOpensTheDailyLevelFromSixSolvedLevelsAfterASignIn) {
  // SignedIn signs in before the click; the other two only script how the service will answer if
  // the click asks for a sign-in.
  enum class Start { SignedIn, SignInAccepted, SignInRefused };
  struct Case {
    int solved;
    Start start;
    bool plays;
    bool asksSignIn;
    bool message;
  };
  // A sign-in lasts the run, so the signed-out cases come first.
  const std::vector<Case> cases = {
      {5, Start::SignInAccepted, false, false, true}, {6, Start::SignInRefused, false, true, false},
      {6, Start::SignInAccepted, true, true, false},  {5, Start::SignedIn, false, false, true},
      {6, Start::SignedIn, true, false, false},       {7, Start::SignedIn, true, false, false},
  };
  // The level gate comes first: with 5 solved the message appears and no sign-in is asked, signed
  // in or not. With 6 solved a signed-out player is asked once, and the level opens only if the
  // answer is yes; a refusal ends there without a message.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.solved) + " solved, start " + std::to_string(static_cast<int>(c.start)));
    PlayerAtLevel(c.solved);
    if (c.start == Start::SignedIn) {
      SignIn();
    } else {
      services::PlayGames::Script(c.start == Start::SignInAccepted);
    }
    DailyGameManager& manager = AddManager();
    calls.clear();
    // Earlier cases have left their sign-ins in the log, so only the increase belongs to this
    // click.
    const std::size_t signIns = Count("SignInInteractive");
    manager.OnPlayDailyGameClick();
    // The sign-in answer and the start that follows it take some frames.
    scenario.Step(4);
    const bool played = std::count(calls.begin(), calls.end(), "daily daily_game_2026_12_18") == 1;
    EXPECT_EQ(played, c.plays);
    EXPECT_EQ(Count("SignInInteractive") - signIns, c.asksSignIn ? 1U : 0U);
    MessageDialog* message = MessageDialog::Instance();
    EXPECT_EQ(message != nullptr, c.message);
    if (message != nullptr) {
      EXPECT_EQ(message->Title().GetText(), "Ежедневная игра");
      EXPECT_EQ(message->Message().GetText(), "Пройдите 6 уровней, чтобы открыть ежедневную игру");
      // Closes the message, so that the next case, which may expect none, does not find this one.
      message->OnOkClick();
    }
    engine::Destroy(manager.gameObject());
    // Thirty frames let the closed message and the destroyed manager go before the next case adds
    // its own.
    scenario.Step(30);
  }
}

TEST_F(DailyGameTest, TheLeaderboardButtonOpensTheBoardOnlyOnceSignedIn) {
  // Refusal has to be tried first, because an accepted sign-in would still hold for the second
  // pass.
  for (bool accepted : {false, true}) {
    services::PlayGames::Script(accepted);
    DailyGameManager& manager = AddManager();
    const std::size_t shown = Count("ShowLeaderboard");
    manager.OnLeaderboardsClick();
    scenario.Step(4);
    EXPECT_EQ(Count("ShowLeaderboard") - shown, accepted ? 1U : 0U) << accepted;
    engine::Destroy(manager.gameObject());
    scenario.Step();
  }
}

TEST_F(DailyGameTest, TheRankIsUnknownUntilAReportAndIsPolledEveryTwentySeconds) {
  SignIn();
  DailyGameManager& manager = AddManager();
  std::vector<int> ranks;
  manager.SetLeaderboardPositionUpdatedCallback([&ranks](int rank) { ranks.push_back(rank); });
  // A new callback hears the current rank without waiting for a frame, and -1 means that none has
  // been loaded.
  EXPECT_EQ(ranks, std::vector<int>{DailyGameManager::UNKNOWN_LEADER_BORD_POSITION}) << "answered at once";

  manager.OnDailyGameOver(83600);
  scenario.Step(4);
  EXPECT_EQ(ranks, (std::vector<int>{-1, 1})) << "a successful report reloads the rank";

  // The report above has already caused a load, so the polls are counted from here.
  const std::size_t loads = Count("LoadPlayerCenteredScore");
  // Half a second short of the interval there is no poll yet; at 20.5 s there is one, and at 40.5
  // s a second.
  scenario.RunFor(19.5);
  EXPECT_EQ(Count("LoadPlayerCenteredScore"), loads);
  scenario.RunFor(1);
  EXPECT_EQ(Count("LoadPlayerCenteredScore"), loads + 1);
  scenario.RunFor(20);
  EXPECT_EQ(Count("LoadPlayerCenteredScore"), loads + 2);
  EXPECT_EQ(ranks.back(), 1);

  std::vector<int> second;
  manager.SetLeaderboardPositionUpdatedCallback([&second](int rank) { second.push_back(rank); });
  EXPECT_EQ(second, std::vector<int>{1}) << "a new view is told the last loaded rank";
}

// With the sign-in refused the report cannot succeed, so the rank is not loaded, the callback
// hears nothing after its first -1, and no publish date is saved.
TEST_F(DailyGameTest, AFailedReportLeavesTheRankUnknown) {
  services::PlayGames::Script(false);
  DailyGameManager& manager = AddManager();
  std::vector<int> ranks;
  manager.SetLeaderboardPositionUpdatedCallback([&ranks](int rank) { ranks.push_back(rank); });
  manager.OnDailyGameOver(83600);
  scenario.Step(4);
  EXPECT_EQ(ranks, std::vector<int>{-1});
  EXPECT_EQ(dates->published, 0);
}

TEST_F(DailyGameTest, TheStartUpSignInReloadsTheRank) {
  // Any count above 0 makes HasTodayScore answer yes, as if a score had been published earlier
  // today.
  dates->published = 1;
  DailyGameManager& manager = AddManager();
  std::vector<int> ranks;
  manager.SetLeaderboardPositionUpdatedCallback([&ranks](int rank) { ranks.push_back(rank); });
  services::PlayGames::Script(true);
  // This report goes straight to the social layer and not through the manager, so the service has
  // a score while the manager's rank is still -1.
  Socials::SocialManager::ReportDailyGameScore(90000, nullptr);
  scenario.Step(4);
  ASSERT_EQ(ranks, std::vector<int>{-1});
  // Raising the start-up event is what makes the manager load the rank, which the second value, 1,
  // shows.
  Socials::SocialManager::OnStartupSignedIn().Invoke();
  scenario.Step(2);
  EXPECT_EQ(ranks, (std::vector<int>{-1, 1}));
}

TEST_F(DailyGameTest, TheCardShowsThePlaceholderUntilARankIsLoadedAndFollowsThePolls) {
  SignIn();
  AddManager();
  engine::GameObject& card = engine::GameObject::Create("Daily card");
  engine::Text& message = engine::Widgets::CreateText(card, "Message", "");
  DailyGameView& view = card.AddComponent<DailyGameView>();
  view.SetMessage(&message);
  scenario.Step();
  EXPECT_EQ(message.GetText(), "Пройдите уровень дня и узнайте своё место") << "no time of today: rank -1";

  DailyGameManager::Instance()->OnDailyGameOver(83600);
  scenario.Step(4);
  EXPECT_EQ(message.GetText(), "Ваше место сегодня: 1");

  // The text is emptied first, so that the check can pass only if the request writes it again.
  message.SetText("");
  view.RequestUpdate();
  EXPECT_EQ(message.GetText(), "Ваше место сегодня: 1") << "a request is answered at once with the last rank";
}

// Keeps the inert answers for the rest and records the placement of each interstitial request, so
// a test can tell which screen asked.
class InterstitialRecorder final : public InertEndGameNeighbours {
 public:
  void ShowInterstitialAdIfNeeded(std::string_view placement) override { asked.emplace_back(placement); }
  std::vector<std::string> asked;
};

TEST_F(DailyGameTest, ASolvedDailyLevelShowsItsClockTimeReportsItAndLeadsHome) {
  auto interstitials = std::make_shared<InterstitialRecorder>();
  EndGameNeighbours::Use(interstitials);
  SignIn();
  AddManager();
  // Read before the level is played, to show at the end that a daily win does not advance the
  // pack.
  const int progress = PacksDataManager::GetPackProgress(SecondPack());
  ShowLevel(GameState::Daily, SecondPack());
  EXPECT_TRUE(dailyTimer->gameObject().ActiveSelf());
  // The clock starts a second after the level shows, so 83 s here, the time of the drags and the
  // wait for the popup bring it to about 84 s.
  scenario.RunFor(83);
  SolveAll();
  scenario.RunFor(1.1);

  CompleteDailyGameDialog* popup = CompleteDailyGameDialog::Instance();
  ASSERT_NE(popup, nullptr);
  const float spent = dailyTimer->SpentTime();
  // The bounds keep the time within half a second of 84, so the popup's text must be 01:24.
  ASSERT_GT(spent, 83.5F);
  ASSERT_LT(spent, 84.5F);
  std::string message;
  // Inactive objects are searched as well, and the text is picked by its object's name because the
  // popup holds several.
  for (const engine::Text* text : popup->gameObject().GetComponentsInChildren<engine::Text>(true)) {
    if (text->gameObject().Name() == "Message") {
      message = text->GetText();
    }
  }
  EXPECT_EQ(message, "Уровень дня пройден за 01:24!");
  const auto reports = services::ServiceCallLog::Instance().CallsOf("play_games", "ReportScore");
  ASSERT_EQ(reports.size(), 1U);
  // The score is the clock's own time in milliseconds; the two agree exactly only because the
  // clock has stood still since the level ended.
  EXPECT_EQ(std::get<int64_t>(*reports[0].Argument("score")), TimeUtils::ToMillis(spent));
  EXPECT_FALSE(Saved(SecondPack())) << "a daily level is never kept";
  EXPECT_EQ(PacksDataManager::GetPackProgress(SecondPack()), progress);

  // Leaving the popup is what asks for the interstitial, under the daily placement.
  popup->OnBackPressed();
  EXPECT_EQ(interstitials->asked, std::vector<std::string>{"daily_game"});
  EndGameNeighbours::Use(nullptr);
}

class DailyGameTimerTest : public GameScreenFixture {
 protected:
  // The object is made active here, and the first test then calls ShowAndStart on it.
  DailyGameTimerTest() : timer(dailyTimer) { timer->gameObject().SetActive(true); }
  // Joins the clock's texts without a separator, so 84 seconds read as 0124.
  std::string Shown() const {
    std::string shown;
    for (const engine::Text* text : timer->gameObject().GetComponentsInChildren<engine::Text>(true)) {
      shown += text->GetText();
    }
    return shown;
  }

  DailyGameTimer* timer = nullptr;
};

TEST_F(DailyGameTimerTest, TheClockStartsASecondAfterItShowsAndCountsRealTimeThroughAPause) {
  timer->ShowAndStart();
  EXPECT_TRUE(timer->gameObject().ActiveSelf());
  EXPECT_EQ(Shown(), "0000");
  // The first second after the show does not count: 0.9 s leaves the time at 0, and after 1.1 s +
  // 10 s the clock stands at 10.1 s.
  scenario.RunFor(0.9);
  EXPECT_EQ(timer->SpentTime(), 0);
  scenario.RunFor(0.2);
  scenario.RunFor(10);
  EXPECT_NEAR(timer->SpentTime(), 10.1, 0.05);

  // Scaled time stands still from here, so the clock can only go on if it follows real time. The
  // pause adds 60 s and the run 13.5 s: 10.1 + 60 + 13.5 = 83.6, shown as 01:24 and so not cut
  // down to 01:23.
  engine::Time::SetTimeScale(0);
  scenario.Pause(true);
  scenario.AdvanceRealTime(60);
  scenario.Pause(false);
  scenario.RunFor(13.5);
  engine::Time::SetTimeScale(1);
  EXPECT_NEAR(timer->SpentTime(), 83.6, 0.05);
  EXPECT_EQ(Shown(), "0124");

  timer->Stop();
  // The stopped time stays readable, and five more seconds must change neither it nor the digits.
  const float stopped = timer->SpentTime();
  scenario.RunFor(5);
  EXPECT_EQ(timer->SpentTime(), stopped);
  EXPECT_EQ(Shown(), "0124");

  timer->ShowAndStart();
  EXPECT_EQ(timer->SpentTime(), 0) << "a new daily show does not keep the last game's time";
  EXPECT_EQ(Shown(), "0000");
  timer->Hide();
  EXPECT_FALSE(timer->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace gametest
