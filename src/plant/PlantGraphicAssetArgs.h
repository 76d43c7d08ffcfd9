// The records of plant clip loading: a finished load of one clip of a plant level, and the mark of a plant
// level whose clips are being loaded.
#pragma once

#include <string>

#include "engine/VideoClip.h"
#include "plant/PlantTypes.h"

namespace plant {

// A plant at a level, as the level-up event and the clip loading name it.
struct PlantLevelArgs {
  std::string PlantId;
  int PlantLevel = 0;
};

struct PlantGraphicAssetAsyncOperationArgs {
  plant::PlantLevelArgs PlantLevelArgs;
  plant::PlantGraphicType PlantGraphicType = plant::PlantGraphicType::Idle;
  engine::VideoClipHandle LoadHandle;

  std::string DebugText() const;
};

struct PlantGraphicAssetLoadingAsyncOperationArgs {
  plant::PlantLevelArgs PlantLevelArgs;

  // "PlantId: {0}, PlantLevel: {1}".
  std::string DebugText() const;
};

}  // namespace plant
