// The interaction loop, the interaction names' terms and the default plant's place in a list.
#include "plant/PlantExtensions.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/RCManager.h"
#include "core/RCManagerKeys.h"
#include "engine/Localization.h"

namespace plant {

// Steps a plant's interaction through the enumeration's member list, names an interaction for
// display, and moves the default plant's id within a list. The step follows the order of kMembers,
// so reordering that table changes the loop. The end test comes first in the condition, so current
// + 1 is formed only from a valid position.
void PlantExtensions::SetNextLoopPlantInteractType(Plant& plant) {
  const auto& members = EnumMembers<PlantInteractType>::kMembers;
  auto current = std::find_if(members.begin(), members.end(),
                              [&](const auto& member) { return member.second == plant.InteractType; });
  bool last = current == members.end() || current + 1 == members.end();
  plant.InteractType = last ? members.front().second : (current + 1)->second;
}

std::string PlantExtensions::GetPlantInteractName(PlantInteractType plantInteractType) {
  switch (plantInteractType) {
    case PlantInteractType::Music:
      return engine::Localization::Translate("Plants/plant_interact_type_music");
    case PlantInteractType::Sunbathing:
      return engine::Localization::Translate("Plants/plant_interact_type_sunbathing");
  }
  // Reached only by a value that matches no case, such as one cast from a bad number.
  throw std::out_of_range("plantInteractType");
}

bool PlantExtensions::TryReplaceDefaultPlantIdInArray(std::vector<std::string>& ids, std::size_t index) {
  std::string defaultId = RCManager::GetString(RCManagerKeys::DEFAULT_PLANT_ID);
  auto found = std::find(ids.begin(), ids.end(), defaultId);
  if (found == ids.end() || index >= ids.size()) {
    return false;
  }
  // With the default id d and index 0, {a, d, c} becomes {d, a, c}. If d is already there, it is
  // swapped with itself and the result is still true.
  std::swap(*found, ids[index]);
  return true;
}

}  // namespace plant
