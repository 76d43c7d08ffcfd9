// The plant offers' text forms.
#include "plant/PlantOffer.h"

#include "plant/PlantRecordText.h"

namespace plant {

// Turns the offer records into joined text and back. Pieces are written and read by position, with
// Id first, so ToString and Parse have to change together. Parse gives none when Split returns no
// pieces.
std::string PlantOffer::ToString() const {
  return PlantRecordText::Join({Id, std::to_string(ImpressionsNumber), std::to_string(ImpressionsAutoNumber),
                                PlantRecordText::WriteBool(IsPurchaseShowed),
                                PlantRecordText::WriteBool(IsPurchased)});
}

std::optional<PlantOffer> PlantOffer::Parse(std::string_view text) {
  auto pieces = PlantRecordText::Split(text, 4);
  if (!pieces) {
    return std::nullopt;
  }
  const std::vector<std::string>& p = *pieces;
  // The fifth piece is optional: with four, the size test stops p[4] from being read and
  // IsPurchased is false.
  return PlantOffer{p[0], PlantRecordText::ReadInt(p[1]), PlantRecordText::ReadInt(p[2]),
                    PlantRecordText::ReadBool(p[3]), p.size() > 4 && PlantRecordText::ReadBool(p[4])};
}

std::string PlantOfferLastPurchaseData::ToString() const {
  return PlantRecordText::Join({Id, PlantRecordText::WriteBool(PlantWasUnlocked)});
}

std::optional<PlantOfferLastPurchaseData> PlantOfferLastPurchaseData::Parse(std::string_view text) {
  auto pieces = PlantRecordText::Split(text, 2);
  if (!pieces) {
    return std::nullopt;
  }
  return PlantOfferLastPurchaseData{(*pieces)[0], PlantRecordText::ReadBool((*pieces)[1])};
}

}  // namespace plant
