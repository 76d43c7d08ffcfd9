// The stored state of the plant offers: each offer's impressions and purchase, and the offer bought last.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plant {

struct PlantOffer {
  std::string Id;
  std::int32_t ImpressionsNumber = 0;
  std::int32_t ImpressionsAutoNumber = 0;
  bool IsPurchaseShowed = false;
  // Set on purchase so the plant screen can queue what follows it; older texts lack the piece (false).
  bool IsPurchased = false;

  friend bool operator==(const PlantOffer&, const PlantOffer&) = default;

  // Id|ImpressionsNumber|ImpressionsAutoNumber|IsPurchaseShowed|IsPurchased.
  std::string ToString() const;
  // None for a text of fewer than four pieces.
  static std::optional<PlantOffer> Parse(std::string_view text);
};

struct PlantOfferLastPurchaseData {
  std::string Id;
  bool PlantWasUnlocked = false;

  friend bool operator==(const PlantOfferLastPurchaseData&, const PlantOfferLastPurchaseData&) = default;

  // Id|PlantWasUnlocked.
  std::string ToString() const;
  static std::optional<PlantOfferLastPurchaseData> Parse(std::string_view text);
};

}  // namespace plant
