// Swaps a manager's descriptor for the explicit one remote configuration pins for the level, if any.
#pragma once

#include <memory>

#include "levels/LevelDescriptor.h"

class ExplicitLevelDataUtils {
 public:
  // An ExplicitLevelDescriptor of the shown level number's entry with the given salt, else the base
  // unchanged.
  static std::shared_ptr<const LevelDescriptor> GetExplicitOrBaseDescriptor(
      std::shared_ptr<const LevelDescriptor> baseLevelDescriptor, int globalLevel, int seedSalt);
};
