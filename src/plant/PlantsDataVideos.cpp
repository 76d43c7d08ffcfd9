// The plant state's video clips: loading the clips of the plant levels that can be shown next, the queries
// the screens ask before they show a plant, and releasing the clips a level-up leaves behind.
#include <algorithm>
#include <stdexcept>

#include "Analytics/AnalyticsEvents.h"
#include "core/FirebaseCrashlytics.h"
#include "engine/Waits.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"
#include "plant/PlantsOfferManager.h"

namespace plant {
namespace {

// Loads plant video clips one after another and keeps each outcome, good or failed, in one list
// that the queries search. A first pass takes the selected plant, the other unlocked ones and the
// predicted one, and fetches the current and next level of each; level changes and offer changes
// load more through the subscriptions. A level being loaded is marked by a key of plant and level,
// such as rose-2 for level 2 of rose, so overlapping requests do not fetch it twice.
std::string LevelKey(const std::string& plantId, int plantLevel) {
  return plantId + "-" + std::to_string(plantLevel);
}

// Tests for failure only; the entries recorded below are made after their load was awaited, so
// their outcome is known by then.
bool Loaded(const PlantGraphicAssetAsyncOperationArgs& entry) {
  return entry.LoadHandle.Status() != engine::VideoClipStatus::Failed;
}

}  // namespace

engine::Task<> PlantsDataManager::LoadAssetAsync(
    std::string assetKey, std::function<void(const engine::VideoClipHandle&)> onTaskCompleted) {
  // A count rather than a flag, because loads of different levels can overlap. It drops before the
  // callback runs, so the callback no longer finds its own load in it.
  ++plantVideoAssetsLoading_;
  // Every awaited task is a named local: a temporary inside a co_await is destroyed twice by g++ 12 when the
  // run ends with the coroutine suspended.
  engine::Task<engine::VideoClipHandle> loading = engine::VideoClips::LoadAsync(std::move(assetKey));
  const engine::VideoClipHandle handle = co_await loading;
  --plantVideoAssetsLoading_;
  onTaskCompleted(handle);
}

engine::Task<> PlantsDataManager::LoadPlantVideoClipAssetAsync(std::string plantId, int plantLevel) {
  const std::string key = LevelKey(plantId, plantLevel);
  // Another call is loading this level: this one ends at once and does not wait for those clips.
  if (_plantGraphicAssetsLoading.contains(key)) {
    co_return;
  }
  // Looked up before the mark is put, so a missing row cannot leave the level marked for good.
  const std::vector<const PlantVideoConfig*> rows = Config().GetPlantVideoConfigsByLevel(plantId, plantLevel);
  _plantGraphicAssetsLoading.emplace(key, PlantGraphicAssetLoadingAsyncOperationArgs{{plantId, plantLevel}});
  for (const PlantVideoConfig* row : rows) {
    const PlantGraphicType type = row->PlantGraphicType;
    // A Grow clip shows the plant arriving at its level, and nothing grows into level 1.
    // IsPlantVideoClipAssetsLoaded must skip the same clip, or level 1 would never count as
    // loaded. A clip whose last load failed is not skipped here, so a new request tries it again.
    if ((plantLevel == 1 && type == PlantGraphicType::Grow) ||
        IsPlantVideoClipAssetLoaded(plantId, plantLevel, type)) {
      continue;
    }
    const std::string rowId = row->Id;
    // Failed handles are recorded as well, because the initial pass looks for them in the list to
    // log their errors.
    std::function<void(const engine::VideoClipHandle&)> record = [this, plantId, plantLevel, type, rowId](
                                                                     const engine::VideoClipHandle& handle) {
      // A failed load of this clip gives way to the new outcome, so the list never holds it twice.
      std::erase_if(_plantGraphicAssets, [&](const PlantGraphicAssetAsyncOperationArgs& entry) {
        return entry.PlantLevelArgs.PlantId == plantId && entry.PlantLevelArgs.PlantLevel == plantLevel &&
               entry.PlantGraphicType == type;
      });
      _plantGraphicAssets.push_back({{plantId, plantLevel}, type, handle});
      AnalyticsEvents::SendPlantVideoAssetLoadedAnalytics(plantId, plantLevel, rowId, EnumMemberName(type));
    };
    engine::Task<> loading = LoadAssetAsync(row->AssetKey, std::move(record));
    co_await loading;
  }
  // The mark stays until the level's last clip has ended, so a second request meanwhile loads nothing twice.
  _plantGraphicAssetsLoading.erase(key);
}

engine::Task<> PlantsDataManager::LoadPlantVideoClipAssetsAsync(const Plant& plant) {
  // Copied before the first wait, since the caller's plant may have changed or gone when the
  // coroutine resumes.
  const std::string plantId = plant.Id;
  const int level = plant.Level;
  engine::Task<> current = LoadPlantVideoClipAssetAsync(plantId, level);
  co_await current;
  if (level < Config().GetPlantLevelMax()) {
    engine::Task<> next = LoadPlantVideoClipAssetAsync(plantId, level + 1);
    co_await next;
  }
}

engine::Task<> PlantsDataManager::InitPlantsVideoClipAssetsAsync() {
  isPlantVideoAssetsInitialized_ = false;
  const std::string selected = _plantSelectData.Id;
  // The selected plant goes first, so its clips are requested before those of the others. The
  // predicted plant may be in the list already; its second turn then fetches only clips that
  // failed.
  std::vector<std::string> plantIds{selected};
  for (const auto& [id, plant] : _plants) {
    if (id != selected && plant.IsUnlocked) {
      plantIds.push_back(id);
    }
  }
  const std::string predicted = GetPredictPlantIdByPlantBagRandomSeed();
  if (!predicted.empty()) {
    plantIds.push_back(predicted);
  }
  for (const std::string& id : plantIds) {
    // The state may have been reloaded meanwhile; each plant is read afresh.
    if (const Plant* plant = _plants.Find(id)) {
      engine::Task<> loading = LoadPlantVideoClipAssetsAsync(*plant);
      co_await loading;
    }
  }
  bool failed = false;
  // Scans the whole list, so a failure recorded by a load outside this pass is reported too.
  for (const PlantGraphicAssetAsyncOperationArgs& entry : _plantGraphicAssets) {
    if (!Loaded(entry)) {
      failed = true;
      FirebaseCrashlytics::LogAsync("Loading of plant video addressable asset for id '" +
                                    entry.PlantLevelArgs.PlantId + "', level '" +
                                    std::to_string(entry.PlantLevelArgs.PlantLevel) +
                                    "'graphic type: " + std::string(EnumMemberName(entry.PlantGraphicType)) +
                                    " is failed with exception: " + entry.LoadHandle.Error());
    }
  }
  onAllAssetsLoaded_.Invoke(!failed);
  // Tells that the pass has ended, not that it succeeded; success goes out only through the event
  // above.
  isPlantVideoAssetsInitialized_ = true;
}

void PlantsDataManager::ListenForClipLoads() {
  // Assigning a new token ends the old subscription, so a repeated Init listens once.
  levelChangedListening_ =
      onPlantLevelChanged_.Subscribe([this](PlantLevelArgs args) { LoadClipsAfterLevelUp(std::move(args)); });
  offerChangedListening_ =
      PlantsOfferManager::Instance().OnPlantOfferChanged().Subscribe([this](std::string id) {
        const PlantsConfigManager& config = Config();
        // An id missing from the offer table is dropped before its row is asked for.
        if (!config.PlantOfferConfigs().Contains(id)) {
          return;
        }
        const Plant* plant = _plants.Find(config.GetPlantOfferConfig(id).PlantId());
        if (plant != nullptr && !IsPlantVideoClipAssetsLoaded(plant->Id, plant->Level)) {
          // The task is not awaited, so the handler returns before the clips have arrived.
          LoadPlantVideoClipAssetsAsync(*plant);
        }
      });
}

engine::Task<> PlantsDataManager::LoadClipsAfterLevelUp(PlantLevelArgs args) {
  // Clips are fetched one level ahead: reaching level 3 loads level 4 and then drops level 2. At
  // the top level nothing is loaded, but the level below is still dropped.
  if (args.PlantLevel < Config().GetPlantLevelMax()) {
    engine::Task<> loading = LoadPlantVideoClipAssetAsync(args.PlantId, args.PlantLevel + 1);
    co_await loading;
  }
  // The old level goes only after the load above has ended; level 1 has none below it.
  if (args.PlantLevel > 1) {
    UnloadPlantVideoClipAsset(args.PlantId, args.PlantLevel - 1);
  }
}

bool PlantsDataManager::IsPlantVideoClipAssetLoaded(const std::string& plantId, int level,
                                                    PlantGraphicType plantGraphicType) const {
  return std::any_of(_plantGraphicAssets.begin(), _plantGraphicAssets.end(), [&](const auto& entry) {
    return entry.PlantLevelArgs.PlantId == plantId && entry.PlantLevelArgs.PlantLevel == level &&
           entry.PlantGraphicType == plantGraphicType && Loaded(entry);
  });
}

bool PlantsDataManager::IsPlantVideoClipAssetsLoaded(const std::string& plantId, int level) const {
  // Walks the configured rows rather than the loaded list, so a clip that was never requested
  // counts as missing. A level without rows gives true.
  for (const PlantVideoConfig* row : Config().GetPlantVideoConfigsByLevel(plantId, level)) {
    const bool skipped = level == 1 && row->PlantGraphicType == PlantGraphicType::Grow;
    if (!skipped && !IsPlantVideoClipAssetLoaded(plantId, level, row->PlantGraphicType)) {
      return false;
    }
  }
  return true;
}

bool PlantsDataManager::IsAllPlantVideoClipAssetsLoaded(bool isUnlockedPlants) {
  for (const auto& entry : _plants) {
    const Plant& plant = entry.second;
    if (isUnlockedPlants && !plant.IsUnlocked) {
      continue;
    }
    // One usable clip of the plant's current level is enough; the graphic types are not checked
    // one by one.
    const bool any =
        std::any_of(_plantGraphicAssets.begin(), _plantGraphicAssets.end(), [&plant](const auto& asset) {
          return asset.PlantLevelArgs.PlantId == plant.Id && asset.PlantLevelArgs.PlantLevel == plant.Level &&
                 Loaded(asset);
        });
    if (!any) {
      return false;
    }
  }
  return true;
}

std::shared_ptr<const engine::VideoClip> PlantsDataManager::GetPlantVideoClipAsset(
    const std::string& plantId, int plantLevel, PlantGraphicType plantGraphicType) const {
  for (const PlantGraphicAssetAsyncOperationArgs& entry : _plantGraphicAssets) {
    if (entry.PlantLevelArgs.PlantId == plantId && entry.PlantLevelArgs.PlantLevel == plantLevel &&
        entry.PlantGraphicType == plantGraphicType) {
      return entry.LoadHandle.Result();
    }
  }
  return nullptr;
}

PlantGraphicType PlantsDataManager::GetPlantGraphicTypeByInteractStateAndType(
    bool isInteractStarted, PlantInteractType plantInteractType) {
  if (!isInteractStarted) {
    return PlantGraphicType::Idle;
  }
  switch (plantInteractType) {
    case PlantInteractType::Sunbathing:
      return PlantGraphicType::Sunbathing;
    case PlantInteractType::Music:
      return PlantGraphicType::Music;
  }
  // Reached only by a value that has no case above.
  throw std::out_of_range("plantInteractType");
}

void PlantsDataManager::UnloadPlantVideoClipAsset(const std::string& plantId, int plantLevel) {
  // Failed entries go too, so a later request for the level starts afresh.
  std::erase_if(_plantGraphicAssets, [&](const PlantGraphicAssetAsyncOperationArgs& entry) {
    return entry.PlantLevelArgs.PlantId == plantId && entry.PlantLevelArgs.PlantLevel == plantLevel;
  });
}

engine::Task<> PlantsDataManager::AwaitAssetsLoadingAsync(engine::CancellationToken cancellationToken) {
  onAssetsLoading_.Invoke(true);
  // Cancelling ends this wait but not the loads themselves; the closing event goes out either way.
  auto done = engine::WaitUntil([this, cancellationToken] {
    return !IsPlantVideoAssetsLoading() || cancellationToken.IsCancellationRequested();
  });
  co_await done;
  onAssetsLoading_.Invoke(false);
}

engine::Task<> PlantsDataManager::UnlockPlantAfterClips(std::string plantId) {
  if (const Plant* plant = _plants.Find(plantId)) {
    engine::Task<> loading = LoadPlantVideoClipAssetsAsync(*plant);
    co_await loading;
  }
  // The unlock is announced after the wait for the clips but does not depend on them: it also goes
  // out when a clip failed or the id is unknown.
  onPlantUnlocked_.Invoke(plantId);
}

}  // namespace plant
