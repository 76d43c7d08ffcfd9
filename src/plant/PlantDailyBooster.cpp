// The daily boosters' text forms.
#include "plant/PlantDailyBooster.h"

#include "plant/PlantRecordText.h"

namespace plant {

// Turns booster records into stored text and back through PlantRecordText. The order of fields in
// each ToString must match the indexes in its Parse, and the count given to Split must match too.
std::string PlantDailyBooster::ToString() const {
  return PlantRecordText::Join(
      {Id, PlantRecordText::WriteBool(IsActivated), PlantRecordText::WriteBool(IsUnlocked)});
}

std::optional<PlantDailyBooster> PlantDailyBooster::Parse(std::string_view text) {
  auto pieces = PlantRecordText::Split(text, 3);
  // A text that can't be split gives nullopt, so no half-filled record reaches the caller.
  if (!pieces) {
    return std::nullopt;
  }
  return PlantDailyBooster{(*pieces)[0], PlantRecordText::ReadBool((*pieces)[1]),
                           PlantRecordText::ReadBool((*pieces)[2])};
}

std::string PlantDailyBoosterSelectData::ToString() const {
  return PlantRecordText::Join({Id, PlantRecordText::WriteBool(IsStarted)});
}

std::optional<PlantDailyBoosterSelectData> PlantDailyBoosterSelectData::Parse(std::string_view text) {
  // Two pieces here, since this record has a single flag.
  auto pieces = PlantRecordText::Split(text, 2);
  if (!pieces) {
    return std::nullopt;
  }
  return PlantDailyBoosterSelectData{(*pieces)[0], PlantRecordText::ReadBool((*pieces)[1])};
}

}  // namespace plant
