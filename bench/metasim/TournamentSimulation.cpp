// metasim tournament: a star tournament joined, advanced and played against the engine, its standing printed.
#include <iostream>

#include "MetaSimRun.h"
#include "TournamentMeta/TournamentMetaManager.h"
#include "engine/Vector2.h"
#include "game/GameDialog.h"
#include "shell/DataManager.h"

namespace {

// The leaders and the player, as the leaderboard lists them.
constexpr int kShownPlaces = 10;

nlohmann::ordered_json TournamentState() {
  nlohmann::ordered_json state;
  state["running"] = TournamentMetaManager::IsRunning();
  state["possible"] = TournamentMetaManager::CheckTournamentPossibility();
  state["start"] = TournamentMetaManager::RunningTournamentStartDateTime().ToString("o");
  state["joined"] = TournamentMetaManager::MetaStarted();
  state["prepared"] = TournamentMetaManager::MetaPrepared();
  state["levelStars"] = DataManager::LevelStars();
  state["starsBank"] = DataManager::StarsBank();
  nlohmann::ordered_json results = nlohmann::ordered_json::array();
  for (const auto& [day, place] : TournamentMetaManager::CachedTournamentResults()) {
    results.push_back(
        {{"day", day}, {"place", place}, {"coins", TournamentMetaManager::GetRewardAmount(place)}});
  }
  state["results"] = std::move(results);
  if (!TournamentMetaManager::IsMetaLoaded()) {
    return state;
  }
  state["timer"] = TournamentMetaManager::TimerTime();
  if (!TournamentMetaManager::IsMetaLoaded()) {
    return state;
  }
  nlohmann::ordered_json players = nlohmann::ordered_json::array();
  for (const TournamentPlayerData& player : TournamentMetaManager::GetSortedPlayersList()) {
    if (player.CurrentPlace < kShownPlaces || player.IsPlayer) {
      players.push_back({{"place", player.CurrentPlace},
                         {"id", player.ID},
                         {"name", player.PlayerInfo.Name},
                         {"isPlayer", player.IsPlayer},
                         {"stars", player.StarsReceived()}});
    }
  }
  state["players"] = std::move(players);
  return state;
}

// A view's poll: the remaining time (which ends a tournament past its finish), then the bots' catch-up.
void Poll() {
  if (TournamentMetaManager::IsMetaLoaded() && TournamentMetaManager::TimerTime() > 0) {
    TournamentMetaManager::FakePlayerLevelReached();
  }
}

}  // namespace

int RunTournament(MetaSimRun& run, const std::vector<MetaSimStep>& steps) {
  TournamentMetaManager::Initialize();
  for (const MetaSimStep& step : steps) {
    if (step.name == "start") {
      // A found word joins the running tournament; the first view then generates the bots.
      GameDialog::OnLevelWordSubmitted().Invoke(engine::Vector2{0, 0});
      if (!TournamentMetaManager::MetaStarted()) {
        std::cerr << "metasim: no tournament can be joined now (locked or not running)\n";
        return 1;
      }
      if (!TournamentMetaManager::MetaPrepared() && !run.RunToEnd(TournamentMetaManager::PrepareMetaData())) {
        std::cerr << "metasim: the tournament could not be prepared\n";
        return 1;
      }
    } else if (step.name == "advance") {
      run.Advance(step.amount);
      Poll();
    } else if (step.name == "solve") {
      // Each level finds the player's usual number of words; a view then banks the stars and ranks.
      const int words = TournamentMetaManager::WordsCountMedian();
      for (int i = 0; i < static_cast<int>(step.amount) * words; ++i) {
        GameDialog::OnLevelWordSubmitted().Invoke(engine::Vector2{0, 0});
      }
      DataManager::MoveLevelStarsToBank();
      if (TournamentMetaManager::IsMetaLoaded()) {
        TournamentMetaManager::SortPlayers();
      }
    } else {
      MetaSimRun::Print(TournamentState());
    }
  }
  return 0;
}
