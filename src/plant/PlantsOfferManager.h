// The single plants sold as offers: every offer's impressions and purchase, the offer on display and its
// rotation among the offers whose plant is still locked, and what buying one does. One per run, made on first
// use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "plant/PlantConfigTable.h"
#include "plant/PlantOffer.h"
#include "plant/PlantsConfigManager.h"

namespace plant {

class PlantsOfferManager {
 public:
  static constexpr std::string_view CURRENT_PLANT_OFFER_ID = "CURRENT_PLANT_OFFER_ID";
  static constexpr std::string_view PLANT_OFFER_CHANGE_DATE_TIME = "PLANT_OFFER_CHANGE_DATE_TIME";
  static constexpr std::string_view PLANT_OFFERS_SERIALIZED_KEY = "PLANT_OFFERS_SERIALIZED_KEY";
  static constexpr std::string_view PLANT_OFFERS_LAST_PURCHASE_SERIALIZED =
      "PLANT_OFFERS_LAST_PURCHASE_SERIALIZED";
  static constexpr std::string_view PLANT_OFFER_AUTO_SHOW_LAST = "PLANT_OFFER_AUTO_SHOW_LAST";

  static PlantsOfferManager& Instance();

  PlantsConfigManager* ConfigManager() const { return configManager_.Get(); }
  void SetConfigManager(PlantsConfigManager& manager) {
    configManager_ = engine::Handle<PlantsConfigManager>(&manager);
  }

  bool IsInitialized() const { return isInitialized_; }
  engine::Event<std::string>& OnPlantOfferPurchased() { return onPlantOfferPurchased_; }
  engine::Event<std::string>& OnPlantOfferChanged() { return onPlantOfferChanged_; }
  engine::Event<bool>& OnPlantOffersVisibilityChanged() { return onPlantOffersVisibilityChanged_; }

  // Reloads the offers and the last purchase from the store (first run: one fresh offer per table row, not
  // saved) and chooses an offer when none is on display or its time is over.
  void Init();
  // The per-frame step: a new offer once the one on display has had its time.
  void Update();

  bool IsPlantOfferBeforeChangeTimeLeft() const;
  std::int64_t GetSecondsAfterPlantOfferChanges() const;
  std::int64_t GetSecondsLeftBeforePlantOfferChanges() const;
  // False without offers; otherwise whether every offer's plant is owned.
  bool IsPlantOffersUnlockedAll() const;
  // Puts an offer of a locked plant on display, or hides the offers for the rest of the run when none is
  // left.
  void InitPlantOffer();
  void InvokeOffersVisibilityChanged(bool visibility);

  std::vector<PlantOffer*> GetPlantOffersAll();
  // An id the offers lack fails hard (std::out_of_range).
  PlantOffer& GetOffer(const std::string& offerId);
  // The offer on display; empty when none is, or when the stored id names an offer the table lacks.
  std::string GetCurrentPlantOfferId() const;
  const PlantOfferLastPurchaseData& GetPlantOfferLastPurchaseSelectData() const {
    return _plantOfferLastPurchaseData;
  }

  void SetPlantOfferImpressionsNumber(const std::string& offerId, std::int32_t number);
  void SetPlantOfferImpressionsAutoNumber(const std::string& offerId, std::int32_t number);
  void SetPlantOfferAutoShowLast(bool autoShow);
  bool PlantOfferAutoShowLast() const;
  void SetPlantOfferPurchaseShowed(const std::string& offerId);
  void SetPlantOfferLastPurchaseData(const std::string& plantOfferId, bool plantIsUnlocked);
  // Unlocks the offer's plant, or gives an owned one a bag draw's experience, and records the purchase.
  void ProcessPlantOfferPurchase(const std::string& offerId);

 private:
  const PlantsConfigManager& Config() const;
  void LoadPlantOffers();
  void SavePlantOffers();
  bool IsOfferPlantUnlocked(const PlantOfferConfig& config) const;

  engine::Handle<PlantsConfigManager> configManager_;
  bool isInitialized_ = false;
  engine::Event<std::string> onPlantOfferPurchased_;
  engine::Event<std::string> onPlantOfferChanged_;
  engine::Event<bool> onPlantOffersVisibilityChanged_;
  PlantConfigTable<std::string, PlantOffer> _plantOffers;
  // Stored offers the table no longer knows: carried through saves, never used.
  std::vector<std::string> unknownOffers_;
  PlantOfferLastPurchaseData _plantOfferLastPurchaseData;
  // Every offer's plant is owned: the rotation stops until the next run.
  bool allTaken_ = false;
};

}  // namespace plant
