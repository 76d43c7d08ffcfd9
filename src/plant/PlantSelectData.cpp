// The slot's text form.
#include "plant/PlantSelectData.h"

#include "plant/PlantRecordText.h"

namespace plant {

// Writes and reads the slot as five pieces in one fixed order, which ToString and Parse must
// share. Parse returns none for fewer than five pieces, ignores any beyond them, and gives 0 or
// false for a number or flag it cannot read.
std::string PlantSelectData::ToString() const {
  return PlantRecordText::Join({Id, std::to_string(InteractMinutes), std::to_string(InteractMinutePrice),
                                PlantRecordText::WriteBool(InteractStarted),
                                PlantRecordText::WriteBool(HasReward)});
}

std::optional<PlantSelectData> PlantSelectData::Parse(std::string_view text) {
  auto pieces = PlantRecordText::Split(text, 5);
  if (!pieces) {
    return std::nullopt;
  }
  const std::vector<std::string>& p = *pieces;
  return PlantSelectData{p[0], PlantRecordText::ReadLong(p[1]), PlantRecordText::ReadInt(p[2]),
                         PlantRecordText::ReadBool(p[3]), PlantRecordText::ReadBool(p[4])};
}

}  // namespace plant
