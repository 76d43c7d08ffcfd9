// The stored state of one plant: level, experience, its interaction and whether the player owns it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lang/DateTime.h"
#include "plant/PlantTypes.h"

namespace plant {

struct Plant {
  std::string Id;
  std::int32_t Experience = 0;
  std::int32_t Level = 1;
  PlantInteractType InteractType = PlantInteractType::Sunbathing;
  PlantInteractType InteractTypePrevious = PlantInteractType::Sunbathing;
  lang::DateTime InteractDateTime;
  std::int32_t InteractsCount = 0;
  std::int64_t SkipSecondsBeforeInteract = 0;
  bool IsUnlocked = false;

  friend bool operator==(const Plant&, const Plant&) = default;

  // Id|Experience|Level|InteractType|InteractTypePrevious|InteractDateTime|InteractsCount|
  // SkipSecondsBeforeInteract|IsUnlocked.
  std::string ToString() const;
  // None for a text of fewer than nine pieces; pieces that do not read take their zero values.
  static std::optional<Plant> Parse(std::string_view text);
};

}  // namespace plant
