// metasim battlepass: the battle passes started as the loading sequence does, advanced and levelled up by
// solved levels, their state printed.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "BattlePass/BattlePassManager.h"
#include "BattlePass/BattlePassTables.h"
#include "MetaSimRun.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "plant/PlantsConfigManager.h"
#include "shell/DataManager.h"
#include "shell/pack/PacksDataManager.h"

namespace {

nlohmann::ordered_json PassState(BattlePassManager& passes, const BattlePass& pass,
                                 const std::vector<BattlePass*>& listed) {
  int unlocked = 0;
  for (const BattlePassReward& reward : pass.Rewards()) {
    unlocked += passes.IsBattlePassRewardUnlocked(reward.Id) ? 1 : 0;
  }
  int firstClaimable = 0;
  const bool claimable =
      passes.TryGetBattlePassRewardIndexFirstUnlockedAndHasReward(pass.Id(), firstClaimable);
  return {{"id", pass.Id()},
          {"active", passes.IsBattlePassActive(pass.Id())},
          {"listed", std::find(listed.begin(), listed.end(), &pass) != listed.end()},
          {"secondsLeft", passes.GetSecondsLeftBeforeBattlePassFinished(pass.Id())},
          {"level", pass.Level()},
          {"levelMax", passes.GetBattlePassLevelMax(pass.Id())},
          {"premium", pass.IsPremiumPurchased()},
          {"new", pass.IsNew()},
          {"unlockedRewards", unlocked},
          {"firstClaimable", claimable ? nlohmann::ordered_json(firstClaimable) : nlohmann::ordered_json()}};
}

nlohmann::ordered_json BattlePassState() {
  nlohmann::ordered_json state;
  state["possible"] = BattlePassManager::BattlePassPossibility();
  state["level"] = PacksDataManager::LastAvailableGlobalLevelNumber();
  state["badges"] = DataManager::BattlePassBadges();
  const plant::PlantsConfigManager* tables = BattlePassTables::Tables();
  state["loaded"] = tables != nullptr && tables->IsInitialized();
  if (!state["loaded"].get<bool>()) {
    return state;
  }
  BattlePassManager& passes = BattlePassManager::Instance();
  const std::vector<BattlePass*> listed = passes.GetBattlePassesActiveAll();
  nlohmann::ordered_json stored = nlohmann::ordered_json::array();
  for (const auto& [id, config] : tables->BattlePassConfigs()) {
    if (passes.IsBattlePassStored(id)) {
      stored.push_back(PassState(passes, passes.GetBattlePass(id), listed));
    }
  }
  state["passes"] = std::move(stored);
  return state;
}

// A start of the game: the tables load afresh, their seasons re-based on the server clock, then the passes
// are created and reset as the loading sequence does.
bool Start(MetaSimRun& run) {
  plant::PlantsConfigManager* previous = plant::PlantsConfigManager::Instance();
  plant::PlantsConfigManager& tables =
      engine::GameObject::Create("PlantsConfigManager").AddComponent<plant::PlantsConfigManager>();
  if (previous != nullptr) {
    engine::Destroy(previous->gameObject());
  }
  const engine::Task<> loading = tables.InitAsync();
  if (!run.RunUntil([&] { return loading.IsCompleted(); }) || !tables.IsInitialized()) {
    return false;
  }
  BattlePassManager& passes = BattlePassManager::Instance();
  passes.Init();
  // The art loads over frames; its outcome does not change the passes' state.
  run.RunUntil([&] { return passes.IsBattlePassAssetsInitialized(); });
  return true;
}

// The level end's steps: the player's current pack moves on a level (the next pack opens after its last),
// then, once the condition level is passed, one badge and one level-up for each listed pass.
void SolveLevel() {
  const std::string pack = PacksDataManager::LastUnlockedPackId();
  PacksDataManager::IncrementPackProgress(pack);
  if (PacksDataManager::IsCompletedPack(pack)) {
    PacksDataManager::InitUnlockedPacks();
  }
  if (!BattlePassManager::BattlePassPossibility() || BattlePassTables::Tables() == nullptr) {
    return;
  }
  BattlePassManager& passes = BattlePassManager::Instance();
  passes.IncrementBattlePassBadges();
  for (BattlePass* pass : passes.GetBattlePassesActiveAll()) {
    passes.TryIncrementBattlePassLevel(pass->Id());
  }
}

}  // namespace

int RunBattlePass(MetaSimRun& run, const std::vector<MetaSimStep>& steps) {
  for (const MetaSimStep& step : steps) {
    if (step.name == "start") {
      if (!Start(run)) {
        std::cerr << "metasim: the battle-pass tables could not be loaded\n";
        return 1;
      }
    } else if (step.name == "advance") {
      run.Advance(step.amount);
    } else if (step.name == "solve") {
      for (int level = 0; level < static_cast<int>(step.amount); ++level) {
        SolveLevel();
      }
    } else {
      MetaSimRun::Print(BattlePassState());
    }
  }
  return 0;
}
