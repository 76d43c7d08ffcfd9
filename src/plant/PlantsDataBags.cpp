// Bags of the plant state: the bag on sale and its rotation, the oxygen purchase, and the weighted draws of a
// rarity and a plant from one stored seed, so the next draw's plant is known before the bag is opened.
#include <set>

#include "Analytics/AnalyticsEvents.h"
#include "core/Console.h"
#include "core/Syncer.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "lang/Random.h"
#include "plant/PlantRecordText.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"
#include "plant/PlantsOfferManager.h"
#include "shell/DataManager.h"

namespace plant {
namespace {

// The bag id, its change time, the seed and its counter are all written here under their keys, so
// the methods below pass state to one another through the settings instead of through members.
engine::Settings& Store() {
  return engine::Settings::Current();
}

// The first bounded draw of a generator seeded with `seed`: both draws of a bag use it, scaled to their
// range.
int SeededDraw(std::int32_t seed, int total) {
  // A fresh generator on each call makes the result depend on seed and total alone, so a
  // prediction and the later opening agree as long as the stored seed is unchanged.
  lang::Random random(seed);
  return random.Next(1, total + 1);
}

// A drawn plant is no longer for sale: the offer on display that sells it is hidden at once.
void HideOfferOfPlant(const std::string& plantId) {
  PlantsOfferManager& offers = PlantsOfferManager::Instance();
  if (!offers.IsInitialized() || offers.ConfigManager() == nullptr) {
    return;
  }
  const std::string offerId = offers.GetCurrentPlantOfferId();
  // The empty check has to come first, because looking up an id the offer table lacks throws
  // std::out_of_range.
  if (!offerId.empty() && offers.ConfigManager()->GetPlantOfferConfig(offerId).PlantId() == plantId) {
    offers.InvokeOffersVisibilityChanged(false);
  }
}

}  // namespace

std::int64_t PlantsDataManager::GetSecondsAfterPlantBagChanges() const {
  const lang::DateTime changed = PlantRecordText::ReadDateTime(Store().GetString(PLANT_BAG_CHANGE_DATE_TIME));
  return UnixSeconds(Syncer::ServerNow()) - UnixSeconds(changed);
}

std::int64_t PlantsDataManager::GetSecondsLeftBeforePlantBagChanges() const {
  // Turns negative once the period is over: with a period of 3600 seconds and 4000 elapsed the
  // result is -400.
  return Config().GetSecondsBeforePlantBagChanges() - GetSecondsAfterPlantBagChanges();
}

bool PlantsDataManager::IsPlantBagBeforeChangeTimeLeft() const {
  // True once the period has run out, with the exact last second counting as run out; false while
  // time is still left.
  return GetSecondsAfterPlantBagChanges() >= Config().GetSecondsBeforePlantBagChanges();
}

void PlantsDataManager::InitPlantBag() {
  // The tutorial bag is left out of this draw. If no bag remains, the draw throws before anything
  // is stored, so the previous bag and its time stay in place.
  const std::string bagId = Config().GetPlantBagConfigRandom(false).Id();
  Store().SetString(CURRENT_PLANT_BAG_ID, bagId);
  Store().SetString(PLANT_BAG_CHANGE_DATE_TIME, PlantRecordText::WriteDateTime(Syncer::ServerNow()));
  // Runs after the new id is stored, because the prediction works on the current bag. Listeners
  // are told last, when the new seed is already in place.
  LoadPlantVideoClipAssetsPredictByBagSeedIfNeedAsync();
  onPlantBagChanged_.Invoke(bagId);
}

void PlantsDataManager::InitTutorialPlantBag() {
  if (IsTutorialPlantBagBought()) {
    return;
  }
  // Unlike the regular rotation, this writes no change time and raises no event, but it does renew
  // the seed.
  Store().SetString(CURRENT_PLANT_BAG_ID, Config().GetPlantTutorialBagId());
  LoadPlantVideoClipAssetsPredictByBagSeedIfNeedAsync();
}

bool PlantsDataManager::IsPlantBagPlantsUnlockedAll(const std::string& plantBagId) {
  for (const std::string& id : Config().GetPlantBagConfig(plantBagId).PlantIds()) {
    if (!GetPlant(id).IsUnlocked) {
      return false;
    }
  }
  // A bag without plants also counts as fully unlocked.
  return true;
}

void PlantsDataManager::ProcessPaymentForOpenPlantBag(const std::string& plantBagId) {
  const PlantBagConfig& bag = Config().GetPlantBagConfig(plantBagId);
  // The shiny price applies as soon as no plant of the bag is locked, so this must be worked out
  // before the opening unlocks anything.
  const int price = IsPlantBagPlantsUnlockedAll(plantBagId) ? bag.ShinyPrice() : bag.Price();
  DataManager::ChangeQuantity(ResourceItem::Oxygen, -price, "", false);
  Store().SetString(PLANT_BAG_BUY_GUID, std::to_string(Syncer::ServerNow().Ticks()));
  // The first purchase sets the flag whichever bag was passed in.
  if (!IsTutorialPlantBagBought()) {
    Store().SetInt(TUTORIAL_PLANT_BAG_BOUGHT, 1);
  }
}

void PlantsDataManager::GeneratePlantBagRandomSeed() {
  // Two 16-bit halves from the engine's generator: any uniform 32-bit source will do.
  const auto high = static_cast<std::uint32_t>(engine::Random::Range(0, 1 << 16));
  const auto low = static_cast<std::uint32_t>(engine::Random::Range(0, 1 << 16));
  const std::int32_t index = Store().GetInt(PLANT_BAG_RANDOM_SEED_GENERATE_INDEX);
  // The sum is unsigned so that it wraps instead of overflowing. With high 1, low 2 and index 3
  // the seed is 65536 + 2 + 3 = 65541.
  const std::uint32_t seed = ((high << 16) | low) + static_cast<std::uint32_t>(index);
  Store().SetInt(PLANT_BAG_RANDOM_SEED, static_cast<std::int32_t>(seed));
  Store().SetInt(PLANT_BAG_RANDOM_SEED_GENERATE_INDEX,
                 static_cast<std::int32_t>(static_cast<std::uint32_t>(index) + 1));
}

// Reads the stored seed without using it up, so repeated calls give the same rarity until a new
// seed is generated.
PlantRarityType PlantsDataManager::GetRandomPlantRarityFromBag(const std::string& plantBagId) {
  const std::vector<const PlantBagRarityConfig*> rarities = Config().GetPlantBagRarityConfigsById(plantBagId);
  int total = 0;
  for (const PlantBagRarityConfig* rarity : rarities) {
    total += rarity->Weight();
  }
  const int r = SeededDraw(Store().GetInt(PLANT_BAG_RANDOM_SEED), total);
  int running = 0;
  for (const PlantBagRarityConfig* rarity : rarities) {
    running += rarity->Weight();
    // Walks the running sum of weights. With weights 70, 25 and 5 and r = 80, the sums are 70,
    // then 95, so the second row wins. As r starts at 1, a row of weight 0 is not picked.
    if (running >= r) {
      return rarity->PlantRarityType();
    }
  }
  return PlantRarityType::Common;
}

const PlantConfig* PlantsDataManager::TryGetRandomPlantConfigFromRarity(const std::string& plantBagId,
                                                                        PlantRarityType rarity) {
  std::vector<const PlantConfig*> candidates;
  std::set<std::string> seen;
  for (const std::string& id : Config().GetPlantBagConfig(plantBagId).PlantIds()) {
    const PlantConfig& config = Config().GetPlantConfig(id);
    // A plant listed twice in the bag enters once, so its weight is not doubled.
    if (config.RarityType() == rarity && seen.insert(id).second) {
      candidates.push_back(&config);
    }
  }
  const std::string what = "Can not get random plant config for specified bag id '" + plantBagId +
                           "' and rarity type '" + std::string(EnumMemberName(rarity));
  const PlantConfig* chosen = nullptr;
  // A lone candidate wins without a draw, whatever its weight. With no candidates the other branch
  // leaves the choice null, which is logged as an error below.
  if (candidates.size() == 1) {
    chosen = candidates.front();
  } else {
    int total = 0;
    for (const PlantConfig* candidate : candidates) {
      total += candidate->Weight();
    }
    const int r = SeededDraw(Store().GetInt(PLANT_BAG_RANDOM_SEED), total);
    int running = 0;
    for (const PlantConfig* candidate : candidates) {
      running += candidate->Weight();
      if (running >= r) {
        chosen = candidate;
        break;
      }
    }
  }
  if (chosen == nullptr) {
    Debugging::Console::LogError(what + "'");
    return nullptr;
  }
  // A plant at maximum experience ends the draw with nullptr; no other candidate is tried, so
  // callers must handle null.
  if (IsPlantHasMaxExperience(chosen->Id())) {
    Debugging::Console::LogWarning(what + "because plant has max level");
    return nullptr;
  }
  return chosen;
}

int PlantsDataManager::GetRandomPlantRewardExperience() {
  const int min = Config().GetPlantMinExperienceInBag();
  // While any plant is still locked the reward is fixed at the minimum. Afterwards it is random,
  // and the + 1 makes the configured maximum reachable.
  if (!IsPlantsUnlockedAll()) {
    return min;
  }
  return engine::Random::Range(min, Config().GetPlantMaxExperienceInBag() + 1);
}

bool PlantsDataManager::IsPlantsUnlockedAll() {
  for (const auto& [id, plant] : _plants) {
    if (!plant.IsUnlocked) {
      return false;
    }
  }
  return true;
}

PlantRewardArgs PlantsDataManager::ProcessRandomPlantRewardsByOpenedPlantBag(const std::string& plantBagId) {
  // Both draws must finish before the seed is renewed further down; otherwise the plant given
  // would differ from the one predicted.
  const PlantRarityType rarity = GetRandomPlantRarityFromBag(plantBagId);
  const PlantConfig* config = TryGetRandomPlantConfigFromRarity(plantBagId, rarity);
  const std::string onSale = GetCurrentPlantBagId();
  // This depends on the bag on sale, not on the bag passed in: while the tutorial bag is on sale,
  // the seed is kept.
  const bool renewSeed = onSale != Config().GetPlantTutorialBagId();
  if (config == nullptr) {
    Debugging::Console::LogError("Can not get plant reward args for specified bag id '" + plantBagId +
                                 "' and rarity type '" + std::string(EnumMemberName(rarity)) + "'");
    // A new seed, or a full plant would fail every later draw from this bag.
    if (renewSeed) {
      LoadPlantVideoClipAssetsPredictByBagSeedIfNeedAsync();
    }
    return PlantRewardArgs{};
  }
  const int experience = GetRandomPlantRewardExperience();
  Plant& plant = GetPlant(config->Id());
  // Noted before UnlockPlant runs, since the result must report the state the plant had when
  // drawn. A newly unlocked plant does not go through ProcessAddingPlantExperience, yet the drawn
  // amount is still returned.
  const bool unlocked = !plant.IsUnlocked;
  if (unlocked) {
    UnlockPlant(plant.Id);
    HideOfferOfPlant(plant.Id);
    AnalyticsEvents::SendPlantUnlockAnalytics(onSale, plant.Id);
  } else {
    ProcessAddingPlantExperience(plant.Id, experience);
  }
  // Comes after the unlock or experience change, so that the next prediction sees the plant's new
  // level and whether it is full.
  if (renewSeed) {
    LoadPlantVideoClipAssetsPredictByBagSeedIfNeedAsync();
  }
  onPlantBagOpened_.Invoke(onSale);
  return PlantRewardArgs{plant.Id, experience, unlocked};
}

std::vector<PlantRewardArgs> PlantsDataManager::ProcessSeveralRandomPlantRewardsByOpenedPlantBag(
    const std::string& plantBagId, int iterations) {
  std::vector<PlantRewardArgs> rewards;
  for (int i = 0; i < iterations; ++i) {
    // A failed draw adds an empty entry, so the result has one element per iteration. Each
    // successful round raises the opened event itself, and one more follows after the loop.
    rewards.push_back(ProcessRandomPlantRewardsByOpenedPlantBag(plantBagId));
  }
  onPlantBagOpened_.Invoke(plantBagId);
  return rewards;
}

std::string PlantsDataManager::GetPredictPlantIdByPlantBagRandomSeed() {
  const std::string bagId = GetCurrentPlantBagId();
  const PlantConfig* config = TryGetRandomPlantConfigFromRarity(bagId, GetRandomPlantRarityFromBag(bagId));
  // Runs the same two draws as an opening, on the same seed. An empty string means no plant can be
  // given, for instance because the drawn one is full.
  return config != nullptr ? config->Id() : std::string();
}

void PlantsDataManager::LoadPlantVideoClipAssetsPredictByBagSeedIfNeedAsync() {
  // The seed is replaced on every call, even when no clip needs loading, so calling this between a
  // prediction and the opening changes the plant that will be drawn.
  GeneratePlantBagRandomSeed();
  const std::string predicted = GetPredictPlantIdByPlantBagRandomSeed();
  if (predicted.empty()) {
    return;
  }
  const Plant& plant = GetPlant(predicted);
  if (!IsPlantVideoClipAssetsLoaded(plant.Id, plant.Level)) {
    LoadPlantVideoClipAssetsAsync(plant);
  }
}

float PlantsDataManager::GetPlantBagRewardProbabilityPercent(const std::string& plantBagId,
                                                             PlantRarityType plantRarityType) {
  int total = 0;
  // Sums the same rows as the rarity draw, so the percentage matches its odds: weight 25 of a
  // total of 100 gives 25. The casts to float keep the division from truncating to 0.
  for (const PlantBagRarityConfig* rarity : Config().GetPlantBagRarityConfigsById(plantBagId)) {
    total += rarity->Weight();
  }
  const int weight = Config().GetPlantBagRarityConfig(plantBagId, plantRarityType).Weight();
  return static_cast<float>(weight) / static_cast<float>(total) * 100.0F;
}

}  // namespace plant
