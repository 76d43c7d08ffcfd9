// The store's sign-in and daily leaderboard: the silent sign-in at the cold start, the interactive one an
// action asks for, the daily time's report, the player's own daily entry and the leaderboard screen.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/Event.h"
#include "services/PlayGames.h"

namespace Socials {

class SocialManager {
 public:
  using Score = services::PlayGames::Score;

  static constexpr std::string_view TAG = "SocialManager ";
  // A placeholder of the store project's daily leaderboard id (18 characters).
  static constexpr std::string_view GooglePlayDailyBattleLeaderboardId = "CgkI0000000000000A";
  static constexpr std::string_view GooglePlayDailyBattleDevelopLeaderboardId = "CgkI0000000000000B";
  static constexpr std::string_view AppstoreDailyBattleLeaderboardId = "daily_battle";
  static constexpr std::string_view WebGLDailyBattleLeaderboardId = "daily_battle";

  static bool IsAuthenticated();
  static std::string_view DailyLeaderboardId() { return GooglePlayDailyBattleLeaderboardId; }
  // Raised once the start-up sign-in has succeeded; the daily game reloads its scores on it.
  static engine::Event<>& OnStartupSignedIn();

  // The cold start's silent sign-in, unless already signed in.
  static void InitSocial();
  static void Authenticate(std::function<void(bool)> onResult);
  // The leaderboard screen, after an interactive sign-in when signed out.
  static void OpenDailyLeaderboards();
  // Reports the time, after an interactive sign-in when signed out; a refused sign-in ends with
  // onResult(false). A success records the publication date.
  static void ReportDailyGameScore(int64_t milliseconds, std::function<void(bool)> onResult);
  // The player's own entry of today's daily leaderboard; none when signed out, when no time was published
  // since the day began, or when the load fails (logged).
  static void LoadCurrentDailyGameScore(std::function<void(std::optional<Score>)> action);
};

}  // namespace Socials
