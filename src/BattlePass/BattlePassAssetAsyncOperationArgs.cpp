// The art record's success rule and its log text.
#include "BattlePass/BattlePassAssetAsyncOperationArgs.h"

namespace {

// Records how the five art loads of one battle pass ended and condenses them into a single success
// flag. The constructor copies the handles and derives the flag from their statuses, and the log
// text names each status through a shared helper. A status outside the named cases is printed as
// "None".
const char* StatusText(AsyncOperationStatus status) {
  switch (status) {
    case AsyncOperationStatus::Succeeded:
      return "Succeeded";
    case AsyncOperationStatus::Failed:
      return "Failed";
    case AsyncOperationStatus::None:
      break;
  }
  return "None";
}

}  // namespace

// Only Failed counts against success: four Succeeded and one None give true, while a single Failed
// gives false. The flag is not recomputed, so changing a handle's status afterwards leaves it as
// it was.
BattlePassAssetAsyncOperationArgs::BattlePassAssetAsyncOperationArgs(
    std::string battlePassId, AssetOperationHandle<engine::Sprite> icon,
    AssetOperationHandle<engine::Sprite> rewardFinally, AssetOperationHandle<engine::Sprite> popup,
    AssetOperationHandle<plant::PlantObjectTemplate> widgetIcon,
    AssetOperationHandle<plant::PlantObjectTemplate> rewardIcon)
    : BattlePassId(std::move(battlePassId)),
      SpriteIconOperationHandle(icon),
      SpriteRewardFinallyOperationHandle(rewardFinally),
      SpritePopupOperationHandle(popup),
      WidgetIconPrefabOperationHandle(widgetIcon),
      RewardIconPrefabOperationHandle(rewardIcon),
      IsAllOperationsSuccessfully(icon.Status != AsyncOperationStatus::Failed &&
                                  rewardFinally.Status != AsyncOperationStatus::Failed &&
                                  popup.Status != AsyncOperationStatus::Failed &&
                                  widgetIcon.Status != AsyncOperationStatus::Failed &&
                                  rewardIcon.Status != AsyncOperationStatus::Failed) {}

// Prints statuses only, never the asset pointers, so it can be called whether or not the assets
// are still loaded.
std::string BattlePassAssetAsyncOperationArgs::DebugText() const {
  return "battlePassId: " + BattlePassId +
         ", spriteIconOperationHandle: " + StatusText(SpriteIconOperationHandle.Status) +
         ", spriteRewardFinallyOperationHandle: " + StatusText(SpriteRewardFinallyOperationHandle.Status) +
         ", spritePopupOperationHandle: " + StatusText(SpritePopupOperationHandle.Status) +
         ", widgetIconPrefabOperationHandle: " + StatusText(WidgetIconPrefabOperationHandle.Status) +
         ", rewardIconPrefabOperationHandle: " + StatusText(RewardIconPrefabOperationHandle.Status) +
         ", isAllOperationsSuccessfully: " + (IsAllOperationsSuccessfully ? "True" : "False");
}
