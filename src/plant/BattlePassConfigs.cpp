// The battle-pass records' edition picks and debug texts.
#include "plant/BattlePassConfigs.h"

#include "plant/PlantDebugText.h"
#include "plant/PlantEdition.h"

namespace plant {
// Moves a season's dates to the current year, picks reward items by edition and writes each record
// as text for debugging. RebaseSeason overwrites the two default dates in place, and DebugText
// then prints whatever they hold at that moment. A reward's text goes through RewardType and
// OfferRewardType, so it shows the item of the running edition and not both stored ones.
void BattlePassConfig::RebaseSeason(lang::DateTime now) {
  const int year = now.Year();
  StartDateTimeDefault = StartDateTimeDefault.AddYears(year - StartDateTimeDefault.Year());
  FinishDateTimeDefault = FinishDateTimeDefault.AddYears(year - FinishDateTimeDefault.Year());
  // Both dates now lie in the year of `now`, so a finish before the start means the season crosses
  // New Year. Take 1 December to 10 January: on 5 January 2025 the start moves back to 1 December
  // 2024, and on 20 January 2025 the finish moves on to 10 January 2026.
  if (FinishDateTimeDefault < StartDateTimeDefault) {
    // The comparison is strict: at the exact finish moment the season that began last year still
    // counts.
    if (now > FinishDateTimeDefault) {
      FinishDateTimeDefault = FinishDateTimeDefault.AddYears(1);
    } else {
      StartDateTimeDefault = StartDateTimeDefault.AddYears(-1);
    }
  }
}

std::string BattlePassConfig::DebugText() const {
  return PlantDebugText()
      .Add("Id", Id)
      .Add("LocalizationKey", LocalizationKey)
      .Add("LocalizationBadgesKey", LocalizationBadgesKey)
      .Add("IconSpriteKey", IconSpriteKey)
      .Add("RewardFinallySpriteKey", RewardFinallySpriteKey)
      .Add("PopupSpriteKey", PopupSpriteKey)
      .Add("WidgetIconPrefabKey", WidgetIconPrefabKey)
      .Add("RewardIconPrefabKey", RewardIconPrefabKey)
      .Add("StartDateTimeRCParameter", StartDateTimeRCParameter)
      .Add("FinishDateTimeRCParameter", FinishDateTimeRCParameter)
      .Add("StartDateTimeDefault", StartDateTimeDefault)
      .Add("FinishDateTimeDefault", FinishDateTimeDefault)
      .Add("RewardsSettingsKey", RewardsSettingsKey)
      .Text();
}

ResourceItem BattlePassRewardConfig::RewardType() const {
  return PickByEdition(_rewardTypeKvx, _rewardTypeKvxc);
}

ResourceItem BattlePassRewardConfig::OfferRewardType() const {
  return PickByEdition(_offerRewardTypeKvx, _offerRewardTypeKvxc);
}

std::string BattlePassRewardConfig::DebugText() const {
  return PlantDebugText()
      .Add("Id", Id)
      .Add("RequiredLevels", RequiredLevels)
      .Add("RewardType", RewardType())
      .Add("Reward", Reward)
      .Add("OfferRewardType", OfferRewardType())
      .Add("OfferReward", OfferReward)
      .Text();
}

std::string BattlePassColorsConfig::DebugText() const {
  return PlantDebugText()
      .Add("Id", Id)
      .Add("BackgroundColor", BackgroundColor)
      .Add("SliderColor", SliderColor)
      .Add("RewardColor", RewardColor)
      .Add("RewardClaimedColor", RewardClaimedColor)
      .Add("RewardPremiumColor", RewardPremiumColor)
      .Text();
}

std::string BattlePassResourcesConfig::DebugText() const {
  return PlantDebugText()
      .Add("ResourceItem", ResourceItem)
      .Add("RewardResourcePrefab", RewardResourcePrefab)
      .Text();
}

}  // namespace plant
