// The bee-race simulation.
#include "debug/BeeMetaTestInstance.h"

#include <algorithm>
#include <vector>

#include "BeeMeta/BeeMetaManager.h"
#include "core/Console.h"
#include "core/Syncer.h"
#include "debug/DebugPanelOptions.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Process.h"
#include "engine/SceneManager.h"
#include "engine/Waits.h"

namespace {

// Runs simulated bee races back to back and reports how often the player ends in each place.
// MultiplyRacesEmulator moves the debug clock on step by step instead of waiting, credits the
// player with a level whenever the simulated time passes the next due moment, and resets the clock
// between races. Progress and the final counts go out through two events held in process-wide
// state, so listeners can subscribe before a component exists.
struct BeeSimulationStatics {
  engine::Handle<BeeMetaTestInstance> instance;
  engine::Event<int> onPartOfGamesFinished;
  engine::Event<std::map<int, int>> onSimulationFinished;
};

BeeSimulationStatics& Statics() {
  return engine::Process::Current().State<BeeSimulationStatics>();
}

// A clock step below a second would never end a race.
int AccuracySeconds() {
  const int seconds = DebugPanelOptions::Instance().BeeRaceTestAccuracySeconds();
  if (seconds < 1) {
    Debugging::Console::LogWarning("Bee race test accuracy below 1 s counts as 1 s");
    return 1;
  }
  return seconds;
}

}  // namespace

BeeMetaTestInstance& BeeMetaTestInstance::Instnace() {
  BeeSimulationStatics& statics = Statics();
  if (BeeMetaTestInstance* live = statics.instance.Get()) {
    return *live;
  }
  engine::GameObject& host = engine::GameObject::Create(ObjectName);
  engine::DontDestroyOnLoad(host);
  BeeMetaTestInstance& made = host.AddComponent<BeeMetaTestInstance>();
  statics.instance = engine::Handle<BeeMetaTestInstance>(&made);
  return made;
}

engine::Event<int>& BeeMetaTestInstance::OnPartOfGamesFinished() {
  return Statics().onPartOfGamesFinished;
}

engine::Event<std::map<int, int>>& BeeMetaTestInstance::OnSimulationFinished() {
  return Statics().onSimulationFinished;
}

int BeeMetaTestInstance::GamesStep(int iterationsCount) {
  return iterationsCount / 100 < 2 ? 1 : iterationsCount / 100;
}

// Needs a count above zero, which the race loop guarantees; 1 of 3 gives 33.
int BeeMetaTestInstance::Percent(int done, int iterationsCount) {
  return static_cast<int>(static_cast<float>(done) / static_cast<float>(iterationsCount) * 100.0F);
}

void BeeMetaTestInstance::StartTestInstance(int iterationsCount) {
  StartCoroutine(MultiplyRacesEmulator(iterationsCount));
}

engine::Routine BeeMetaTestInstance::MultiplyRacesEmulator(int iterationsCount) {
  Syncer::ResetFakeTime();
  co_await engine::WaitForEndOfFrame();
  const int gamesStep = GamesStep(iterationsCount);
  std::map<int, int> places;
  OnPartOfGamesFinished().Invoke(0);
  int i = 0;
  while (i < iterationsCount) {
    co_await BeeMetaManager::PrepareMetaData();
    // Without a race no clock ends the loop below.
    if (!BeeMetaManager::IsMetaPrepared()) {
      Debugging::Console::LogWarning("Bee race simulation stopped: no race could be prepared");
      break;
    }
    const int step = AccuracySeconds();
    // Elapsed race time at which the next level is due. With a median of 60 s, an intermediate
    // screen of 5 s and steps of 100 s, the first step credits one level and moves t to 125; at
    // 200 s the inner loop credits two, moving t to 190 and 255. That loop ends because t grows,
    // so median plus screen time must be above zero.
    double t = BeeMetaManager::TimeMedian();
    while (!BeeMetaManager::IsFinished()) {
      Syncer::SetFakeTimeOffset(Syncer::FakeTimeOffset() + step);
      BeeMetaManager::FakePlayerLevelReached();
      const double elapsed = BeeMetaManager::ElapsedTime();
      while (elapsed > t) {
        const int finished = BeeMetaManager::PlayerData() ? BeeMetaManager::PlayerData()->LevelsFinished : 0;
        BeeMetaManager::SetPlayerProgress(finished + 1, static_cast<float>(elapsed));
        t += BeeMetaManager::TimeMedian() + BeeMetaManager::IntermediateScreenSeconds();
      }
    }
    for (const BeePlayerData& entry : BeeMetaManager::GetSortedPlayersList()) {
      if (entry.IsPlayer) {
        ++places[entry.CurrentPlace];
      }
    }
    BeeMetaManager::EndMetaRace();
    Syncer::ResetFakeTime();
    ++i;
    // With 350 races the step is 3, so the last report comes at 348 and reads 99; the finished
    // event marks the end.
    if (i > 0 && i % gamesStep == 0) {
      co_await engine::NextFrame();
      OnPartOfGamesFinished().Invoke(Percent(i, iterationsCount));
    }
  }
  // Also raised after an early stop, with the places counted so far.
  OnSimulationFinished().Invoke(places);
}
