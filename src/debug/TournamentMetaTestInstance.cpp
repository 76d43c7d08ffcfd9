// The tournament simulation.
#include "debug/TournamentMetaTestInstance.h"

#include <algorithm>

#include "TournamentMeta/TournamentMetaManager.h"
#include "core/Console.h"
#include "core/Syncer.h"
#include "debug/BeeMetaTestInstance.h"
#include "debug/DebugPanelOptions.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Process.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Waits.h"
#include "lang/Format.h"
#include "shell/DataManager.h"

namespace {

// Plays tournaments back to back by pushing the fake clock forward, and counts how often each
// place is reached. StartTestInstance starts one coroutine that first waits hour by hour for a
// running tournament, then for each round plans sessions, joins the player, steps the clock to the
// finish while paying stars, and tallies the cached place. The instance and both events live in
// per-process state, so a listener can subscribe before the component exists. The clock, the
// cached results and the tournament data are shared with the live engine, hence the restoring
// after each round.
struct TournamentSimulationStatics {
  engine::Handle<TournamentMetaTestInstance> instance;
  engine::Event<int> onPartOfGamesFinished;
  engine::Event<std::map<int, int>> onSimulationFinished;
};

TournamentSimulationStatics& Statics() {
  return engine::Process::Current().State<TournamentSimulationStatics>();
}

// A clock step below a second never ends a tournament, and no sessions a day leaves no day to divide.
int AtLeastOne(int value, const char* what) {
  if (value < 1) {
    Debugging::Console::LogWarning(std::string(what) + " below 1 counts as 1");
    return 1;
  }
  return value;
}

}  // namespace

TournamentMetaTestInstance& TournamentMetaTestInstance::Instnace() {
  TournamentSimulationStatics& statics = Statics();
  // An empty handle, at first use or after the object is gone, leads to a new host. The host
  // outlives scene loads, so a change of scene does not end the running coroutine.
  if (TournamentMetaTestInstance* live = statics.instance.Get()) {
    return *live;
  }
  engine::GameObject& host = engine::GameObject::Create(ObjectName);
  engine::DontDestroyOnLoad(host);
  TournamentMetaTestInstance& made = host.AddComponent<TournamentMetaTestInstance>();
  statics.instance = engine::Handle<TournamentMetaTestInstance>(&made);
  return made;
}

engine::Event<int>& TournamentMetaTestInstance::OnPartOfGamesFinished() {
  return Statics().onPartOfGamesFinished;
}

engine::Event<std::map<int, int>>& TournamentMetaTestInstance::OnSimulationFinished() {
  return Statics().onSimulationFinished;
}

void TournamentMetaTestInstance::StartTestInstance(int iterationsCount) {
  StartCoroutine(MultiplyRacesEmulator(iterationsCount));
}

std::vector<SessionInterval> TournamentMetaTestInstance::PlanSessions(int sessionsPerDay, int sessionLength) {
  const int perDay = AtLeastOne(sessionsPerDay, "Player sessions per day");
  const lang::TimeSpan left = TournamentMetaManager::RunningTournamentFinishDateTime() - Syncer::ServerNow();
  const int days = static_cast<int>(left.TotalDays());
  // With less than a day left the whole part is 0, and one day is still planned so that the player
  // gets sessions.
  const int dayCount = days > 1 ? days : 1;
  int dayLength = 1440;
  std::vector<SessionInterval> sessions;
  for (int day = 0; day < dayCount; ++day) {
    if (day == dayCount - 1) {
      dayLength = (dayLength + static_cast<int>(left.TotalMinutes())) % 1440;
    }
    // Each session gets its own slot of the day: 600 minutes and 3 sessions give slots of 200. The
    // first session of all starts within the first minutes instead of anywhere in its slot, and
    // the max keeps the upper bound above the lower one when the slot is 0 minutes long.
    const int slot = dayLength / perDay;
    for (int k = 0; k < perDay; ++k) {
      const int offset = day == 0 && k == 0
                             ? engine::Random::Range(0, 5)
                             : engine::Random::Range(slot * k, std::max(slot * (k + 1), slot * k + 1));
      const int start = day * dayLength + offset;
      sessions.emplace_back(start, start + sessionLength);
    }
  }
  Debugging::Console::LogWarning(
      lang::Format("Session intervals count = {0}", static_cast<int>(sessions.size())));
  return sessions;
}

engine::Routine TournamentMetaTestInstance::MultiplyRacesEmulator(int iterationsCount) {
  Syncer::ResetFakeTime();
  co_await engine::WaitForEndOfFrame();
  const int gamesStep = BeeMetaTestInstance::GamesStep(iterationsCount);
  std::map<int, int> places;
  for (int hours = 0; !TournamentMetaManager::IsRunning(); ++hours) {
    // Each pass adds 3600 seconds, so giving up comes after 336 added hours, or 14 days. The
    // finish event still goes out, with no places, so that listeners learn of the end.
    if (hours == MaxWaitHours) {
      Debugging::Console::LogWarning("Tournament simulation stopped: no tournament ran within 336 hours");
      Syncer::ResetFakeTime();
      OnSimulationFinished().Invoke(places);
      co_return;
    }
    Syncer::SetFakeTimeOffset(Syncer::FakeTimeOffset() + 3600);
    Debugging::Console::LogWarning(lang::Format("Hour added, Timer offset = {0}", Syncer::FakeTimeOffset()));
    co_await engine::NextFrame();
  }
  OnPartOfGamesFinished().Invoke(0);
  const DebugPanelOptions& options = DebugPanelOptions::Instance();
  int i = 0;
  while (i < iterationsCount) {
    // The panel's options are asked again for each tournament, not once for the whole run.
    const std::vector<SessionInterval> sessions =
        PlanSessions(options.PlayerSessionsPerDay(), options.PlayerSessionLength());
    co_await TournamentMetaManager::PrepareMetaData();
    if (!TournamentMetaManager::MetaPrepared()) {
      Debugging::Console::LogWarning("Tournament simulation stopped: no tournament could be prepared");
      break;
    }
    TournamentMetaManager::JoinPlayer();
    // The metadata may be read only after the MetaPrepared check above. The start day is noted now
    // because it picks this tournament out of the cached results once it is over.
    const int startDay = TournamentMetaManager::TournamentMetaData()->StartTime.DayOfYear();
    // The snapshot has to be taken before the clock moves, since finishing the tournament changes
    // the cached results.
    const TournamentResults cachedBefore = TournamentMetaManager::CachedTournamentResults();
    const std::string purpose = lang::Format("test_sequence_iteration_{0}", i);
    const int step = AtLeastOne(options.TournamentTestAccuracySeconds(), "Tournament test accuracy");
    const int words = TournamentMetaManager::WordsCountMedian();
    // t is the second at which the player finishes the next level, so the first level is paid one
    // median time after the start at the earliest.
    double t = TournamentMetaManager::TimeMedian();
    // The engine closes a tournament, ranking it, at the first check that finds it over and clears its stars
    // then, so the stars are paid as the levels are finished and the place read from its cached result.
    while (!TournamentMetaManager::IsFinished()) {
      // The step sets how finely the tournament is played: at 60 seconds, one day takes 1440
      // passes. This loop does not yield, so a tournament runs through within one frame.
      Syncer::SetFakeTimeOffset(Syncer::FakeTimeOffset() + step);
      TournamentMetaManager::FakePlayerLevelReached();
      const double elapsed = TournamentMetaManager::ElapsedTime();
      int stars = 0;
      for (const SessionInterval& session : sessions) {
        if (elapsed < session.StartMinutes * 60.0) {
          break;
        }
        t = std::max(t, session.StartMinutes * 60.0);
        // A level is paid once the clock has passed t. With a session from minute 10 to 20, a pace
        // of 70 s and 800 s elapsed, levels are paid at 600, 670 and 740, and t waits at 810 for a
        // later pass.
        while (t < session.EndMinutes * 60.0 && elapsed > t) {
          stars += engine::Random::Range(std::max(3, words - 1), words + 2);
          // Without recorded levels the pace is 0 s, which would never move past this session.
          t += std::max(1.0, static_cast<double>(TournamentMetaManager::TimeMedian()) +
                                 TournamentMetaManager::IntermediateScreenSeconds());
        }
      }
      // All levels finished within one clock step are paid together.
      if (stars > 0) {
        DataManager::ChangeQuantity(ResourceItem::Star, stars, purpose, false);
      }
    }
    for (const auto& [day, place] : TournamentMetaManager::CachedTournamentResults()) {
      if (day == startDay) {
        ++places[place];
      }
    }
    // A simulated tournament leaves no reward to claim.
    TournamentMetaManager::SetCachedTournamentResults(cachedBefore);
    TournamentMetaManager::ClearTournamentData();
    Syncer::ResetFakeTime();
    ++i;
    // With a step of 10, progress goes out after tournaments 10, 20 and so on. The frame given up
    // here is what lets the screen update during a long run.
    if (i > 0 && i % gamesStep == 0) {
      co_await engine::NextFrame();
      OnPartOfGamesFinished().Invoke(BeeMetaTestInstance::Percent(i, iterationsCount));
    }
  }
  OnSimulationFinished().Invoke(places);
}
