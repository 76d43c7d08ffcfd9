// The battle passes: created while their season runs, one badge counter shared by all, a level-up per solved
// level, claims of the free and premium parts of each unlocked reward, the reset once a season is over, and
// each pass's art. One process-wide instance, main thread only; the tables come from the plant configuration.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BattlePass/BattlePass.h"
#include "BattlePass/BattlePassAssetAsyncOperationArgs.h"
#include "engine/Event.h"
#include "engine/Task.h"
#include "engine/Vector2.h"

namespace plant {
struct BattlePassConfig;
}

class BattlePassManager {
 public:
  static constexpr std::string_view BATTLE_PASSES_SERIALIZED_KEY = "BATTLE_PASSES_SERIALIZED_KEY";

  static BattlePassManager& Instance();

  // The remote "battle_pass_condition_level" (0 when it does not parse) is below the last available level.
  static bool BattlePassPossibility();

  // Loads, creates and resets the stored passes; then, unless it ran once, starts loading their art.
  void Init();
  // std::out_of_range for a pass that is not stored.
  BattlePass& GetBattlePass(std::string_view passId);
  bool IsBattlePassStored(std::string_view passId) const;
  BattlePassReward& GetBattlePassReward(std::string_view passId, std::string_view rewardId);
  // The stored passes, in map order, whose season runs or that still have a reward to claim. Valid until
  // the next Init.
  std::vector<BattlePass*> GetBattlePassesActiveAll();
  // The pass's art record; std::out_of_range when it has none.
  const BattlePassAssetAsyncOperationArgs& GetBattlePassAsset(std::string_view passId) const;
  // Unix seconds from the server clock to the season's finish; negative after it.
  std::int64_t GetSecondsLeftBeforeBattlePassFinished(std::string_view passId) const;
  float GetBattlePassLevelProgress(std::string_view passId);
  int GetBattlePassLevelMax(std::string_view passId) const;
  const std::string& GetBattlePassOpenedId(std::string_view passId) const;
  void SetBattlePassOpenedId(std::string_view passId);
  void SetBattlePassIsNew(std::string_view passId, bool isNew);
  // Written with the next save of the passes.
  void SetBattlePassImpressionsNumber(std::string_view passId, int number);
  // One level-up when the badges reach the current level's threshold and a further level exists.
  bool TryIncrementBattlePassLevel(std::string_view passId);
  void IncrementBattlePassBadges();
  // The season [start, finish) runs on the server clock, in whole Unix seconds.
  bool IsBattlePassActive(std::string_view passId) const;
  bool IsBattlePassRewardUnlocked(std::string_view rewardId) const;
  bool IsBattlePassHasAnyRewardUnlocked(std::string_view passId);
  bool IsBattlePassPremiumActivated(std::string_view passId);
  // The first track index whose reward is unlocked and still has a part to claim; false and 0 when none.
  bool TryGetBattlePassRewardIndexFirstUnlockedAndHasReward(std::string_view passId, int& index);
  // From the last track index down to 1, the first reward unlocked and claimed; false and 0 when none.
  bool TryGetBattlePassRewardIndexLastClaimed(std::string_view passId, int& index);
  bool IsBattlePassAssetLoaded(std::string_view passId) const;
  bool IsBattlePassAssetsLoadedAll() const;
  // Credits what is claimable of one reward; Coin and Oxygen fly from the given positions.
  void ProcessRewardIfNeed(std::string_view passId, std::string_view rewardId, engine::Vector2 fromPosition,
                           engine::Vector2 fromPremiumPosition, bool isPremiumActivated);
  // The pass popup closed: an ended pass with nothing left to claim is reset and hidden.
  void ProcessPlay(std::string_view passId);
  void ProcessPremiumPurchase(std::string_view passId);

  bool IsBattlePassAssetsInitialized() const { return _isBattlePassAssetsInitialized; }
  // (pass id, whether the pass stays shown).
  engine::Event<std::string, bool>& OnBattlePassPlayed() { return _onBattlePassPlayed; }
  engine::Event<std::string>& OnBattlePassPremiumPurchased() { return _onBattlePassPremiumPurchased; }
  // Whether some pass's art loaded fully.
  engine::Event<bool>& OnAllAssetsLoaded() { return _onAllAssetsLoaded; }

 private:
  void LoadBattlePasses();
  void CreateBattlePasses();
  void SaveBattlePasses() const;
  void ResetBattlePass(BattlePass& pass);
  engine::Task<> LoadBattlePassAssets();
  // The season end before now; a pass reset after it stays closed until its season runs again.
  std::int64_t LatestSeasonEnd(const plant::BattlePassConfig& config) const;
  bool IsClosedForSeason(const BattlePass& pass) const;
  bool HasClaimablePart(const BattlePass& pass, const BattlePassReward& reward) const;
  const plant::BattlePassConfig* Config(std::string_view passId) const;

  // Insertion order: the saved passes first, then those created in this run.
  std::vector<BattlePass> _battlePasses;
  std::map<std::string, BattlePassAssetAsyncOperationArgs, std::less<>> _battlePassAssetAsyncOperationArgs;
  std::string _battlePassOpenedId;
  bool _isBattlePassAssetsInitialized = false;
  bool _assetsLoading = false;
  engine::Task<> _assetLoading;
  engine::Event<std::string, bool> _onBattlePassPlayed;
  engine::Event<std::string> _onBattlePassPremiumPurchased;
  engine::Event<bool> _onAllAssetsLoaded;
};
