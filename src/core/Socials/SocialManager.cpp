// The store sign-in service over the game-service client.
#include "core/Socials/SocialManager.h"

#include <string>

#include "core/Console.h"
#include "core/Logger.h"
#include "core/Socials/SocialManagerSources.h"
#include "engine/Process.h"

namespace Socials {
namespace {

// Wraps the game-service client so that callers need not sign in first. Opening the leaderboard or
// reporting a time while signed out starts an interactive sign-in, and its success calls the same
// method again, which then takes the signed-in branch. Loading the score does not prompt: it
// answers with none. The start-up event lives in the process state and is raised by the silent
// sign-in, not by the interactive one.
struct SocialStatics {
  engine::Event<> startupSignedIn;
};

}  // namespace

bool SocialManager::IsAuthenticated() {
  return services::PlayGames::IsSignedIn();
}

engine::Event<>& SocialManager::OnStartupSignedIn() {
  return engine::Process::Current().State<SocialStatics>().startupSignedIn;
}

void SocialManager::InitSocial() {
  // An existing sign-in returns without raising the start-up event, so a listener cannot rely on
  // the event alone.
  if (IsAuthenticated()) {
    return;
  }
  services::PlayGames::SignInSilently([](bool success) {
    Logger::D(std::string("Startup play games auth success ") + (success ? "True" : "False"));
    if (success) {
      OnStartupSignedIn().Invoke();
    }
  });
}

void SocialManager::Authenticate(std::function<void(bool)> onResult) {
  services::PlayGames::SignInInteractive([onResult = std::move(onResult)](bool success) {
    if (!success) {
      Logger::D("Sign-in failed...");
    }
    if (onResult) {
      onResult(success);
    }
  });
}

void SocialManager::OpenDailyLeaderboards() {
  if (IsAuthenticated()) {
    services::PlayGames::ShowLeaderboard(DailyLeaderboardId());
    return;
  }
  Logger::D("Cannot show leaderboard: not authenticated");
  // A refused sign-in ends here, which keeps the player from being asked again in a loop.
  Authenticate([](bool success) {
    if (success) {
      OpenDailyLeaderboards();
    }
  });
}

void SocialManager::ReportDailyGameScore(int64_t milliseconds, std::function<void(bool)> onResult) {
  if (IsAuthenticated()) {
    services::PlayGames::ReportScore(
        DailyLeaderboardId(), milliseconds, [onResult = std::move(onResult)](bool success) {
          // The publication is recorded before the caller hears of the success, so a callback that
          // reloads the score already finds the record.
          if (success) {
            SocialManagerSources::Current().SaveScorePublishDate();
          }
          if (onResult) {
            onResult(success);
          }
          Logger::D(success ? "Reported score to leaderboard successfully" : "Failed to report score");
        });
    return;
  }
  // A refused sign-in ends the report: the caller hears of it, unlike the platform's silent drop.
  Authenticate([milliseconds, onResult = std::move(onResult)](bool success) mutable {
    // The lambda is mutable so that the callback can be moved on into the second call; it is
    // therefore good for one run.
    if (success) {
      ReportDailyGameScore(milliseconds, std::move(onResult));
    } else if (onResult) {
      onResult(false);
    }
  });
}

void SocialManager::LoadCurrentDailyGameScore(std::function<void(std::optional<Score>)> action) {
  Logger::D("SocialManager LoadCurrentDailyGameScore");
  // The sign-in is tested first, so the player data is not consulted when signed out.
  if (!IsAuthenticated() || !SocialManagerSources::Current().HasTodayScore()) {
    if (IsAuthenticated()) {
      Logger::D("SocialManager !DataManager.HasTodayScore()");
    }
    if (action) {
      action(std::nullopt);
    }
    return;
  }
  services::PlayGames::LoadPlayerCenteredScore(
      DailyLeaderboardId(), [action = std::move(action)](const services::PlayGames::LoadResult& result) {
        // Both are required: a successful load without an entry also ends with none.
        if (result.status == "Success" && result.score) {
          action(result.score);
          return;
        }
        Debugging::Console::LogError(std::string(TAG) + "Leaderboard fetch error: " + result.status);
        action(std::nullopt);
      });
}

}  // namespace Socials
