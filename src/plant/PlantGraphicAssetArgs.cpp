// Debug texts of the clip loading records.
#include "plant/PlantGraphicAssetArgs.h"

namespace plant {

// Both texts begin with the plant id and level; the finished load's text adds the graphic type and
// the clip's key, or "none" when the handle has no result.
std::string PlantGraphicAssetAsyncOperationArgs::DebugText() const {
  return "PlantId: " + PlantLevelArgs.PlantId + ", PlantLevel: " + std::to_string(PlantLevelArgs.PlantLevel) +
         ", PlantGraphicType: " + std::string(EnumMemberName(PlantGraphicType)) +
         ", Clip: " + (LoadHandle.Result() != nullptr ? LoadHandle.Key() : std::string("none"));
}

std::string PlantGraphicAssetLoadingAsyncOperationArgs::DebugText() const {
  return "PlantId: " + PlantLevelArgs.PlantId + ", PlantLevel: " + std::to_string(PlantLevelArgs.PlantLevel);
}

}  // namespace plant
