// The player's whole plant state: every plant with its level, experience and interaction timer, the selected
// plant's slot, the daily boosters, the counters of interactions and skips, kept as text records in the
// settings store; and the interactions and growth that act on it. One per run, made on first use.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/CancellationToken.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Subscription.h"
#include "engine/Task.h"
#include "engine/VideoClip.h"
#include "plant/Plant.h"
#include "plant/PlantConfigTable.h"
#include "plant/PlantDailyBooster.h"
#include "plant/PlantGraphicAssetArgs.h"
#include "plant/PlantSelectData.h"
#include "plant/PlantsConfigManager.h"

namespace plant {

// The result of one bag draw: the plant (empty when the draw failed), the experience drawn, and whether the
// draw unlocked the plant (then the experience is not added).
struct PlantRewardArgs {
  std::string PlantId;
  int Experience = 0;
  bool IsUnlocked = false;
};

class PlantsDataManager {
 public:
  static constexpr std::string_view PLANTS = "PLANTS";
  static constexpr std::string_view PLANT_SELECT_DATA = "PLANT_SELECT_DATA";
  static constexpr std::string_view PLANT_DAILY_BOOSTERS = "PLANT_DAILY_BOOSTERS";
  static constexpr std::string_view PLANT_DAILY_BOOSTER_SELECT_DATA = "PLANT_DAILY_BOOSTER_SELECT_DATA";
  static constexpr std::string_view PLANT_DAILY_BOOSTER_SECONDS_TO_COMPLETE =
      "PLANT_DAILY_BOOSTER_SECONDS_TO_COMPLETE";
  static constexpr std::string_view PLANT_DAILY_BOOSTER_RESET_DATE_TIME =
      "PLANT_DAILY_BOOSTER_RESET_DATE_TIME";
  static constexpr std::string_view PLANT_DAILY_BOOSTER_CHANGE_DATE_TIME =
      "PLANT_DAILY_BOOSTER_CHANGE_DATE_TIME";
  static constexpr std::string_view CURRENT_PLANT_BAG_ID = "CURRENT_PLANT_BAG_ID";
  static constexpr std::string_view PLANT_BAG_BUY_GUID = "PLANT_BAG_BUY_GUID";
  static constexpr std::string_view PLANT_BAG_CHANGE_DATE_TIME = "PLANT_BAG_CHANGE_DATE_TIME";
  static constexpr std::string_view PLANT_BAG_RANDOM_SEED = "PLANT_BAG_RANDOM_SEED";
  static constexpr std::string_view PLANT_BAG_RANDOM_SEED_GENERATE_INDEX =
      "PLANT_BAG_RANDOM_SEED_GENERATE_INDEX";
  static constexpr std::string_view PLANT_INTERACTS_COUNT = "PLANT_INTERACTS_COUNT";
  static constexpr std::string_view PLANT_INTERACT_SKIP_REWARDED_VIDEO_RESET_DAY =
      "PLANT_INTERACT_SKIP_REWARDED_VIDEO_RESET_DAY";
  static constexpr std::string_view PLANT_INTERACT_SKIP_REWARDED_VIDEO_NUMBER =
      "PLANT_INTERACT_SKIP_REWARDED_VIDEO_NUMBER";
  static constexpr std::string_view PLANT_INTERACT_IS_SKIPPED_BY_REWARDED_VIDEO =
      "PLANT_INTERACT_IS_SKIPPED_BY_REWARDED_VIDEO";
  static constexpr std::string_view TUTORIAL_PLANT_INTERACT_BOUGHT = "TutorialPlantInteractBought";
  static constexpr std::string_view TUTORIAL_PLANT_BAG_BOUGHT = "TutorialPlantBagBought";
  static constexpr std::string_view PLANTS_IS_ENOUGH_FOR_UNLOCK_COLLECTION_POPUP =
      "PlantsIsEnoughForUnlockCollectionPopup";
  static constexpr std::string_view PLANT_OFFER_AUTO_SHOW_TIME = "PLANT_OFFER_AUTO_SHOW_TIME";

  static PlantsDataManager& Instance();

  PlantsConfigManager* ConfigManager() const { return configManager_.Get(); }
  void SetConfigManager(PlantsConfigManager& manager) {
    configManager_ = engine::Handle<PlantsConfigManager>(&manager);
  }

  engine::Event<PlantLevelArgs>& OnPlantLevelChanged() { return onPlantLevelChanged_; }
  engine::Event<std::string>& OnPlantChanged() { return onPlantChanged_; }
  engine::Event<std::string>& OnPlantUnlocked() { return onPlantUnlocked_; }
  engine::Event<std::string>& OnPlantBagChanged() { return onPlantBagChanged_; }
  engine::Event<std::string>& OnPlantBagOpened() { return onPlantBagOpened_; }
  engine::Event<>& OnPlantInteractCompleted() { return onPlantInteractCompleted_; }
  engine::Event<std::string>& OnPlantDailyBoosterChanged() { return onPlantDailyBoosterChanged_; }
  engine::Event<>& OnPlantDailyBoosterCompleted() { return onPlantDailyBoosterCompleted_; }
  engine::Event<>& OnPlantDailyBoostersResets() { return onPlantDailyBoostersResets_; }
  engine::Event<bool>& OnAssetsLoading() { return onAssetsLoading_; }
  engine::Event<bool>& OnAllAssetsLoaded() { return onAllAssetsLoaded_; }

  bool IsInitialized() const { return isInitialized_; }
  bool IsPlantVideoAssetsInitialized() const { return isPlantVideoAssetsInitialized_; }
  // Some clip load is in flight.
  bool IsPlantVideoAssetsLoading() const { return plantVideoAssetsLoading_ > 0; }

  // Loads (or, on the first run, creates) the whole state from the store; runs again after a language change.
  void Init();
  // The per-frame step: completes the selected plant's interaction once its time is over, rotates the bag on
  // sale, resets the boosters at server midnight and completes their period.
  void Update();

  // Look-ups; an id the state lacks fails hard (std::out_of_range).
  Plant& GetPlant(const std::string& plantId);
  std::vector<Plant*> GetPlantsAll();
  PlantDailyBooster& GetDailyBooster(const std::string& dailyBoosterId);
  std::vector<PlantDailyBooster*> GetPlantDailyBoostersAll();
  PlantSelectData& GetPlantSelectData() { return _plantSelectData; }
  PlantDailyBoosterSelectData& GetPlantDailyBoosterSelectData() { return _plantDailyBoosterSelectData; }
  std::string GetCurrentPlantBagId() const;
  // The server ticks of the last bag purchase; the current server ticks before the first.
  std::string GetPlantBagBuyGuid() const;
  int GetPlantInteractsCount() const;
  bool IsTutorialPlantBagBought() const;
  bool IsTutorialPlantInteractBought() const;
  bool IsPlantInteractWaitingCollapsed() const { return _isPlantInteractWaitingCollapsed; }
  void SetPlantInteractWaitingCollapsed(bool collapsed) { _isPlantInteractWaitingCollapsed = collapsed; }
  bool IsCoinsEnough(int amount) const;
  bool IsOxygenEnough(int amount) const;
  static bool PlantsIsEnoughForUnlockCollectionPopup();
  static void SetPlantsIsEnoughForUnlockCollectionPopup(bool value);

  void SavePlants();
  void SavePlantSelectData();
  void SavePlantDailyBoosters();
  void SavePlantDailyBoosterSelectData();

  // Owns the plant at once (and saves), so a paid-for unlock survives anything that follows; the unlock event
  // follows once the plant's clips for its level and the next have loaded.
  void UnlockPlant(const std::string& plantId);

  // Clip loading. Loads of one level run one clip at a time, Idle first; a clip already loaded is not loaded
  // again, and one that failed is loaded anew when its level is asked for again.
  engine::Task<> LoadAssetAsync(std::string assetKey,
                                std::function<void(const engine::VideoClipHandle&)> onTaskCompleted);
  engine::Task<> LoadPlantVideoClipAssetAsync(std::string plantId, int plantLevel);
  // The plant's current level, then the next one below the top level.
  engine::Task<> LoadPlantVideoClipAssetsAsync(const Plant& plant);
  // The start-up loading: the selected plant, the owned ones, the next draw's plant; failures reported.
  engine::Task<> InitPlantsVideoClipAssetsAsync();
  bool IsPlantVideoClipAssetLoaded(const std::string& plantId, int level,
                                   PlantGraphicType plantGraphicType) const;
  bool IsPlantVideoClipAssetsLoaded(const std::string& plantId, int level) const;
  bool IsAllPlantVideoClipAssetsLoaded(bool isUnlockedPlants);
  // The loaded clip, or nullptr when none (or only a failed load) is there.
  std::shared_ptr<const engine::VideoClip> GetPlantVideoClipAsset(const std::string& plantId, int plantLevel,
                                                                  PlantGraphicType plantGraphicType) const;
  // The clip kind of a state: Idle when no interaction runs, else the interaction's own; another kind fails
  // hard (std::out_of_range naming "plantInteractType").
  static PlantGraphicType GetPlantGraphicTypeByInteractStateAndType(bool isInteractStarted,
                                                                    PlantInteractType plantInteractType);
  // Releases every loaded clip of the plant level.
  void UnloadPlantVideoClipAsset(const std::string& plantId, int plantLevel);
  // Raises OnAssetsLoading(true), then (false) once no load is in flight or the token is cancelled.
  engine::Task<> AwaitAssetsLoadingAsync(engine::CancellationToken cancellationToken);
  const std::vector<PlantGraphicAssetAsyncOperationArgs>& PlantGraphicAssets() const {
    return _plantGraphicAssets;
  }

  // Interactions.
  void CreatePlantSelectData(const std::string& plantId);
  void StartPlantInteract(const std::string& plantId);
  std::int64_t GetSecondsAfterPlantStartInteract(const std::string& plantId);
  std::int64_t GetSecondsLeftBeforePlantCompleteInteract(const std::string& plantId);
  int GetMinutesLeftNumberBeforePlantCompleteInteract(const std::string& plantId);
  bool IsPlantInteractTimeLeft(const std::string& plantId);
  void CompletePlantInteract();
  int GetPriceForSkipWaitingBeforeCompletePlantInteract(const std::string& plantId);
  bool TryProcessPaymentForSkipWaitingToPlantInteract(const std::string& plantId);
  void SetPlantSkipTimeBeforeInteract(const std::string& plantId, std::int64_t seconds);
  bool IsPlantInteractSkipRewardedVideoCanShow() const;
  void AddPlantInteractSkipRewardedVideo();
  void SetPlantInteractIsSkippedByRewardedVideo(bool skipped);
  void SetSelectedPlantHasReward(bool hasReward);
  void ProcessPlayerRewardByLevel(const std::string& plantId, int plantLevel);
  static void ProcessOxygenBoolData();
  bool IsPlantHasMaxExperience(const std::string& plantId);
  void ProcessAddingPlantExperience(const std::string& plantId, int experience);
  bool IsPlantHasMaxLevel(const std::string& plantId);
  bool TryProcessUpgradingPlant(const std::string& plantId);
  bool IsPlantInteractViewModify(int plantLevel) const;

  // Daily boosters.
  void StartDailyBooster(const std::string& dailyBoosterId);
  std::int64_t GetSecondsAfterPlantDailyBoosterChanges() const;
  std::int64_t GetSecondsLeftBeforePlantDailyBoosterComplete() const;
  bool IsPlantDailyBoosterBeforeCompleteTimeLeft() const;
  void CompleteDailyBoosters();
  std::int64_t GetSecondsAfterPlantDailyBoosterResets() const;
  bool IsPlantDailyBoosterDayTimeLeft() const;
  void ResetDailyBoosterDayTime();
  void ResetDailyBoosters();
  bool IsAnyPlantDailyBoosterActivated() const;
  // The bonus of the booster activated last, while any booster is activated today.
  int GetDailyBoosterBonusOxygens() const;

  // Bags and draws.
  std::int64_t GetSecondsAfterPlantBagChanges() const;
  std::int64_t GetSecondsLeftBeforePlantBagChanges() const;
  bool IsPlantBagBeforeChangeTimeLeft() const;
  void InitPlantBag();
  bool IsPlantBagPlantsUnlockedAll(const std::string& plantBagId);
  void ProcessPaymentForOpenPlantBag(const std::string& plantBagId);
  void GeneratePlantBagRandomSeed();
  PlantRarityType GetRandomPlantRarityFromBag(const std::string& plantBagId);
  // The drawn plant, or nullptr (logged) when the draw fails.
  const PlantConfig* TryGetRandomPlantConfigFromRarity(const std::string& plantBagId, PlantRarityType rarity);
  int GetRandomPlantRewardExperience();
  bool IsPlantsUnlockedAll();
  PlantRewardArgs ProcessRandomPlantRewardsByOpenedPlantBag(const std::string& plantBagId);
  std::vector<PlantRewardArgs> ProcessSeveralRandomPlantRewardsByOpenedPlantBag(const std::string& plantBagId,
                                                                                int iterations);
  std::string GetPredictPlantIdByPlantBagRandomSeed();
  void LoadPlantVideoClipAssetsPredictByBagSeedIfNeedAsync();
  float GetPlantBagRewardProbabilityPercent(const std::string& plantBagId, PlantRarityType plantRarityType);

  // The offer popup's own showing: nothing stored counts as the minimum date, so the first may come at once.
  void SetPlantOfferAutoShowTime(const lang::DateTime& dateTime);
  std::int64_t GetSecondsAfterPlantOfferAutoShow() const;
  bool IsPlantOfferBeforeAutoShowTimeLeft() const;

  // Whole seconds since 1970, truncated toward zero, whatever the date's kind.
  static std::int64_t UnixSeconds(const lang::DateTime& date);

 private:
  const PlantsConfigManager& Config() const;
  void LoadPlants();
  void LoadDailyBoosters();
  void ResetSkipRewardedVideoOnNewDay();
  void InitTutorialPlantBag();
  void ListenForClipLoads();
  engine::Task<> LoadClipsAfterLevelUp(PlantLevelArgs args);
  engine::Task<> UnlockPlantAfterClips(std::string plantId);

  engine::Handle<PlantsConfigManager> configManager_;
  engine::Event<PlantLevelArgs> onPlantLevelChanged_;
  engine::Event<std::string> onPlantChanged_;
  engine::Event<std::string> onPlantUnlocked_;
  engine::Event<std::string> onPlantBagChanged_;
  engine::Event<std::string> onPlantBagOpened_;
  engine::Event<> onPlantInteractCompleted_;
  engine::Event<std::string> onPlantDailyBoosterChanged_;
  engine::Event<> onPlantDailyBoosterCompleted_;
  engine::Event<> onPlantDailyBoostersResets_;
  engine::Event<bool> onAssetsLoading_;
  engine::Event<bool> onAllAssetsLoaded_;
  bool isInitialized_ = false;
  bool isPlantVideoAssetsInitialized_ = false;
  int plantVideoAssetsLoading_ = 0;
  std::vector<PlantGraphicAssetAsyncOperationArgs> _plantGraphicAssets;
  std::map<std::string, PlantGraphicAssetLoadingAsyncOperationArgs> _plantGraphicAssetsLoading;
  engine::Subscription levelChangedListening_;
  engine::Subscription offerChangedListening_;
  PlantConfigTable<std::string, Plant> _plants;
  PlantConfigTable<std::string, PlantDailyBooster> _plantDailyBoosters;
  // Stored records the tables no longer know: carried through saves, never used.
  std::vector<std::string> unknownPlants_;
  std::vector<std::string> unknownBoosters_;
  PlantSelectData _plantSelectData;
  PlantDailyBoosterSelectData _plantDailyBoosterSelectData;
  bool _isPlantInteractWaitingCollapsed = false;
};

}  // namespace plant
