// metasim race: a bee race started, advanced and played against the engine, its standing printed.
#include <iostream>

#include "BeeMeta/BeeMetaManager.h"
#include "MetaSimRun.h"
#include "game/GameDialog.h"

namespace {

// Collects the race's standing. The elapsed time, the timer and the players appear only once the
// race is prepared; before that the object ends after timeMedian.
nlohmann::ordered_json RaceState() {
  nlohmann::ordered_json state;
  state["started"] = BeeMetaManager::MetaStarted();
  state["possible"] = BeeMetaManager::CheckRacePossibility();
  state["finished"] = BeeMetaManager::IsFinished();
  state["levelToReach"] = BeeMetaManager::LevelToReach();
  state["timeMedian"] = BeeMetaManager::TimeMedian();
  if (!BeeMetaManager::IsMetaPrepared()) {
    return state;
  }
  state["elapsed"] = BeeMetaManager::ElapsedTime();
  state["timer"] = BeeMetaManager::TimerTime();
  nlohmann::ordered_json players = nlohmann::ordered_json::array();
  for (const BeePlayerData& player : BeeMetaManager::GetSortedPlayersList()) {
    players.push_back({{"place", player.CurrentPlace},
                       {"id", player.ID},
                       {"name", player.PlayerInfo.Name},
                       {"isPlayer", player.IsPlayer},
                       {"levels", player.LevelsFinished},
                       {"time", player.TimeElapsed}});
  }
  state["players"] = std::move(players);
  return state;
}

}  // namespace

// Initialises the manager once, before any step. Solved levels are then announced through the
// dialog's event, not by a direct call to the manager.
int RunRace(MetaSimRun& run, const std::vector<MetaSimStep>& steps) {
  BeeMetaManager::Initialize();
  for (const MetaSimStep& step : steps) {
    if (step.name == "start") {
      if (BeeMetaManager::MetaStarted()) {
        BeeMetaManager::EndMetaRace();
      }
      // The preparation is a routine spread over frames, so it has to be driven to its end before
      // a later step can use the players.
      if (!run.RunToEnd(BeeMetaManager::PrepareMetaData())) {
        std::cerr << "metasim: the race could not be prepared\n";
        return 1;
      }
    } else if (step.name == "advance") {
      // The clock moves first, so that the opponents catch up to the new time. Without a prepared
      // race only the clock changes.
      run.Advance(step.amount);
      if (BeeMetaManager::IsMetaPrepared()) {
        BeeMetaManager::FakePlayerLevelReached();
      }
    } else if (step.name == "solve") {
      // The parser accepts fractions for solve and the cast cuts them off: 2.7 solves two levels.
      for (int level = 0; level < static_cast<int>(step.amount); ++level) {
        GameDialog::OnLevelSolvedEvent().Invoke();
      }
    } else {
      MetaSimRun::Print(RaceState());
    }
  }
  return 0;
}
