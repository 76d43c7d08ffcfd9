// Stand-in for the store's game service: silent and interactive sign-in, the signed-in flag, score reports,
// the player-centred load of a daily leaderboard and its screen. Offline every sign-in is refused; the local
// mode signs in interactively, remembers it in the user data folder so later starts sign in silently, and
// keeps the day's times in its leaderboard file, where the player's entry is rank 1 with the day's lowest
// time; the screen is only recorded. Answers come on the next frame.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace services {

class PlayGames {
 public:
  static constexpr std::string_view kSignedInFile = "play_games_signed_in";
  static constexpr std::string_view kLeaderboardFile = "leaderboard.json";

  // The player's own entry of a leaderboard.
  struct Score {
    int64_t value = 0;
    int rank = 0;
  };
  // How a load ended, by its client-library name ("Success", "NotAuthorized", ...), and the entry found.
  struct LoadResult {
    std::string status;
    std::optional<Score> score;
  };

  static void UseOffline();
  static void UseLocal();
  // Tests: every sign-in answers `signInSucceeds`; scores are kept in memory.
  static void Script(bool signInSucceeds);

  static bool IsSignedIn();
  static void SignInSilently(std::function<void(bool)> onResult);
  static void SignInInteractive(std::function<void(bool)> onResult);
  // Reports `value` for the daily day of now (from 07:00 UTC); fails while signed out.
  static void ReportScore(std::string_view leaderboardId, int64_t value, std::function<void(bool)> onResult);
  // The player's entry of the daily day of now: one row centred on the player.
  static void LoadPlayerCenteredScore(std::string_view leaderboardId,
                                      std::function<void(LoadResult)> onResult);
  static void ShowLeaderboard(std::string_view leaderboardId);
};

}  // namespace services
