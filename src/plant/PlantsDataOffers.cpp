// The automatic offer popup's timer of the plant state, on the server clock.
#include "core/Syncer.h"
#include "engine/Settings.h"
#include "plant/PlantRecordText.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"

namespace plant {

// Stores the time of the popup's last automatic show as text in the settings and works out from
// it, on the server clock, whether the wait before the next one is over.
void PlantsDataManager::SetPlantOfferAutoShowTime(const lang::DateTime& dateTime) {
  engine::Settings::Current().SetString(PLANT_OFFER_AUTO_SHOW_TIME, PlantRecordText::WriteDateTime(dateTime));
}

std::int64_t PlantsDataManager::GetSecondsAfterPlantOfferAutoShow() const {
  const lang::DateTime shown =
      PlantRecordText::ReadDateTime(engine::Settings::Current().GetString(PLANT_OFFER_AUTO_SHOW_TIME));
  return UnixSeconds(Syncer::ServerNow()) - UnixSeconds(shown);
}

bool PlantsDataManager::IsPlantOfferBeforeAutoShowTimeLeft() const {
  // True once the wait is over, despite the name; exactly the configured number of seconds is
  // already enough.
  return GetSecondsAfterPlantOfferAutoShow() >= Config().GetSecondsBeforePlantOfferAutoShow();
}

}  // namespace plant
