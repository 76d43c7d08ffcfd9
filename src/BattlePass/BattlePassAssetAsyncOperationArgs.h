// One battle pass's loaded art: three sprites and two object templates, each with the status of its load.
#pragma once

#include <string>

#include "engine/Sprite.h"
#include "plant/PlantObjectTemplate.h"

enum class AsyncOperationStatus { None, Succeeded, Failed };

// A finished load: its status and, when it succeeded, its asset (valid as long as the asset store holds it).
template <class Asset>
struct AssetOperationHandle {
  AsyncOperationStatus Status = AsyncOperationStatus::None;
  const Asset* Result = nullptr;
};

struct BattlePassAssetAsyncOperationArgs {
  std::string BattlePassId;
  AssetOperationHandle<engine::Sprite> SpriteIconOperationHandle;
  AssetOperationHandle<engine::Sprite> SpriteRewardFinallyOperationHandle;
  AssetOperationHandle<engine::Sprite> SpritePopupOperationHandle;
  AssetOperationHandle<plant::PlantObjectTemplate> WidgetIconPrefabOperationHandle;
  AssetOperationHandle<plant::PlantObjectTemplate> RewardIconPrefabOperationHandle;
  // No handle failed; computed once, at construction.
  bool IsAllOperationsSuccessfully = false;

  BattlePassAssetAsyncOperationArgs(std::string battlePassId, AssetOperationHandle<engine::Sprite> icon,
                                    AssetOperationHandle<engine::Sprite> rewardFinally,
                                    AssetOperationHandle<engine::Sprite> popup,
                                    AssetOperationHandle<plant::PlantObjectTemplate> widgetIcon,
                                    AssetOperationHandle<plant::PlantObjectTemplate> rewardIcon);

  // Each field's name and value, for logs.
  std::string DebugText() const;
};
