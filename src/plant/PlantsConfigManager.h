// The plant collection's one scene component: loads the fifteen plant and battle-pass tables once, answers
// every look-up into them, hands out the plant tunables of remote configuration, makes the two random
// choices that need the tables, and drives the plant managers every frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/Task.h"
#include "plant/BattlePassConfigs.h"
#include "plant/PlantConfigTable.h"
#include "plant/PlantConfigs.h"
#include "plant/PlantObjectTemplate.h"
#include "shell/SoundData.h"

namespace plant {

class PlantsConfigManager : public engine::Component {
 public:
  static constexpr std::string_view PLANTS_CONFIG_CSV_FILE_NAME = "Plants/PlantsConfig";
  static constexpr std::string_view PLANT_LEVELS_CONFIG_CSV_FILE_NAME = "Plants/PlantLevelsConfig";
  static constexpr std::string_view PLANT_VIDEOS_CONFIG_CSV_FILE_NAME = "Plants/PlantVideosConfig";
  static constexpr std::string_view PLANT_RARITIES_CONFIG_CSV_FILE_NAME = "Plants/PlantRaritiesConfig";
  static constexpr std::string_view PLANT_INTERACTS_CONFIG_CSV_FILE_NAME = "Plants/PlantInteractsConfig";
  static constexpr std::string_view PLANT_BAGS_CONFIG_CSV_FILE_NAME = "Plants/PlantBagsConfig";
  static constexpr std::string_view PLANT_BAG_RARITIES_CSV_FILE_NAME = "Plants/PlantBagRaritiesConfig";
  static constexpr std::string_view PLANT_DAILY_BOOSTERS_CSV_FILE_NAME = "Plants/PlantDailyBoostersConfig";
  static constexpr std::string_view PLANT_LAYOUTS_CSV_FILE_NAME = "Plants/PlantLayoutsConfig";
  static constexpr std::string_view PLANT_VIDEO_SCALES_CSV_FILE_NAME = "Plants/PlantVideoScalesConfig";
  static constexpr std::string_view PLANT_OFFERS_CSV_FILE_NAME = "Plants/PlantOffersConfig";
  static constexpr std::string_view BATTLE_PASSES_CSV_FILE_NAME = "BattlePasses/BattlePassesConfig";
  static constexpr std::string_view BATTLE_PASS_REWARDS_CSV_FILE_NAME =
      "BattlePasses/BattlePassRewardsConfig";
  static constexpr std::string_view BATTLE_PASS_COLORS_CSV_FILE_NAME = "BattlePasses/BattlePassColorsConfig";
  static constexpr std::string_view BATTLE_PASS_RESOURCES_CSV_FILE_NAME =
      "BattlePasses/BattlePassResourcesConfig";

  // The template the loading screen creates the component from.
  static constexpr std::string_view kTemplateName = "PlantsConfigManager";

  // The live component, or nullptr before it is created.
  static PlantsConfigManager* Instance();
  // Registers the component's template (its curves and sounds are set there).
  static void RegisterTemplate();

  bool IsInitialized() const { return isInitialized_; }

  // Loads the fifteen tables one after the other; ends failed at the first table that cannot load, leaving
  // IsInitialized as it was. A second call on a loaded instance fails at the first row and changes nothing.
  engine::Task<> InitAsync();

  // The asset stored under `assetKey`, or nullptr when it does not load (the asset platform says why).
  // Local assets load within the call. Kinds: engine::Sprite, engine::RenderTexture, PlantObjectTemplate.
  template <class Asset>
  static engine::Task<const Asset*> LoadAssetAsync(std::string_view assetKey);

  const PlantConfigTable<std::string, PlantConfig>& PlantConfigs() const { return _plantConfigs; }
  const PlantConfigTable<std::string, PlantDailyBoosterConfig>& PlantDailyBoosterConfigs() const {
    return _plantDailyBoosterConfigs;
  }
  const PlantConfigTable<std::string, PlantOfferConfig>& PlantOfferConfigs() const {
    return _plantOfferConfigs;
  }
  const PlantConfigTable<std::string, BattlePassConfig>& BattlePassConfigs() const {
    return _battlePassConfigs;
  }
  const PlantConfigTable<std::string, BattlePassRewardConfig>& BattlePassRewardConfigs() const {
    return _battlePassRewardConfigs;
  }

  // Look-ups: a key the table lacks fails hard (std::out_of_range).
  const PlantConfig& GetPlantConfig(const std::string& plantId) const;
  const PlantLevelConfig& GetPlantLevelConfig(const std::string& plantId, int plantLevel) const;
  const PlantVideoConfig& GetPlantVideoConfig(const std::string& plantId, int plantLevel,
                                              PlantGraphicType plantGraphicType) const;
  const PlantRarityConfig& GetPlantRarityConfig(PlantRarityType plantRarityType) const;
  const PlantInteractConfig& GetPlantInteractConfig(PlantInteractType plantInteractType) const;
  const PlantBagConfig& GetPlantBagConfig(const std::string& plantBagId) const;
  const PlantBagRarityConfig& GetPlantBagRarityConfig(const std::string& plantBagId,
                                                      PlantRarityType plantRarityType) const;
  const PlantDailyBoosterConfig& GetPlantDailyBoosterConfig(const std::string& plantDailyBoosterId) const;
  const PlantLayoutConfig& GetPlantLayoutConfig(const std::string& viewName,
                                                PlantInteractType plantInteractType, int plantLevel) const;
  const PlantVideoScaleConfig& GetPlantVideoScaleConfig(const std::string& plantId, int plantLevel,
                                                        const std::string& viewName) const;
  const PlantOfferConfig& GetPlantOfferConfig(const std::string& plantOfferId) const;
  const BattlePassConfig& GetBattlePassConfig(const std::string& battlePassId) const;
  const BattlePassRewardConfig& GetBattlePassRewardConfig(const std::string& battlePassRewardId) const;
  const BattlePassRewardConfig& GetBattlePassRewardConfig(const std::string& battlePassId,
                                                          int battlePassLevel) const;
  const BattlePassColorsConfig& GetBattlePassColorsConfig(const std::string& battlePassId) const;
  const BattlePassResourcesConfig& GetBattlePassResourcesConfig(ResourceItem resourceItem) const;

  // Every plant, Common first; equal rarities keep table order.
  std::vector<const PlantConfig*> GetAllPlantConfigsSortedByRarity() const;
  // The eight clips of a plant level, in graphic-type order; all must exist.
  std::vector<const PlantVideoConfig*> GetPlantVideoConfigsByLevel(const std::string& plantId,
                                                                   int plantLevel) const;
  // The bag's plants in the order fixed by its id: the same on every device and run.
  std::vector<std::string> GetAllPlantIdsFromBagShuffled(const std::string& plantBagId) const;
  // The bag's rarity rows of the rarities its plants have, Common first.
  std::vector<const PlantBagRarityConfig*> GetPlantBagRarityConfigsById(const std::string& plantBagId) const;
  // Every reward row whose id contains the pass id, in table order.
  std::vector<const BattlePassRewardConfig*> GetBattlePassRewardConfigsByBattlePassId(
      const std::string& battlePassId) const;
  // A bag drawn with the engine's shared random; the tutorial bag only when asked. std::logic_error when
  // no bag is left to draw from.
  const PlantBagConfig& GetPlantBagConfigRandom(bool includeTutorial) const;
  // An offer among `offerIds` (every offer when none), drawn with the engine's shared random; none, with an
  // error line, when there is no offer to draw.
  const PlantOfferConfig* GetPlantOfferConfigRandom(const std::vector<std::string>& offerIds = {}) const;

  const engine::AnimationCurve& GetVideoAccelerationCurve() const { return _videoAccelerationCurve; }
  const engine::AnimationCurve& GetVideoSlowdownCurve() const { return _videoSlowdownCurve; }
  const SoundData& GetWateringSoundData() const { return _wateringSoundData; }
  const SoundData& GetMusicSoundData() const { return _musicSoundData; }

  // Remote tunables, read afresh on every call; a value out of range gives the default (one warning per key
  // and run).
  int GetOxygenForLevelComplete() const;
  int GetPlantInteractModifyViewEnableLevel() const;
  std::int64_t GetSecondsSkipPlantInteractForRewardedVideo() const;
  std::int64_t GetSecondsBeforePlantBagChanges() const;
  std::int64_t GetSecondsBeforePlantOfferChanges() const;
  std::int64_t GetSecondsBeforePlantOfferAutoShow() const;
  int GetPlantMinExperienceInBag() const;
  int GetPlantMaxExperienceInBag() const;
  int GetPlantLevelMax() const;
  int GetPlantsMaxNumberInBag() const;
  std::int32_t GetSecondsBeforeDailyBoosterComplete(const std::string& dailyBoosterId) const;
  // The remote default plant and tutorial bag, when the tables know them; the authored ones otherwise.
  std::string GetDefaultPlantId() const;
  std::string GetPlantTutorialBagId() const;

  void SetVideoCurves(engine::AnimationCurve acceleration, engine::AnimationCurve slowdown);
  void SetSoundData(SoundData watering, SoundData music);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Task<> InitPlantConfigsAsync();
  void InitPlantLevelConfigs();
  void InitPlantVideoConfigs();
  void InitPlantRarityConfigs();
  void InitPlantInteractConfigs();
  engine::Task<> InitPlantBagConfigsAsync();
  void InitPlantBagRarityConfigs();
  engine::Task<> InitPlantDailyBoosterConfigsAsync();
  void InitPlantLayoutConfigs();
  void InitPlantVideoScaleConfigs();
  engine::Task<> InitPlantOfferConfigs();
  void InitBattlePassConfigs();
  void InitBattlePassRewardConfigs();
  void InitBattlePassColorsConfigs();
  engine::Task<> InitBattlePassResourcesConfigs();

  bool isInitialized_ = false;
  PlantConfigTable<std::string, PlantConfig> _plantConfigs;
  PlantConfigTable<std::string, PlantLevelConfig> _plantLevelConfigs;
  PlantConfigTable<std::string, PlantVideoConfig> _plantVideoConfigs;
  PlantConfigTable<PlantRarityType, PlantRarityConfig> _plantRarityConfigs;
  PlantConfigTable<PlantInteractType, PlantInteractConfig> _plantInteractConfigs;
  PlantConfigTable<std::string, PlantBagConfig> _plantBagConfigs;
  PlantConfigTable<std::string, PlantBagRarityConfig> _plantBagRarityConfigs;
  PlantConfigTable<std::string, PlantDailyBoosterConfig> _plantDailyBoosterConfigs;
  PlantConfigTable<std::string, PlantLayoutConfig> _plantLayoutConfigs;
  PlantConfigTable<std::string, PlantVideoScaleConfig> _plantVideoScaleConfigs;
  PlantConfigTable<std::string, PlantOfferConfig> _plantOfferConfigs;
  PlantConfigTable<std::string, BattlePassConfig> _battlePassConfigs;
  PlantConfigTable<std::string, BattlePassRewardConfig> _battlePassRewardConfigs;
  PlantConfigTable<std::string, BattlePassColorsConfig> _battlePassColorsConfigs;
  PlantConfigTable<ResourceItem, BattlePassResourcesConfig> _battlePassResourcesConfigs;
  engine::AnimationCurve _videoAccelerationCurve;
  engine::AnimationCurve _videoSlowdownCurve;
  // The sound entries of the two interaction sounds.
  SoundData _wateringSoundData;
  SoundData _musicSoundData;
};

template <>
engine::Task<const engine::Sprite*> PlantsConfigManager::LoadAssetAsync<engine::Sprite>(
    std::string_view assetKey);
template <>
engine::Task<const engine::RenderTexture*> PlantsConfigManager::LoadAssetAsync<engine::RenderTexture>(
    std::string_view assetKey);
template <>
engine::Task<const PlantObjectTemplate*> PlantsConfigManager::LoadAssetAsync<PlantObjectTemplate>(
    std::string_view assetKey);

}  // namespace plant
