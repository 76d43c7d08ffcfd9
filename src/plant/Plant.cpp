// The plant's text form.
#include "plant/Plant.h"

#include "plant/PlantRecordText.h"

namespace plant {

// Turns a plant into one text of nine pieces and back. The pieces carry no names, so ToString and
// Parse agree by position alone: a field moved or added in one must be moved or added in the
// other, and the count passed to Split must match.
std::string Plant::ToString() const {
  return PlantRecordText::Join(
      {Id, std::to_string(Experience), std::to_string(Level), PlantRecordText::WriteEnum(InteractType),
       PlantRecordText::WriteEnum(InteractTypePrevious), PlantRecordText::WriteDateTime(InteractDateTime),
       std::to_string(InteractsCount), std::to_string(SkipSecondsBeforeInteract),
       PlantRecordText::WriteBool(IsUnlocked)});
}

std::optional<Plant> Plant::Parse(std::string_view text) {
  auto pieces = PlantRecordText::Split(text, 9);
  if (!pieces) {
    return std::nullopt;
  }
  // `p` only refers to the pieces, so `pieces` has to stay alive until the last field is read.
  const std::vector<std::string>& p = *pieces;
  Plant plant;
  plant.Id = p[0];
  plant.Experience = PlantRecordText::ReadInt(p[1]);
  plant.Level = PlantRecordText::ReadInt(p[2]);
  plant.InteractType = PlantRecordText::ReadEnum<PlantInteractType>(p[3]);
  plant.InteractTypePrevious = PlantRecordText::ReadEnum<PlantInteractType>(p[4]);
  plant.InteractDateTime = PlantRecordText::ReadDateTime(p[5]);
  plant.InteractsCount = PlantRecordText::ReadInt(p[6]);
  plant.SkipSecondsBeforeInteract = PlantRecordText::ReadLong(p[7]);
  plant.IsUnlocked = PlantRecordText::ReadBool(p[8]);
  return plant;
}

}  // namespace plant
