// Small plant utilities: the next interaction in the loop, an interaction's localised name, and moving the
// default plant to the front of a list.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "plant/Plant.h"

namespace plant {

class PlantExtensions {
 public:
  // Sunbathing, Music, Sunbathing, ...; a value outside the enumeration becomes the first member.
  static void SetNextLoopPlantInteractType(Plant& plant);
  // std::out_of_range on "plantInteractType" for a value outside the enumeration.
  static std::string GetPlantInteractName(PlantInteractType plantInteractType);
  // Swaps the first remote default plant id with the entry at `index`; false, changing nothing, when the list
  // lacks the id or `index` is outside it.
  static bool TryReplaceDefaultPlantIdInArray(std::vector<std::string>& ids, std::size_t index);
};

}  // namespace plant
