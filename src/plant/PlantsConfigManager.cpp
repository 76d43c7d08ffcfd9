// The configuration component: its creation, the load order, the look-ups, the choices and the tunables.
#include "plant/PlantsConfigManager.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "core/Console.h"
#include "core/RCManager.h"
#include "core/RCManagerKeys.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Process.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "lang/NumberText.h"
#include "lang/Random.h"
#include "lang/StringHash.h"
#include "plant/PlantsDataManager.h"
#include "plant/PlantsOfferManager.h"
#include "plant/PlantsSoundManager.h"
#include "plant/PlantsVideoManager.h"

namespace plant {
namespace {

// The remote-configuration defaults of the plant tunables.
constexpr std::int64_t kDefaultMinutesSkipForRewardedVideo = 30;
// 2880 minutes are 48 hours.
constexpr std::int64_t kDefaultMinutesBeforeBagChanges = 2880;
// 1440 minutes are 24 hours.
constexpr std::int64_t kDefaultMinutesBeforeOfferChanges = 1440;
// 1200 minutes are 20 hours, four less than the default life of an offer.
constexpr std::int64_t kDefaultMinutesBeforeOfferAutoShow = 1200;
// The two experience limits fall back as a pair, so this one must stay at or below the maximum
// that follows.
constexpr int kDefaultMinExperienceInBag = 2;
constexpr int kDefaultMaxExperienceInBag = 8;
// An upper wish only: GetPlantLevelMax lowers it when some plant has fewer level rows.
constexpr int kDefaultLevelMax = 7;
constexpr int kDefaultMaxNumberInBag = 3;
constexpr std::string_view kDefaultPlantId = "plant_7";
constexpr std::string_view kDefaultTutorialBagId = "tutorial_bag";

// State shared by the whole run and not by one component, so templates already loaded and warnings
// already given outlast the component.
struct PlantsConfigStatics {
  engine::Handle<PlantsConfigManager> instance;
  // A null entry records a name that was looked for and not registered. The transparent comparison
  // lets a string_view be searched without building a string.
  std::map<std::string, std::unique_ptr<PlantObjectTemplate>, std::less<>> templates;
  std::set<std::string, std::less<>> warnedKeys;
};

// Fetched through the current engine process at every use, so no reference to it has to be kept
// between calls.
PlantsConfigStatics& Statics() {
  return engine::Process::Current().State<PlantsConfigStatics>();
}

// A remote value out of its range gives the default, with one warning per key and run.
template <class T>
T Tunable(std::string_view key, T value, bool valid, T fallback) {
  if (valid) {
    return value;
  }
  // emplace reports true only when the key was not in the set, which limits the warning to the
  // first time.
  if (Statics().warnedKeys.emplace(key).second) {
    Debugging::Console::LogWarning("The remote value " + std::string(key) + " is out of range; the default " +
                                   lang::NumberText::ToString(fallback) + " is used");
  }
  return fallback;
}

// Chosen for text values: the template would need value and fallback of one type, and here they
// are a string and a string_view.
std::string Tunable(std::string_view key, std::string value, bool valid, std::string_view fallback) {
  if (valid) {
    return value;
  }
  if (Statics().warnedKeys.emplace(key).second) {
    Debugging::Console::LogWarning("The remote value " + std::string(key) +
                                   " names nothing the tables hold; " + std::string(fallback) + " is used");
  }
  return std::string(fallback);
}

// Zero and negative values count as out of range, so a wait built on the result is always longer
// than nothing.
std::int64_t PositiveMinutes(std::string_view key, std::int64_t fallback) {
  const std::int64_t minutes = RCManager::GetLong(key);
  return Tunable(key, minutes, minutes > 0, fallback);
}

// Forms the joined keys of the tables. Nested calls add parts from left to right:
// Key(Key("plant_7", 3), "x") gives "plant_7-3-x". Changing the separator would cut the look-ups
// off from the ids written in the tables.
std::string Key(const std::string& a, std::string_view b) {
  return a + "-" + std::string(b);
}

std::string Key(const std::string& a, int b) {
  return Key(a, lang::NumberText::ToString(b));
}

// Picks uniformly among `count` with the engine's shared generator.
std::size_t Draw(std::size_t count) {
  // The result is used directly as an index, so the callers first make sure that `count` is at
  // least 1.
  return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(count)));
}

}  // namespace

// The look-up is done at once and wrapped in a finished task, so loaders can await every kind of
// asset in the same way.
template <>
engine::Task<const engine::Sprite*> PlantsConfigManager::LoadAssetAsync<engine::Sprite>(
    std::string_view assetKey) {
  return engine::Task<const engine::Sprite*>::FromResult(engine::Sprite::Find(assetKey));
}

template <>
engine::Task<const engine::RenderTexture*> PlantsConfigManager::LoadAssetAsync<engine::RenderTexture>(
    std::string_view assetKey) {
  return engine::Task<const engine::RenderTexture*>::FromResult(engine::RenderTexture::Find(assetKey));
}

template <>
engine::Task<const PlantObjectTemplate*> PlantsConfigManager::LoadAssetAsync<PlantObjectTemplate>(
    std::string_view assetKey) {
  auto& templates = Statics().templates;
  // Each name is resolved once per run. A failed name is stored too, so its error line appears
  // once and later calls return null quietly.
  auto it = templates.find(assetKey);
  if (it == templates.end()) {
    std::unique_ptr<PlantObjectTemplate> loaded;
    if (engine::Templates::Contains(assetKey)) {
      loaded = std::make_unique<PlantObjectTemplate>(std::string(assetKey));
    } else {
      Debugging::Console::LogError("Object template " + std::string(assetKey) + " is not registered");
    }
    it = templates.emplace(std::string(assetKey), std::move(loaded)).first;
  }
  // The template is owned by the map through a unique_ptr, so the address handed out stays the
  // same when further names are added.
  return engine::Task<const PlantObjectTemplate*>::FromResult(it->second.get());
}

// The record holds just a name, and the registered builder of that name is looked up again for
// every new object.
engine::GameObject* PlantObjectTemplate::Instantiate(engine::GameObject* parent) const {
  return engine::Templates::Instantiate(name_, parent);
}

// Null before Awake has run and after the current component has been destroyed.
PlantsConfigManager* PlantsConfigManager::Instance() {
  return Statics().instance.Get();
}

void PlantsConfigManager::RegisterTemplate() {
  // Makes a second call do nothing instead of registering the same name twice.
  if (engine::Templates::Contains(kTemplateName)) {
    return;
  }
  engine::Templates::Register(std::string(kTemplateName), [](engine::GameObject& root) {
    PlantsConfigManager& manager = root.AddComponent<PlantsConfigManager>();
    // Speed up over the first half second, slow down over the last, as the clips are cut for.
    manager.SetVideoCurves(engine::AnimationCurve::EaseInOut(0, 1, 0.5F, 2),
                           engine::AnimationCurve::EaseInOut(0, 2, 0.5F, 1));
    // The plant's own synthesised loops.
    manager.SetSoundData({"plant_watering", true}, {"plant_music", true});
  });
}

void PlantsConfigManager::Awake() {
  // Set before the managers are told, so that Instance() already answers if one of them asks for
  // it while taking the component.
  Statics().instance = engine::Handle<PlantsConfigManager>(this);
  PlantsDataManager::Instance().SetConfigManager(*this);
  PlantsOfferManager::Instance().SetConfigManager(*this);
  PlantsVideoManager::Instance().SetConfigManager(*this);
  PlantsSoundManager::Instance().SetConfigManager(*this);
  // The managers were just given this component and get their updates from it, so it has to
  // survive a change of scene.
  engine::DontDestroyOnLoad(gameObject());
}

void PlantsConfigManager::OnDestroy() {
  // Only the current component clears the handle; an older one destroyed after its successor woke
  // must leave the new one in place.
  if (Statics().instance.Get() == this) {
    Statics().instance = {};
  }
}

// The managers are driven from here once per frame in a fixed order: data, then offers, then
// videos. The sound manager gets no update from this component.
void PlantsConfigManager::Update() {
  PlantsDataManager::Instance().Update();
  PlantsOfferManager::Instance().Update();
  PlantsVideoManager::Instance().Update();
}

// The end of the first curve should meet the start of the second: the registered template speeds
// up from 1 to 2 over half a second and slows from 2 back to 1 over another.
void PlantsConfigManager::SetVideoCurves(engine::AnimationCurve acceleration,
                                         engine::AnimationCurve slowdown) {
  _videoAccelerationCurve = std::move(acceleration);
  _videoSlowdownCurve = std::move(slowdown);
}

void PlantsConfigManager::SetSoundData(SoundData watering, SoundData music) {
  _wateringSoundData = std::move(watering);
  _musicSoundData = std::move(music);
}

// Runs the fifteen loads strictly one after the other. It is meant for a component with empty
// tables, since loading again would repeat keys, and a repeated key ends the load.
engine::Task<> PlantsConfigManager::InitAsync() {
  try {
    co_await InitPlantConfigsAsync();
    InitPlantLevelConfigs();
    InitPlantVideoConfigs();
    InitPlantRarityConfigs();
    InitPlantInteractConfigs();
    co_await InitPlantBagConfigsAsync();
    InitPlantBagRarityConfigs();
    co_await InitPlantDailyBoosterConfigsAsync();
    InitPlantLayoutConfigs();
    InitPlantVideoScaleConfigs();
    co_await InitPlantOfferConfigs();
    InitBattlePassConfigs();
    InitBattlePassRewardConfigs();
    InitBattlePassColorsConfigs();
    co_await InitBattlePassResourcesConfigs();
    // Reached only when every table has loaded, so the flag never stands for a partly filled
    // configuration.
    isInitialized_ = true;
  } catch (const std::exception& error) {
    std::cout << error.what() << std::endl;
    // Passed on so that whoever awaits the load learns of the failure. Tables filled before the
    // error keep their rows.
    throw;
  }
}

const PlantConfig& PlantsConfigManager::GetPlantConfig(const std::string& plantId) const {
  return _plantConfigs.At(plantId);
}

// Level 3 of plant_7 is looked up as "plant_7-3". The number is written without padding, so the
// table must not say "03".
const PlantLevelConfig& PlantsConfigManager::GetPlantLevelConfig(const std::string& plantId,
                                                                 int plantLevel) const {
  return _plantLevelConfigs.At(Key(plantId, plantLevel));
}

const PlantVideoConfig& PlantsConfigManager::GetPlantVideoConfig(const std::string& plantId, int plantLevel,
                                                                 PlantGraphicType plantGraphicType) const {
  // The graphic type enters the key by its member name, so renaming a member of the enum also
  // means changing the ids in the table.
  return _plantVideoConfigs.At(Key(Key(plantId, plantLevel), EnumMemberName(plantGraphicType)));
}

const PlantRarityConfig& PlantsConfigManager::GetPlantRarityConfig(PlantRarityType plantRarityType) const {
  return _plantRarityConfigs.At(plantRarityType);
}

const PlantInteractConfig& PlantsConfigManager::GetPlantInteractConfig(
    PlantInteractType plantInteractType) const {
  return _plantInteractConfigs.At(plantInteractType);
}

const PlantBagConfig& PlantsConfigManager::GetPlantBagConfig(const std::string& plantBagId) const {
  return _plantBagConfigs.At(plantBagId);
}

const PlantBagRarityConfig& PlantsConfigManager::GetPlantBagRarityConfig(
    const std::string& plantBagId, PlantRarityType plantRarityType) const {
  return _plantBagRarityConfigs.At(Key(plantBagId, EnumMemberName(plantRarityType)));
}

const PlantDailyBoosterConfig& PlantsConfigManager::GetPlantDailyBoosterConfig(
    const std::string& plantDailyBoosterId) const {
  return _plantDailyBoosterConfigs.At(plantDailyBoosterId);
}

// The view name leads the key, followed by the interaction type and the level.
const PlantLayoutConfig& PlantsConfigManager::GetPlantLayoutConfig(const std::string& viewName,
                                                                   PlantInteractType plantInteractType,
                                                                   int plantLevel) const {
  return _plantLayoutConfigs.At(Key(Key(viewName, EnumMemberName(plantInteractType)), plantLevel));
}

// Plant and level lead here and the view name closes the key, so the parts cannot be swapped with
// those of the layout look-up.
const PlantVideoScaleConfig& PlantsConfigManager::GetPlantVideoScaleConfig(
    const std::string& plantId, int plantLevel, const std::string& viewName) const {
  return _plantVideoScaleConfigs.At(Key(Key(plantId, plantLevel), viewName));
}

const PlantOfferConfig& PlantsConfigManager::GetPlantOfferConfig(const std::string& plantOfferId) const {
  return _plantOfferConfigs.At(plantOfferId);
}

const BattlePassConfig& PlantsConfigManager::GetBattlePassConfig(const std::string& battlePassId) const {
  return _battlePassConfigs.At(battlePassId);
}

const BattlePassRewardConfig& PlantsConfigManager::GetBattlePassRewardConfig(
    const std::string& battlePassRewardId) const {
  return _battlePassRewardConfigs.At(battlePassRewardId);
}

// Builds the id from pass and level and searches the same table as the overload above.
const BattlePassRewardConfig& PlantsConfigManager::GetBattlePassRewardConfig(const std::string& battlePassId,
                                                                             int battlePassLevel) const {
  return _battlePassRewardConfigs.At(Key(battlePassId, battlePassLevel));
}

const BattlePassColorsConfig& PlantsConfigManager::GetBattlePassColorsConfig(
    const std::string& battlePassId) const {
  return _battlePassColorsConfigs.At(battlePassId);
}

const BattlePassResourcesConfig& PlantsConfigManager::GetBattlePassResourcesConfig(
    ResourceItem resourceItem) const {
  return _battlePassResourcesConfigs.At(resourceItem);
}

std::vector<const PlantConfig*> PlantsConfigManager::GetAllPlantConfigsSortedByRarity() const {
  std::vector<const PlantConfig*> configs;
  for (const auto& [id, config] : _plantConfigs) {
    configs.push_back(&config);
  }
  // Ordered by the enum's numeric values. The stable sort keeps plants of equal rarity in the
  // order in which the table yields them, so the result is the same on each call. The pointers
  // lead into the table and are not owned by the caller.
  std::stable_sort(configs.begin(), configs.end(),
                   [](const PlantConfig* a, const PlantConfig* b) { return a->rarityType < b->rarityType; });
  return configs;
}

// Returns one record per graphic type, in the order of the enum's member list. Every type is
// looked up, so the plant needs a video row for each of them at this level.
std::vector<const PlantVideoConfig*> PlantsConfigManager::GetPlantVideoConfigsByLevel(
    const std::string& plantId, int plantLevel) const {
  std::vector<const PlantVideoConfig*> configs;
  for (const auto& member : EnumMembers<PlantGraphicType>::kMembers) {
    configs.push_back(&GetPlantVideoConfig(plantId, plantLevel, member.second));
  }
  return configs;
}

std::vector<std::string> PlantsConfigManager::GetAllPlantIdsFromBagShuffled(
    const std::string& plantBagId) const {
  // The seed comes from the bag's id, so a bag has the same mixed order at every call and
  // different bags usually have different ones. The engine's shared generator is not touched.
  lang::Random random(lang::StringHash::Of(plantBagId));
  std::vector<std::pair<double, std::string>> ordered;
  for (const std::string& id : GetPlantBagConfig(plantBagId).plantIds) {
    // One number is drawn per plant in list order. Appending a plant to the bag therefore leaves
    // the earlier plants' numbers, and their order among themselves, unchanged.
    ordered.emplace_back(random.NextDouble(), id);
  }
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> ids;
  for (auto& [key, id] : ordered) {
    ids.push_back(std::move(id));
  }
  return ids;
}

std::vector<const PlantBagRarityConfig*> PlantsConfigManager::GetPlantBagRarityConfigsById(
    const std::string& plantBagId) const {
  // Collects the distinct rarities of the bag's plants. A bag with three plants of one rarity and
  // one of another gives two records, not four.
  std::set<PlantRarityType> present;
  for (const std::string& id : GetPlantBagConfig(plantBagId).plantIds) {
    present.insert(GetPlantConfig(id).rarityType);
  }
  std::vector<const PlantBagRarityConfig*> configs;
  // Walking the enum's members, not the plants, fixes the order of the result and leaves out
  // rarities the bag does not contain.
  for (const auto& member : EnumMembers<PlantRarityType>::kMembers) {
    if (present.contains(member.second)) {
      configs.push_back(&GetPlantBagRarityConfig(plantBagId, member.second));
    }
  }
  return configs;
}

std::vector<const BattlePassRewardConfig*> PlantsConfigManager::GetBattlePassRewardConfigsByBattlePassId(
    const std::string& battlePassId) const {
  std::vector<const BattlePassRewardConfig*> configs;
  for (const auto& [id, config] : _battlePassRewardConfigs) {
    if (id.find(battlePassId) != std::string::npos) {
      configs.push_back(&config);
    }
  }
  return configs;
}

const PlantBagConfig& PlantsConfigManager::GetPlantBagConfigRandom(bool includeTutorial) const {
  // Resolved once before the loop, since the look-up reads the remote value and checks it against
  // the bag table.
  const std::string tutorial = GetPlantTutorialBagId();
  std::vector<const PlantBagConfig*> bags;
  for (const auto& [id, config] : _plantBagConfigs) {
    if (includeTutorial || id != tutorial) {
      bags.push_back(&config);
    }
  }
  if (bags.empty()) {
    // Also reached when the tutorial bag is the only one and the caller has excluded it.
    throw std::logic_error("No plant bag is left to choose from");
  }
  return *bags[Draw(bags.size())];
}

const PlantOfferConfig* PlantsConfigManager::GetPlantOfferConfigRandom(
    const std::vector<std::string>& offerIds) const {
  std::vector<std::string> ids;
  // An empty list means no restriction, so all offers of the table take part.
  if (offerIds.empty()) {
    for (const auto& [id, config] : _plantOfferConfigs) {
      ids.push_back(id);
    }
  } else {
    for (const std::string& id : offerIds) {
      // Repeated ids are dropped to keep the draw even: for a, a, b each offer has a chance of one
      // half, where the raw list would give the first two thirds.
      if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
        ids.push_back(id);
      }
    }
  }
  // Can happen only with an empty offer table, because a list with ids in it leaves at least one.
  // The caller has to handle the null.
  if (ids.empty()) {
    Debugging::Console::LogError("There is no plant offer to choose from");
    return nullptr;
  }
  return &GetPlantOfferConfig(ids[Draw(ids.size())]);
}

int PlantsConfigManager::GetOxygenForLevelComplete() const {
  return RCManager::GetInt(RCManagerKeys::PLANTS_OXYGENS_FOR_LEVEL_COMPLETE, 0);
}

int PlantsConfigManager::GetPlantInteractModifyViewEnableLevel() const {
  return RCManager::GetInt(RCManagerKeys::PLANT_INTERACT_MODIFY_VIEW_ENABLE_LEVEL, 0);
}

// With the default of 30 minutes the result is 1800 seconds.
std::int64_t PlantsConfigManager::GetSecondsSkipPlantInteractForRewardedVideo() const {
  return PositiveMinutes(RCManagerKeys::TIME_IN_MINUTES_SKIP_PLANT_INTERACT_FOR_REWARDED_VIDEO,
                         kDefaultMinutesSkipForRewardedVideo) *
         60;
}

// The range check is made on the minutes, before the conversion; the default gives 172800 seconds.
std::int64_t PlantsConfigManager::GetSecondsBeforePlantBagChanges() const {
  return PositiveMinutes(RCManagerKeys::TIME_IN_MINUTES_BEFORE_PLANT_BAG_CHANGES,
                         kDefaultMinutesBeforeBagChanges) *
         60;
}

// The default of one day comes out as 86400 seconds.
std::int64_t PlantsConfigManager::GetSecondsBeforePlantOfferChanges() const {
  return PositiveMinutes(RCManagerKeys::TIME_IN_MINUTES_BEFORE_PLANT_OFFER_CHANGES,
                         kDefaultMinutesBeforeOfferChanges) *
         60;
}

// The default gives 72000 seconds.
std::int64_t PlantsConfigManager::GetSecondsBeforePlantOfferAutoShow() const {
  return PositiveMinutes(RCManagerKeys::TIME_IN_MINUTES_BEFORE_PLANT_OFFER_AUTO_SHOW,
                         kDefaultMinutesBeforeOfferAutoShow) *
         60;
}

int PlantsConfigManager::GetPlantMinExperienceInBag() const {
  const int min = RCManager::GetInt(RCManagerKeys::PLANT_MIN_EXPERIENCE_IN_BAG, 0);
  const int max = RCManager::GetInt(RCManagerKeys::PLANT_MAX_EXPERIENCE_IN_BAG, 0);
  // Both limits are read because they are judged as a pair. With a remote minimum of 5 and maximum
  // of 3, this method returns 2 and the next returns 8, so the two answers still form a range.
  // Equal limits are accepted.
  return Tunable(RCManagerKeys::PLANT_MIN_EXPERIENCE_IN_BAG, min, min <= max, kDefaultMinExperienceInBag);
}

int PlantsConfigManager::GetPlantMaxExperienceInBag() const {
  const int min = RCManager::GetInt(RCManagerKeys::PLANT_MIN_EXPERIENCE_IN_BAG, 0);
  const int max = RCManager::GetInt(RCManagerKeys::PLANT_MAX_EXPERIENCE_IN_BAG, 0);
  // Uses the same test as the minimum, so either both remote values count or neither does; the
  // warning is kept under its own key.
  return Tunable(RCManagerKeys::PLANT_MAX_EXPERIENCE_IN_BAG, max, min <= max, kDefaultMaxExperienceInBag);
}

int PlantsConfigManager::GetPlantLevelMax() const {
  // The levels every plant has rows for, counted from 1.
  int authored = 0;
  // Tells "no plant seen yet" from a plant with zero levels, which the count alone could not do.
  bool any = false;
  for (const auto& [id, config] : _plantConfigs) {
    int levels = 0;
    // Counts upwards until the first gap: with rows for levels 1, 2 and 4 a plant counts as having
    // two.
    while (_plantLevelConfigs.Contains(Key(id, levels + 1))) {
      ++levels;
    }
    // Keeps the smallest count over all plants, so that a level within the limit has a row for
    // each plant.
    authored = any ? std::min(authored, levels) : levels;
    any = true;
  }
  const int max = RCManager::GetInt(RCManagerKeys::PLANT_LEVEL_MAX, 0);
  // Without loaded plants there is nothing to compare with, and any value from 1 up is accepted.
  const bool valid = max >= 1 && (!any || max <= authored);
  // If the plants have 7 and 5 levels, `authored` is 5; a remote 6 is refused and the smaller of 7
  // and 5 is returned, which is 5.
  return Tunable(RCManagerKeys::PLANT_LEVEL_MAX, max, valid,
                 any ? std::min(kDefaultLevelMax, authored) : kDefaultLevelMax);
}

int PlantsConfigManager::GetPlantsMaxNumberInBag() const {
  const int count = RCManager::GetInt(RCManagerKeys::PLANTS_MAX_NUMBER_IN_BAG, 0);
  return Tunable(RCManagerKeys::PLANTS_MAX_NUMBER_IN_BAG, count, count > 0, kDefaultMaxNumberInBag);
}

// The product is formed unsigned, where overflow wraps by definition, while a signed one would be
// undefined. 35791394 minutes still fit as 2147483640 seconds; one minute more wraps to
// -2147483596.
std::int32_t PlantsConfigManager::GetSecondsBeforeDailyBoosterComplete(
    const std::string& dailyBoosterId) const {
  // In 32 bits, as the booster timers have always counted.
  return static_cast<std::int32_t>(
      static_cast<std::uint32_t>(GetPlantDailyBoosterConfig(dailyBoosterId).timeInMinutes) * 60U);
}

std::string PlantsConfigManager::GetDefaultPlantId() const {
  std::string id = RCManager::GetString(RCManagerKeys::DEFAULT_PLANT_ID);
  // Checked in a statement of its own, before the string is moved into the call below. The answer
  // depends on the plant table, so ask after the tables have loaded.
  const bool known = _plantConfigs.Contains(id);
  return Tunable(RCManagerKeys::DEFAULT_PLANT_ID, std::move(id), known, kDefaultPlantId);
}

// Follows the default plant's pattern with the bag table. GetPlantBagConfigRandom compares bag ids
// with this result to leave the tutorial bag out.
std::string PlantsConfigManager::GetPlantTutorialBagId() const {
  std::string id = RCManager::GetString(RCManagerKeys::PLANT_TUTORIAL_BAG_ID);
  const bool known = _plantBagConfigs.Contains(id);
  return Tunable(RCManagerKeys::PLANT_TUTORIAL_BAG_ID, std::move(id), known, kDefaultTutorialBagId);
}

}  // namespace plant
