// The passes' life: creation in season, badges and level-ups, claims, the once-a-season reset and the art.
#include "BattlePass/BattlePassManager.h"

#include <algorithm>
#include <stdexcept>

#include "Analytics/AnalyticsEvents.h"
#include "BattlePass/BattlePassTables.h"
#include "BattlePass/BattlePassText.h"
#include "core/Console.h"
#include "core/RCManager.h"
#include "core/RCManagerKeys.h"
#include "core/Syncer.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "plant/PlantsDataManager.h"
#include "services/Crashlytics.h"
#include "shell/DataManager.h"
#include "shell/ResourceAnimator.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Runs the battle passes from the start of a season to the reset after it, with the pass list in
// memory and its text in the settings. Init needs the plant tables; it loads the stored passes,
// adds those now in season, and then starts loading the art. Badges drive both levels and claims,
// and their count carries no pass id. When a season is over and nothing is left to claim, the pass
// is reset and marked with that season's end, which keeps it closed until it runs again. Claim
// states are saved apart from the pass list.
engine::Settings& Store() {
  return engine::Settings::Current();
}

// Indexes count from 0, so index 2 of pass "p" gives "p-2". The reward rows must use the same ids,
// as the level methods look them up this way.
std::string RewardId(std::string_view passId, int index) {
  return std::string(passId) + "-" + std::to_string(index);
}

AnalyticValue ItemValue(ResourceItem item) {
  return AnalyticValue::Enum{ToString(item), static_cast<std::int64_t>(item)};
}

// Credits one reward part; an item no reward may pay fails hard before anything is credited.
void Credit(ResourceItem item, int amount, engine::Vector2 from) {
  // Coins and oxygen are credited through the animator, starting at the given position; the other
  // payable items are added directly and ignore the position.
  switch (item) {
    case ResourceItem::Letter:
    case ResourceItem::Word:
    case ResourceItem::Rocket:
    case ResourceItem::SpecifiedLetter:
      DataManager::ChangeQuantity(item, amount, "", false);
      return;
    case ResourceItem::Coin:
    case ResourceItem::Oxygen:
      ResourceAnimator::ChangeQuantityAnimated(item, amount, from, "", 0.1f, 2.5f);
      return;
    default:
      throw std::out_of_range("a battle pass reward cannot pay " + ToString(item));
  }
}

}  // namespace

BattlePassManager& BattlePassManager::Instance() {
  return engine::Process::Current().State<BattlePassManager>();
}

// The comparison is strict: a configured level of 10 needs a last available level of at least 11,
// and the default of 0 needs at least 1.
bool BattlePassManager::BattlePassPossibility() {
  return RCManager::GetInt(RCManager::BATTLE_PASS_CONDITION_LEVEL, 0) <
         PacksDataManager::LastAvailableGlobalLevelNumber();
}

// Each call reloads the passes, but the art load starts only if none has finished or is running.
// Without the tables it stops before the list is touched, because creating passes dereferences
// them.
void BattlePassManager::Init() {
  if (BattlePassTables::Tables() == nullptr) {
    Debugging::Console::LogWarning("Battle passes initialised before the plant tables; none is loaded");
    return;
  }
  LoadBattlePasses();
  if (!_isBattlePassAssetsInitialized && !_assetsLoading) {
    _assetLoading = LoadBattlePassAssets();
  }
}

const plant::BattlePassConfig* BattlePassManager::Config(std::string_view passId) const {
  const plant::PlantsConfigManager* tables = BattlePassTables::Tables();
  return tables != nullptr ? tables->BattlePassConfigs().Find(std::string(passId)) : nullptr;
}

// Clears and refills the list, so references and pointers to passes obtained earlier are no longer
// valid afterwards.
void BattlePassManager::LoadBattlePasses() {
  _battlePasses.clear();
  // Held here: the pieces point into it.
  const std::string stored = Store().GetString(BATTLE_PASSES_SERIALIZED_KEY);
  for (std::string_view piece : BattlePassText::Split(stored, BattlePassText::BATTLE_PASS_SEPARATOR, false)) {
    BattlePass pass = BattlePass::Parse(piece);
    if (Config(pass.Id()) == nullptr) {
      // Kept as stored, and saved again with the others, but never listed: the tables no longer know it.
      Debugging::Console::LogWarning("Stored battle pass " + pass.Id() + " has no table row; it is not used");
    }
    _battlePasses.push_back(std::move(pass));
  }
  // Runs after the stored passes are in the list, since creation skips the ids it finds there; run
  // earlier, it would add a second copy of a stored pass.
  CreateBattlePasses();
  for (BattlePass& pass : _battlePasses) {
    // Resets a pass whose season is over when nothing in it can still be claimed. A pass with
    // unclaimed unlocked rewards is kept so the player can collect them, and one already reset for
    // this season end is not reset again.
    if (Config(pass.Id()) != nullptr && !IsBattlePassActive(pass.Id()) && !IsClosedForSeason(pass) &&
        !IsBattlePassHasAnyRewardUnlocked(pass.Id())) {
      ResetBattlePass(pass);
    }
  }
}

void BattlePassManager::CreateBattlePasses() {
  for (const auto& [id, config] : BattlePassTables::Tables()->BattlePassConfigs()) {
    if (IsBattlePassStored(id) || !IsBattlePassActive(id)) {
      continue;
    }
    // Claim states already stored under the row's key are taken over; if there are none, the
    // constructor makes unclaimed rewards. The pass joins the list before the event is sent,
    // because the analytics source returns only the id for a pass that is not stored.
    _battlePasses.emplace_back(id, 0, false, true, Store().GetString(config.RewardsSettingsKey),
                               config.RewardsSettingsKey, 0);
    AnalyticsEvents::SendBattlePassStartedAnalytics(id);
  }
  SaveBattlePasses();
}

// Writes the whole list, including passes without a table row, so their data survives. Each pass
// text holds only the key of its rewards, which keeps the separator used between rewards out of
// this text.
void BattlePassManager::SaveBattlePasses() const {
  std::vector<std::string> pieces;
  for (const BattlePass& pass : _battlePasses) {
    pieces.push_back(pass.ToString());
  }
  Store().SetString(BATTLE_PASSES_SERIALIZED_KEY,
                    BattlePassText::Join(pieces, BattlePassText::BATTLE_PASS_SEPARATOR));
}

// The reference points into the list and lasts only until passes are loaded or created again. Use
// IsBattlePassStored first where a missing pass is a normal case, as this one throws.
BattlePass& BattlePassManager::GetBattlePass(std::string_view passId) {
  for (BattlePass& pass : _battlePasses) {
    if (pass.Id() == passId) {
      return pass;
    }
  }
  throw std::out_of_range("no battle pass " + std::string(passId) + " is stored");
}

bool BattlePassManager::IsBattlePassStored(std::string_view passId) const {
  return std::any_of(_battlePasses.begin(), _battlePasses.end(),
                     [&](const BattlePass& pass) { return pass.Id() == passId; });
}

BattlePassReward& BattlePassManager::GetBattlePassReward(std::string_view passId, std::string_view rewardId) {
  return GetBattlePass(passId).Reward(rewardId);
}

// A pass stays listed after its season while an unlocked reward is unclaimed. The pointers lead
// into the pass list and must not be kept across a reload.
std::vector<BattlePass*> BattlePassManager::GetBattlePassesActiveAll() {
  std::vector<BattlePass*> listed;
  for (BattlePass& pass : _battlePasses) {
    if (Config(pass.Id()) != nullptr &&
        (IsBattlePassActive(pass.Id()) || IsBattlePassHasAnyRewardUnlocked(pass.Id()))) {
      listed.push_back(&pass);
    }
  }
  return listed;
}

const BattlePassAssetAsyncOperationArgs& BattlePassManager::GetBattlePassAsset(
    std::string_view passId) const {
  auto art = _battlePassAssetAsyncOperationArgs.find(passId);
  if (art == _battlePassAssetAsyncOperationArgs.end()) {
    throw std::out_of_range("battle pass " + std::string(passId) + " has no art record");
  }
  return art->second;
}

// The pass must have a table row. The result is 0 at the finish and negative after it.
std::int64_t BattlePassManager::GetSecondsLeftBeforeBattlePassFinished(std::string_view passId) const {
  return Config(passId)->FinishDateTimeDefault.ToUnixSeconds() - Syncer::ServerNow().ToUnixSeconds();
}

// The progress runs from the previous reward's badge threshold to the next one. With thresholds 5
// and 15, 3 badges at level 0 give 3/5 = 0.6, and 9 badges at level 1 give (9 - 5) / (15 - 5) =
// 0.4. It is not clamped, so it exceeds 1 when the badges already pass the next threshold but the
// level has not been raised yet.
float BattlePassManager::GetBattlePassLevelProgress(std::string_view passId) {
  const plant::PlantsConfigManager& tables = *BattlePassTables::Tables();
  const float badges = static_cast<float>(DataManager::BattlePassBadges());
  const int level = GetBattlePass(passId).Level();
  const auto required = [&](int index) {
    return static_cast<float>(tables.GetBattlePassRewardConfig(RewardId(passId, index)).RequiredLevels);
  };
  if (level == 0) {
    return badges / required(0);
  }
  return (badges - required(level - 1)) / (required(level) - required(level - 1));
}

// Levels start at 0 and match reward indexes, so six reward rows give a maximum of 5. A pass
// without reward rows gives -1.
int BattlePassManager::GetBattlePassLevelMax(std::string_view passId) const {
  return static_cast<int>(BattlePassTables::RewardConfigsOf(passId).size()) - 1;
}

const std::string& BattlePassManager::GetBattlePassOpenedId(std::string_view) const {
  return _battlePassOpenedId;
}

void BattlePassManager::SetBattlePassOpenedId(std::string_view passId) {
  _battlePassOpenedId = std::string(passId);
}

void BattlePassManager::SetBattlePassIsNew(std::string_view passId, bool isNew) {
  GetBattlePass(passId).SetIsNew(isNew);
  SaveBattlePasses();
}

// Changes the pass in memory only; the number reaches the settings with the next SaveBattlePasses.
void BattlePassManager::SetBattlePassImpressionsNumber(std::string_view passId, int number) {
  GetBattlePass(passId).SetImpressionsNumber(number);
}

// Raises the level by one step at most, so a caller with badges for several levels repeats it
// until it returns false. With thresholds 5 and 15 and 20 badges, a pass of three or more rewards
// goes from level 0 to 1 and then to 2.
bool BattlePassManager::TryIncrementBattlePassLevel(std::string_view passId) {
  BattlePass& pass = GetBattlePass(passId);
  const plant::BattlePassRewardConfig& reward =
      BattlePassTables::Tables()->GetBattlePassRewardConfig(RewardId(passId, pass.Level()));
  // The current level is also the index of the reward to reach next. The second condition stops at
  // the last index, so the reward lookup above keeps finding a row as long as the table matches
  // the saved rewards.
  if (DataManager::BattlePassBadges() < reward.RequiredLevels ||
      pass.Level() >= static_cast<int>(pass.Rewards().size()) - 1) {
    return false;
  }
  pass.SetLevel(pass.Level() + 1);
  SaveBattlePasses();
  // The reward row was looked up before the level rose, so the events report the reward just
  // reached and not the one after it.
  AnalyticsEvents::SendBattlePassRewardOpenedAnalytics(passId, reward.Reward, ItemValue(reward.RewardType()),
                                                       false);
  if (pass.IsPremiumPurchased()) {
    AnalyticsEvents::SendBattlePassRewardOpenedAnalytics(passId, reward.OfferReward,
                                                         ItemValue(reward.OfferRewardType()), true);
  }
  return true;
}

void BattlePassManager::IncrementBattlePassBadges() {
  DataManager::ChangeQuantity(ResourceItem::BattlePassBadge, 1, "", false);
}

// The start second belongs to the season and the finish second does not. Server time is used, so
// the device clock does not decide. A pass without a table row is never active.
bool BattlePassManager::IsBattlePassActive(std::string_view passId) const {
  const plant::BattlePassConfig* config = Config(passId);
  if (config == nullptr) {
    return false;
  }
  const std::int64_t now = Syncer::ServerNow().ToUnixSeconds();
  return now - config->StartDateTimeDefault.ToUnixSeconds() >= 0 &&
         now - config->FinishDateTimeDefault.ToUnixSeconds() < 0;
}

bool BattlePassManager::IsBattlePassRewardUnlocked(std::string_view rewardId) const {
  return DataManager::BattlePassBadges() >=
         BattlePassTables::Tables()->GetBattlePassRewardConfig(std::string(rewardId)).RequiredLevels;
}

// HasReward and HasPremiumReward mean still unclaimed, not merely present. The premium part counts
// only once premium is bought, so buying it can make an already collected reward claimable again.
bool BattlePassManager::HasClaimablePart(const BattlePass& pass, const BattlePassReward& reward) const {
  return IsBattlePassRewardUnlocked(reward.Id) &&
         (reward.HasReward || (reward.HasPremiumReward && pass.IsPremiumPurchased()));
}

bool BattlePassManager::IsBattlePassHasAnyRewardUnlocked(std::string_view passId) {
  const BattlePass& pass = GetBattlePass(passId);
  // Checked first because badges are not tied to a pass: those gained later could otherwise unlock
  // rewards of a pass that was already reset.
  if (IsClosedForSeason(pass)) {
    return false;
  }
  return std::any_of(pass.Rewards().begin(), pass.Rewards().end(),
                     [&](const BattlePassReward& reward) { return HasClaimablePart(pass, reward); });
}

bool BattlePassManager::IsBattlePassPremiumActivated(std::string_view passId) {
  return GetBattlePass(passId).IsPremiumPurchased();
}

bool BattlePassManager::TryGetBattlePassRewardIndexFirstUnlockedAndHasReward(std::string_view passId,
                                                                             int& index) {
  const BattlePass& pass = GetBattlePass(passId);
  // Set before the early return, so index is 0 whenever the result is false; callers must test the
  // result to tell that from a find at reward 0.
  index = 0;
  if (IsClosedForSeason(pass)) {
    return false;
  }
  for (std::size_t i = 0; i < pass.Rewards().size(); ++i) {
    if (HasClaimablePart(pass, pass.Rewards()[i])) {
      index = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

// A reward counts as claimed when its free part is taken and, with premium bought, its premium
// part too. Buying premium can therefore move the result back to an earlier reward.
bool BattlePassManager::TryGetBattlePassRewardIndexLastClaimed(std::string_view passId, int& index) {
  const BattlePass& pass = GetBattlePass(passId);
  index = 0;
  // Walks backwards and stops above index 0: with four rewards it visits 3, 2 and 1. An empty list
  // is handled too, since the test fails before the unsigned index matters.
  for (std::size_t i = pass.Rewards().size(); i-- > 1;) {
    const BattlePassReward& reward = pass.Rewards()[i];
    if (IsBattlePassRewardUnlocked(reward.Id) && !reward.HasReward &&
        (!pass.IsPremiumPurchased() || !reward.HasPremiumReward)) {
      index = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

bool BattlePassManager::IsBattlePassAssetLoaded(std::string_view passId) const {
  auto art = _battlePassAssetAsyncOperationArgs.find(passId);
  return art != _battlePassAssetAsyncOperationArgs.end() && art->second.IsAllOperationsSuccessfully;
}

// Two checks are needed: the records alone could all be successful while a stored pass has no
// record yet. With no passes and no records the result is true.
bool BattlePassManager::IsBattlePassAssetsLoadedAll() const {
  const bool everyPassHasArt = std::all_of(
      _battlePasses.begin(), _battlePasses.end(),
      [&](const BattlePass& pass) { return _battlePassAssetAsyncOperationArgs.contains(pass.Id()); });
  return everyPassHasArt &&
         std::all_of(_battlePassAssetAsyncOperationArgs.begin(), _battlePassAssetAsyncOperationArgs.end(),
                     [](const auto& art) { return art.second.IsAllOperationsSuccessfully; });
}

void BattlePassManager::ProcessRewardIfNeed(std::string_view passId, std::string_view rewardId,
                                            engine::Vector2 fromPosition, engine::Vector2 fromPremiumPosition,
                                            bool isPremiumActivated) {
  BattlePass& pass = GetBattlePass(passId);
  BattlePassReward& reward = pass.Reward(rewardId);
  // A pass reset after its season's end pays nothing until the season runs again.
  if (IsClosedForSeason(pass)) {
    pass.SaveBattlePassRewards();
    return;
  }
  const plant::BattlePassRewardConfig& config =
      BattlePassTables::Tables()->GetBattlePassRewardConfig(reward.Id);
  // Credit throws for an item it cannot pay, before the claim flag is cleared, so a failed payment
  // leaves the part claimable.
  if (reward.HasReward) {
    Credit(config.RewardType(), config.Reward, fromPosition);
    if (config.RewardType() == ResourceItem::Coin || config.RewardType() == ResourceItem::Oxygen) {
      plant::PlantsDataManager::ProcessOxygenBoolData();
    }
    // Saved once credited, so a failing premium part below cannot leave this part to be claimed twice.
    reward.HasReward = false;
    pass.SaveBattlePassRewards();
    AnalyticsEvents::SendBattleRewardGainedAnalytics(passId, config.Reward, ItemValue(config.RewardType()),
                                                     false);
  }
  // The caller's flag decides here, not the pass's own premium state. Without it the premium part
  // stays unclaimed and can be collected by a later call, which skips the free part already taken.
  if (reward.HasPremiumReward && isPremiumActivated) {
    Credit(config.OfferRewardType(), config.OfferReward, fromPremiumPosition);
    reward.HasPremiumReward = false;
    AnalyticsEvents::SendBattleRewardGainedAnalytics(passId, config.OfferReward,
                                                     ItemValue(config.OfferRewardType()), true);
  }
  // Stores the cleared premium flag; the free part was stored on its own above.
  pass.SaveBattlePassRewards();
}

// Resets the pass when its season is over and nothing is claimable, then tells the listeners
// whether it can still be played. The event comes after the reset, so they already see the cleared
// state.
void BattlePassManager::ProcessPlay(std::string_view passId) {
  BattlePass& pass = GetBattlePass(passId);
  if (!IsBattlePassActive(passId) && !IsClosedForSeason(pass) && !IsBattlePassHasAnyRewardUnlocked(passId)) {
    ResetBattlePass(pass);
    _onBattlePassPlayed.Invoke(std::string(passId), false);
    return;
  }
  // The flag is true during the season, and after it while unlocked rewards remain; it is false
  // for a pass already closed by an earlier reset.
  _onBattlePassPlayed.Invoke(std::string(passId), IsBattlePassActive(passId) || !IsClosedForSeason(pass));
}

// The purchase is saved before the listeners run, so a listener that throws cannot lose it.
void BattlePassManager::ProcessPremiumPurchase(std::string_view passId) {
  GetBattlePass(passId).SetIsPremiumPurchased(true);
  SaveBattlePasses();
  _onBattlePassPremiumPurchased.Invoke(std::string(passId));
}

// Gives the most recent finish that is not in the future, taking seasons as yearly. A finish one
// month ago is returned as it is; one ten months ahead gives the finish two months ago. A finish
// equal to now counts as past, in line with the season check.
std::int64_t BattlePassManager::LatestSeasonEnd(const plant::BattlePassConfig& config) const {
  const lang::DateTime finish = config.FinishDateTimeDefault;
  return (finish <= Syncer::ServerNow() ? finish : finish.AddYears(-1)).ToUnixSeconds();
}

// Closed means out of season and already reset for the latest season end. A running season always
// opens the pass, and once a later season end becomes the latest, the old mark no longer matches
// and the pass can be reset again. A pass that was never reset has no mark and is not closed.
bool BattlePassManager::IsClosedForSeason(const BattlePass& pass) const {
  const plant::BattlePassConfig* config = Config(pass.Id());
  return config != nullptr && !IsBattlePassActive(pass.Id()) && pass.ResetAfterSeasonEnd() &&
         *pass.ResetAfterSeasonEnd() == LatestSeasonEnd(*config);
}

void BattlePassManager::ResetBattlePass(BattlePass& pass) {
  // Sent before anything is cleared, because the analytics source reads level and premium from the
  // pass at the moment of sending.
  AnalyticsEvents::SendBattlePassFinishedAnalytics(pass.Id());
  for (BattlePassReward& reward : pass.Rewards()) {
    reward.Reset();
  }
  pass.SaveBattlePassRewards();
  pass.Reset();
  // Without this mark the pass would look finished and unreset at every load and play, and would
  // send its finished event each time.
  pass.SetResetAfterSeasonEnd(LatestSeasonEnd(*Config(pass.Id())));
  SaveBattlePasses();
  // Clears the one badge count, so every pass's thresholds are measured from 0 again.
  DataManager::ResetBattlePassBadges();
}

// Loads the art of the listed passes one asset after another and reports once at the end. The
// running flag stays set across the suspensions so that another Init does not start a second load.
engine::Task<> BattlePassManager::LoadBattlePassAssets() {
  _assetsLoading = true;
  // The ids are copied because the pass list can be reloaded while a load is suspended, which
  // would leave the pass pointers dangling.
  std::vector<std::string> ids;
  for (const BattlePass* pass : GetBattlePassesActiveAll()) {
    ids.push_back(pass->Id());
  }
  for (const std::string& id : ids) {
    const plant::BattlePassConfig* config = Config(id);
    // An existing record is kept even if one of its loads failed, so a pass's art is requested
    // only once.
    if (config == nullptr || _battlePassAssetAsyncOperationArgs.contains(id)) {
      continue;
    }
    // A null asset is the only sign of failure, so the handles built here are either Succeeded or
    // Failed, never None.
    const auto sprite = [](const engine::Sprite* loaded) {
      return AssetOperationHandle<engine::Sprite>{
          loaded != nullptr ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed, loaded};
    };
    const auto object = [](const plant::PlantObjectTemplate* loaded) {
      return AssetOperationHandle<plant::PlantObjectTemplate>{
          loaded != nullptr ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed, loaded};
    };
    const auto icon =
        sprite(co_await plant::PlantsConfigManager::LoadAssetAsync<engine::Sprite>(config->IconSpriteKey));
    const auto rewardFinally = sprite(
        co_await plant::PlantsConfigManager::LoadAssetAsync<engine::Sprite>(config->RewardFinallySpriteKey));
    const auto popup =
        sprite(co_await plant::PlantsConfigManager::LoadAssetAsync<engine::Sprite>(config->PopupSpriteKey));
    const auto widgetIcon =
        object(co_await plant::PlantsConfigManager::LoadAssetAsync<plant::PlantObjectTemplate>(
            config->WidgetIconPrefabKey));
    const auto rewardIcon =
        object(co_await plant::PlantsConfigManager::LoadAssetAsync<plant::PlantObjectTemplate>(
            config->RewardIconPrefabKey));
    _battlePassAssetAsyncOperationArgs.emplace(
        id, BattlePassAssetAsyncOperationArgs(id, icon, rewardFinally, popup, widgetIcon, rewardIcon));
  }
  // One pass with complete art is enough for true, and no records at all give false. Failures are
  // logged only when no pass has complete art.
  const bool anyLoaded =
      std::any_of(_battlePassAssetAsyncOperationArgs.begin(), _battlePassAssetAsyncOperationArgs.end(),
                  [](const auto& art) { return art.second.IsAllOperationsSuccessfully; });
  if (!anyLoaded) {
    for (const auto& [id, art] : _battlePassAssetAsyncOperationArgs) {
      if (!art.IsAllOperationsSuccessfully) {
        services::Crashlytics::Log("Loading of battle pass addressable asset for id '" + id + "' is failed");
      }
    }
  }
  // Set even after failures, so Init does not load the art again. Both flags change before the
  // event, so a listener that calls Init cannot start another load.
  _isBattlePassAssetsInitialized = true;
  _assetsLoading = false;
  _onAllAssetsLoaded.Invoke(anyLoaded);
}
