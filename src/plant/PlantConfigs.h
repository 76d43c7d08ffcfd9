// The plant configuration records, one per table row: filled once by the loaders, read-only afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "plant/PlantTableCell.h"
#include "plant/PlantTypes.h"

namespace plant {

// Plain records of plant settings: public fields for whoever fills them, and const getters on most
// records for whoever reads them. Sprites and textures are raw pointers that start null and are
// not freed by the record, so a copied record shares them and the assets must outlive both. Plants
// are named by string id in bags and offers, which leaves the lookup to the reader. Where editions
// differ, a record keeps both values and a method picks one.
struct PlantConfig {
  std::string id;
  std::string localizationKey;
  // The default is a real rarity, so a record whose rarity was not filled can't be told from a
  // Common one.
  PlantRarityType rarityType = PlantRarityType::Common;
  // Null until filled; a reader has to check before dereferencing.
  const engine::Sprite* cardLockedSprite = nullptr;
  const engine::RenderTexture* cardRenderTexture = nullptr;
  const engine::RenderTexture* rewardRenderTexture = nullptr;
  std::int32_t weight = 0;
  // Being 64-bit, it makes a product with the 32-bit minute price 64-bit too: 100000 minutes at
  // 30000 gives 3000000000, which would not fit in 32 bits.
  std::int64_t interactMinutes = 0;
  std::int32_t interactMinutePrice = 0;
  std::int32_t interactExperienceReward = 0;
  // One value per edition. Read them through InteractResourceItemRewardType, since using a field
  // directly ties the caller to one edition.
  ResourceItem interactResourceRewardTypeKvx = ResourceItem::None;
  ResourceItem interactResourceRewardTypeKvxc = ResourceItem::None;

  // Returns a reference into the record, not a copy. For a record held in a PlantConfigTable, a
  // later Add may move the entries and Clear destroys them, so don't keep the reference across
  // either.
  const std::string& Id() const { return id; }
  const std::string& LocalizationKey() const { return localizationKey; }
  PlantRarityType RarityType() const { return rarityType; }
  const engine::Sprite* CardLockedSprite() const { return cardLockedSprite; }
  const engine::RenderTexture* CardRenderTexture() const { return cardRenderTexture; }
  const engine::RenderTexture* RewardRenderTexture() const { return rewardRenderTexture; }
  std::int32_t Weight() const { return weight; }
  std::int64_t InteractMinutes() const { return interactMinutes; }
  std::int32_t InteractMinutePrice() const { return interactMinutePrice; }
  std::int32_t InteractExperienceReward() const { return interactExperienceReward; }
  // The resource of an interaction reward in the running edition; None for none.
  ResourceItem InteractResourceItemRewardType() const;
  std::string DebugText() const;
};

// Holds only amounts for the resource reward; which resource is paid is stored on PlantConfig, so
// a full reward needs both records.
struct PlantLevelConfig {
  std::string id;
  std::int32_t requiredExperience = 0;
  std::int32_t oxygenReward = 0;
  // Amounts per edition, picked by ResourceItemReward; an unfilled one counts as zero.
  std::int32_t resourceRewardKvx = 0;
  std::int32_t resourceRewardKvxc = 0;

  const std::string& Id() const { return id; }
  std::int32_t RequiredExperience() const { return requiredExperience; }
  std::int32_t OxygenReward() const { return oxygenReward; }
  // The amount of the plant's reward resource at this level in the running edition.
  std::int32_t ResourceItemReward() const;
  std::string DebugText() const;
};

// Has no getters, so readers use the fields directly.
struct PlantVideoConfig {
  std::string Id;
  // The field has the same name as its enum, so the type needs the plant:: prefix; inside the
  // struct the bare name means the field.
  plant::PlantGraphicType PlantGraphicType = plant::PlantGraphicType::Idle;
  std::string AssetKey;

  std::string DebugText() const;
};

// Carries no string id: the rarity itself tells the rows apart.
struct PlantRarityConfig {
  PlantRarityType rarityType = PlantRarityType::Common;
  std::string localizationKey;
  engine::Color mainColor;
  engine::Color bagCardLockedColor;
  engine::Color rewardColor;

  PlantRarityType RarityType() const { return rarityType; }
  const std::string& LocalizationKey() const { return localizationKey; }
  engine::Color MainColor() const { return mainColor; }
  engine::Color BagCardLockedColor() const { return bagCardLockedColor; }
  // The getter's name differs from its field: it returns rewardColor.
  engine::Color RewardCardColor() const { return rewardColor; }
  std::string DebugText() const;
};

// As with rarity, the default type is a real member, so it does not signal an unfilled row.
struct PlantInteractConfig {
  PlantInteractType interactType = PlantInteractType::Sunbathing;
  std::string localizationKey;

  PlantInteractType InteractType() const { return interactType; }
  const std::string& LocalizationKey() const { return localizationKey; }
  std::string DebugText() const;
};

// Each price goes with its own currency field, and the shiny pair is independent of the plain one.
// Read an amount together with its matching type, because the two may be in different resources.
struct PlantBagConfig {
  std::string id;
  std::string localizationPopupKey;
  std::string localizationCollectionKey;
  std::int32_t price = 0;
  ResourceItem priceType = ResourceItem::Coin;
  std::int32_t shinyPrice = 0;
  ResourceItem shinyPriceType = ResourceItem::Coin;
  const engine::Sprite* sprite = nullptr;
  const engine::Sprite* shinySprite = nullptr;
  // The card picture has no shiny counterpart, unlike the bag, widget and animation sprites.
  const engine::Sprite* cardSprite = nullptr;
  const engine::Sprite* widgetSprite = nullptr;
  const engine::Sprite* shinyWidgetSprite = nullptr;
  const engine::Sprite* animationClosedSprite = nullptr;
  const engine::Sprite* animationOpenedSprite = nullptr;
  const engine::Sprite* shinyAnimationClosedSprite = nullptr;
  const engine::Sprite* shinyAnimationOpenedSprite = nullptr;
  // A vector, so the order of the ids is kept and a repeated id is not filtered out.
  std::vector<std::string> plantIds;

  const std::string& Id() const { return id; }
  const std::string& LocalizationPopupKey() const { return localizationPopupKey; }
  const std::string& LocalizationCollectionKey() const { return localizationCollectionKey; }
  std::int32_t Price() const { return price; }
  ResourceItem PriceType() const { return priceType; }
  std::int32_t ShinyPrice() const { return shinyPrice; }
  ResourceItem ShinyPriceType() const { return shinyPriceType; }
  // This getter shares its name with the engine type, so inside the struct the type has to be
  // written engine::Sprite.
  const engine::Sprite* Sprite() const { return sprite; }
  const engine::Sprite* ShinySprite() const { return shinySprite; }
  const engine::Sprite* CardSprite() const { return cardSprite; }
  const engine::Sprite* WidgetSprite() const { return widgetSprite; }
  const engine::Sprite* ShinyWidgetSprite() const { return shinyWidgetSprite; }
  const engine::Sprite* AnimationClosedSprite() const { return animationClosedSprite; }
  const engine::Sprite* AnimationOpenedSprite() const { return animationOpenedSprite; }
  const engine::Sprite* ShinyAnimationClosedSprite() const { return shinyAnimationClosedSprite; }
  const engine::Sprite* ShinyAnimationOpenedSprite() const { return shinyAnimationOpenedSprite; }
  // Gives the list by reference without copying; the lifetime rule of the string getters applies
  // here too.
  const std::vector<std::string>& PlantIds() const { return plantIds; }
  std::string DebugText() const;
};

struct PlantBagRarityConfig {
  std::string id;
  // Both the type and the getter below are called PlantRarityType, which is why the type is
  // qualified with plant:: in each place.
  plant::PlantRarityType plantRarityType = plant::PlantRarityType::Common;
  std::int32_t weight = 0;

  const std::string& Id() const { return id; }
  plant::PlantRarityType PlantRarityType() const { return plantRarityType; }
  std::int32_t Weight() const { return weight; }
  std::string DebugText() const;
};

// Static settings of a booster. Its progress lives in PlantDailyBooster, so isUnlocked here is a
// separate flag from the stored IsUnlocked.
struct PlantDailyBoosterConfig {
  std::string id;
  const engine::Sprite* sprite = nullptr;
  const engine::Sprite* spriteLocked = nullptr;
  // The booster popup accepts null here and passes an empty sprite name instead.
  const engine::Sprite* spriteTimer = nullptr;
  const engine::Sprite* spriteMenu = nullptr;
  std::int32_t timeInMinutes = 0;
  // Shown in the popup with a leading plus: 25 appears as "+25".
  std::int32_t bonusOxygen = 0;
  bool isUnlocked = false;

  const std::string& Id() const { return id; }
  const engine::Sprite* Sprite() const { return sprite; }
  const engine::Sprite* SpriteLocked() const { return spriteLocked; }
  const engine::Sprite* SpriteTimer() const { return spriteTimer; }
  const engine::Sprite* SpriteMenu() const { return spriteMenu; }
  std::int32_t TimeInMinutes() const { return timeInMinutes; }
  std::int32_t BonusOxygen() const { return bonusOxygen; }
  bool IsUnlocked() const { return isUnlocked; }
  std::string DebugText() const;
};

// The two corners belong together; changing one alone resizes or shifts the area between them.
struct PlantLayoutConfig {
  std::string id;
  PlantTableVector anchorsMin;
  PlantTableVector anchorsMax;

  const std::string& Id() const { return id; }
  PlantTableVector AnchorsMin() const { return anchorsMin; }
  PlantTableVector AnchorsMax() const { return anchorsMax; }
  std::string DebugText() const;
};

struct PlantVideoScaleConfig {
  std::string Id;
  PlantTableVector Position;
  PlantTableVector Pivot;
  PlantTableVector Scale;

  std::string DebugText() const;
};

// The offer's own id and the id of its plant are separate fields; use PlantId when looking for the
// plant.
struct PlantOfferConfig {
  std::string id;
  std::string plantId;
  std::string localizationKey;
  const engine::Sprite* popupSprite = nullptr;
  const engine::Sprite* popupHelpSprite = nullptr;
  const engine::Sprite* cardSprite = nullptr;

  const std::string& Id() const { return id; }
  const std::string& PlantId() const { return plantId; }
  const std::string& LocalizationKey() const { return localizationKey; }
  const engine::Sprite* PopupSprite() const { return popupSprite; }
  const engine::Sprite* PopupHelpSprite() const { return popupHelpSprite; }
  const engine::Sprite* CardSprite() const { return cardSprite; }
  std::string DebugText() const;
};

}  // namespace plant
