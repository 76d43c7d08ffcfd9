// The daily game's service: it opens the daily level only after enough regular levels and a sign-in, and
// keeps the player's rank fresh for whichever view registered last.
#include "game/DailyGameManager.h"

#include <utility>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "engine/Handle.h"
#include "engine/Localization.h"
#include "engine/Process.h"
#include "game/GameDialog.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/MessageDialog.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Lets the player into the daily game, reports the finished time and passes the rank on to a
// single callback. Scores are loaded after the startup sign-in, by a repeating poll, after an
// accepted report, and when the leaderboards open; each reply is stored and then announced through
// NotifyLeaderboardPositionUpdated. Replies reach the manager through a handle, so one that
// arrives after the component is gone is dropped.
struct DailyGameManagerStatics {
  engine::Handle<DailyGameManager> instance;
};

// Runs `action` after an accepted interactive sign-in; a refusal drops it silently.
void AfterSignIn(DailyGameManager& manager, std::function<void(DailyGameManager&)> action) {
  Socials::SocialManager::Authenticate(
      [target = engine::Handle<DailyGameManager>(manager), action = std::move(action)](bool success) {
        if (DailyGameManager* alive = target.Get(); success && alive) {
          action(*alive);
        }
      });
}

}  // namespace

DailyGameManager* DailyGameManager::Instance() {
  return engine::Process::Current().State<DailyGameManagerStatics>().instance.Get();
}

// Month and day are written without leading zeros: month 3 and day 7 end the id in "_3_7". Any
// other format would give the same day a different id.
std::string DailyGameManager::GetDailyPackIdByDate() {
  const lang::DateTime start = DataManager::GetResetDateTimeInUtc();
  return "daily_game_" + std::to_string(start.Year()) + "_" + std::to_string(start.Month()) + "_" +
         std::to_string(start.Day());
}

void DailyGameManager::StartDailyGame() {
  GameDialog::Show(GameState::Daily, GetDailyPackIdByDate(), true);
}

void DailyGameManager::OnPlayDailyGameClick() {
  // With a limit of 6 the test is "greater than 5": level number 6 opens the daily game, while 5
  // leads to the message below.
  if (PacksDataManager::LastAvailableGlobalLevelNumber() > SolvedGamesLimit - 1) {
    if (Socials::SocialManager::IsAuthenticated()) {
      StartDailyGame();
    } else {
      AfterSignIn(*this, [](DailyGameManager& manager) {
        StartDailyGame();
        // Loads the rank right after a fresh sign-in, without waiting for the next poll.
        manager.LoadCurrentScores();
      });
    }
    return;
  }
  MessageDialog::Show(
      engine::Localization::Translate("solve N game to play daily game title"),
      engine::Localization::Format("solve N game to play daily game message", SolvedGamesLimit));
}

void DailyGameManager::OnLeaderboardsClick() {
  const auto open = [](DailyGameManager& manager) {
    Socials::SocialManager::OpenDailyLeaderboards();
    manager.LoadCurrentScores();
  };
  if (Socials::SocialManager::IsAuthenticated()) {
    open(*this);
  } else {
    AfterSignIn(*this, open);
  }
}

void DailyGameManager::LoadCurrentScores() {
  Socials::SocialManager::LoadCurrentDailyGameScore(
      [target = engine::Handle<DailyGameManager>(this)](std::optional<Socials::SocialManager::Score> score) {
        if (DailyGameManager* alive = target.Get()) {
          // An empty reply replaces the old score too, so the view goes back to the unknown
          // position and does not keep an outdated rank.
          alive->_currentPlayerScore = score;
          alive->NotifyLeaderboardPositionUpdated();
        }
      });
}

void DailyGameManager::OnDailyGameOver(std::int64_t milliseconds) {
  Socials::SocialManager::ReportDailyGameScore(
      milliseconds, [target = engine::Handle<DailyGameManager>(this)](bool success) {
        if (DailyGameManager* alive = target.Get(); success && alive) {
          // The rank is asked for again only once the report has been accepted, so a refused
          // report causes no reload. The conversion below is logged at once, whatever the reply.
          alive->LoadCurrentScores();
        }
      });
  AndroidIosFirebaseAnalyticsManager::LogConversion("daily_game_finished");
}

// Only one callback is held, so a new view displaces the former one, and an empty function ends
// the notifications. Before the first load the callback receives -1.
void DailyGameManager::SetLeaderboardPositionUpdatedCallback(std::function<void(int)> callback) {
  _leaderboardPositionUpdatedCallback = std::move(callback);
  NotifyLeaderboardPositionUpdated();
}

void DailyGameManager::Awake() {
  engine::Process::Current().State<DailyGameManagerStatics>().instance = this;
  Socials::SocialManager::OnStartupSignedIn().Subscribe(*this, [this] { LoadCurrentScores(); });
}

void DailyGameManager::Start() {
  // The interval is also the first delay, so the first poll comes after 20 seconds.
  InvokeRepeating("LoadCurrentScores", kScoresPollingSeconds, kScoresPollingSeconds,
                  [this] { LoadCurrentScores(); });
}

void DailyGameManager::NotifyLeaderboardPositionUpdated() {
  if (!_leaderboardPositionUpdatedCallback) {
    return;
  }
  // Ranks count from 1; a missing score or a rank of 0 or less is reported as unknown.
  const bool ranked = _currentPlayerScore.has_value() && _currentPlayerScore->rank >= 1;
  _leaderboardPositionUpdatedCallback(ranked ? _currentPlayerScore->rank : UNKNOWN_LEADER_BORD_POSITION);
}
