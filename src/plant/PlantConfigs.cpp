// The plant records' edition picks and debug texts.
#include "plant/PlantConfigs.h"

#include "plant/PlantDebugText.h"
#include "plant/PlantEdition.h"

namespace plant {
// Resolves the values a record stores per edition and renders records as text for debugging. The
// edition getters hand both stored values to PickByEdition, so callers need not know which edition
// is running. Each DebugText chains named fields onto a temporary PlantDebugText and ends with
// Text, which yields the string. The methods are const, so producing the text leaves the record as
// it was.
ResourceItem PlantConfig::InteractResourceItemRewardType() const {
  return PickByEdition(interactResourceRewardTypeKvx, interactResourceRewardTypeKvxc);
}

// The labels are literals typed by hand, so the compiler won't notice a renamed or added field
// that is missing here. Both edition values are listed instead of the picked one, which shows the
// full row whatever edition runs.
std::string PlantConfig::DebugText() const {
  return PlantDebugText()
      .Add("id", id)
      .Add("localizationKey", localizationKey)
      .Add("rarityType", rarityType)
      .Add("cardLockedSprite", cardLockedSprite)
      .Add("cardRenderTexture", cardRenderTexture)
      .Add("rewardRenderTexture", rewardRenderTexture)
      .Add("weight", weight)
      .Add("interactMinutes", interactMinutes)
      .Add("interactMinutePrice", interactMinutePrice)
      .Add("interactExperienceReward", interactExperienceReward)
      .Add("interactResourceRewardTypeKvx", interactResourceRewardTypeKvx)
      .Add("interactResourceRewardTypeKvxc", interactResourceRewardTypeKvxc)
      .Text();
}

// Uses the same argument order, Kvx then Kvxc, as PlantConfig::InteractResourceItemRewardType. The
// order has to match in both, or the resource of one edition would be paired with the amount of
// the other. With 5 and 8 stored the result is one of the two, not their sum.
std::int32_t PlantLevelConfig::ResourceItemReward() const {
  return PickByEdition(resourceRewardKvx, resourceRewardKvxc);
}

std::string PlantLevelConfig::DebugText() const {
  return PlantDebugText()
      .Add("id", id)
      .Add("requiredExperience", requiredExperience)
      .Add("oxygenReward", oxygenReward)
      .Add("resourceRewardKvx", resourceRewardKvx)
      .Add("resourceRewardKvxc", resourceRewardKvxc)
      .Text();
}

// Labels are capitalised here because they follow this record's field names. PlantGraphicType in
// the Add call means the field, which hides the enum of the same name inside the struct.
std::string PlantVideoConfig::DebugText() const {
  return PlantDebugText()
      .Add("Id", Id)
      .Add("PlantGraphicType", PlantGraphicType)
      .Add("AssetKey", AssetKey)
      .Text();
}

std::string PlantRarityConfig::DebugText() const {
  return PlantDebugText()
      .Add("rarityType", rarityType)
      .Add("localizationKey", localizationKey)
      .Add("mainColor", mainColor)
      .Add("bagCardLockedColor", bagCardLockedColor)
      .Add("rewardColor", rewardColor)
      .Text();
}

std::string PlantInteractConfig::DebugText() const {
  return PlantDebugText().Add("interactType", interactType).Add("localizationKey", localizationKey).Text();
}

// Plain and shiny values get separate labels, so a mix-up between the two sets shows in the text.
std::string PlantBagConfig::DebugText() const {
  return PlantDebugText()
      .Add("id", id)
      .Add("localizationPopupKey", localizationPopupKey)
      .Add("localizationCollectionKey", localizationCollectionKey)
      .Add("price", price)
      .Add("priceType", priceType)
      .Add("shinyPrice", shinyPrice)
      .Add("shinyPriceType", shinyPriceType)
      .Add("sprite", sprite)
      .Add("shinySprite", shinySprite)
      .Add("cardSprite", cardSprite)
      .Add("widgetSprite", widgetSprite)
      .Add("shinyWidgetSprite", shinyWidgetSprite)
      .Add("animationClosedSprite", animationClosedSprite)
      .Add("animationOpenedSprite", animationOpenedSprite)
      .Add("shinyAnimationClosedSprite", shinyAnimationClosedSprite)
      .Add("shinyAnimationOpenedSprite", shinyAnimationOpenedSprite)
      .Add("plantIds", plantIds)
      .Text();
}

std::string PlantBagRarityConfig::DebugText() const {
  return PlantDebugText().Add("id", id).Add("plantRarityType", plantRarityType).Add("weight", weight).Text();
}

std::string PlantDailyBoosterConfig::DebugText() const {
  return PlantDebugText()
      .Add("id", id)
      .Add("sprite", sprite)
      .Add("spriteLocked", spriteLocked)
      .Add("spriteTimer", spriteTimer)
      .Add("spriteMenu", spriteMenu)
      .Add("timeInMinutes", timeInMinutes)
      .Add("bonusOxygen", bonusOxygen)
      .Add("isUnlocked", isUnlocked)
      .Text();
}

std::string PlantLayoutConfig::DebugText() const {
  return PlantDebugText().Add("id", id).Add("anchorsMin", anchorsMin).Add("anchorsMax", anchorsMax).Text();
}

std::string PlantVideoScaleConfig::DebugText() const {
  return PlantDebugText()
      .Add("Id", Id)
      .Add("Position", Position)
      .Add("Pivot", Pivot)
      .Add("Scale", Scale)
      .Text();
}

std::string PlantOfferConfig::DebugText() const {
  return PlantDebugText()
      .Add("id", id)
      .Add("plantId", plantId)
      .Add("localizationKey", localizationKey)
      .Add("popupSprite", popupSprite)
      .Add("popupHelpSprite", popupHelpSprite)
      .Add("cardSprite", cardSprite)
      .Text();
}

}  // namespace plant
