// The plant offers' load and save, their rotation on the server clock, and the purchase of one.
#include "plant/PlantsOfferManager.h"

#include <stdexcept>

#include "Analytics/AnalyticsEvents.h"
#include "core/Syncer.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "plant/PlantRecordText.h"
#include "plant/PlantStoredList.h"
#include "plant/PlantsDataManager.h"

namespace plant {
namespace {

// Keeps the id of the offer on display in the settings, with the time it was put there, and picks
// another at random once its period has passed. Init needs the plant tables set beforehand and
// restores the offers before it chooses; Update then checks the clock at each call. Only offers
// whose plant is still locked can be chosen, which the plant state answers. A purchase is recorded
// first, then unlocks the plant or adds experience, and is announced last.
engine::Settings& Store() {
  return engine::Settings::Current();
}

}  // namespace

PlantsOfferManager& PlantsOfferManager::Instance() {
  return engine::Process::Current().State<PlantsOfferManager>();
}

const PlantsConfigManager& PlantsOfferManager::Config() const {
  const PlantsConfigManager* manager = configManager_.Get();
  if (manager == nullptr) {
    throw std::logic_error("The plant offers have no plant tables");
  }
  return *manager;
}

void PlantsOfferManager::Init() {
  LoadPlantOffers();
  const std::vector<PlantOfferLastPurchaseData> last =
      PlantStoredList::Read<PlantOfferLastPurchaseData>(PLANT_OFFERS_LAST_PURCHASE_SERIALIZED);
  // With nothing stored the record is a default one; of several entries only the first counts.
  _plantOfferLastPurchaseData = last.empty() ? PlantOfferLastPurchaseData{} : last.front();
  // A stored offer whose period is still running stays on display across a restart.
  if (GetCurrentPlantOfferId().empty() || IsPlantOfferBeforeChangeTimeLeft()) {
    InitPlantOffer();
  }
  isInitialized_ = true;
}

void PlantsOfferManager::LoadPlantOffers() {
  const PlantsConfigManager& config = Config();
  PlantStoredList::Load(PLANT_OFFERS_SERIALIZED_KEY, _plantOffers, unknownOffers_,
                        [&config](const std::string& id) { return config.PlantOfferConfigs().Contains(id); });
  // Offers the table gained since the last save (all of them on a first run) start fresh, unsaved.
  for (const auto& [id, row] : config.PlantOfferConfigs()) {
    if (!_plantOffers.Contains(id)) {
      std::string key = id;
      _plantOffers.Add(std::move(key), PlantOffer{.Id = id}, PLANT_OFFERS_SERIALIZED_KEY);
    }
  }
}

void PlantsOfferManager::SavePlantOffers() {
  PlantStoredList::Save(PLANT_OFFERS_SERIALIZED_KEY, _plantOffers, unknownOffers_);
}

void PlantsOfferManager::Update() {
  const PlantsConfigManager* manager = configManager_.Get();
  // Without the allTaken_ test the hiding event would go out at every call: once all plants are
  // owned, InitPlantOffer writes no new time, so the period stays over.
  if (manager == nullptr || !manager->IsInitialized() || !isInitialized_ ||
      !PlantsDataManager::Instance().IsInitialized() || allTaken_) {
    return;
  }
  if (IsPlantOfferBeforeChangeTimeLeft()) {
    InitPlantOffer();
  }
}

std::int64_t PlantsOfferManager::GetSecondsAfterPlantOfferChanges() const {
  const lang::DateTime changed =
      PlantRecordText::ReadDateTime(Store().GetString(PLANT_OFFER_CHANGE_DATE_TIME));
  return PlantsDataManager::UnixSeconds(Syncer::ServerNow()) - PlantsDataManager::UnixSeconds(changed);
}

std::int64_t PlantsOfferManager::GetSecondsLeftBeforePlantOfferChanges() const {
  // Goes negative when the period is over and no new offer was chosen: with a period of 3600, 1000
  // seconds gone leave 2600, and 4000 leave -400.
  return Config().GetSecondsBeforePlantOfferChanges() - GetSecondsAfterPlantOfferChanges();
}

bool PlantsOfferManager::IsPlantOfferBeforeChangeTimeLeft() const {
  // True when the period is over, despite the name; it turns true as soon as the seconds left
  // reach 0.
  return GetSecondsAfterPlantOfferChanges() >= Config().GetSecondsBeforePlantOfferChanges();
}

bool PlantsOfferManager::IsOfferPlantUnlocked(const PlantOfferConfig& config) const {
  PlantsDataManager& plants = PlantsDataManager::Instance();
  // An offer of a plant the tables lack can never be sold: it counts as taken.
  return !Config().PlantConfigs().Contains(config.PlantId()) || plants.GetPlant(config.PlantId()).IsUnlocked;
}

bool PlantsOfferManager::IsPlantOffersUnlockedAll() const {
  // Without this, an empty offer list would count as fully owned, and InitPlantOffer would end the
  // rotation for the run.
  if (_plantOffers.Empty()) {
    return false;
  }
  for (const auto& [id, offer] : _plantOffers) {
    if (!IsOfferPlantUnlocked(Config().GetPlantOfferConfig(id))) {
      return false;
    }
  }
  return true;
}

void PlantsOfferManager::InitPlantOffer() {
  if (IsPlantOffersUnlockedAll()) {
    // The stored id and time stay as they were; only the event tells the screens to hide the
    // offers.
    allTaken_ = true;
    InvokeOffersVisibilityChanged(false);
    return;
  }
  // The offer now on display is not left out, so it can be chosen again while its plant is locked.
  std::vector<std::string> locked;
  for (const auto& [id, offer] : _plantOffers) {
    if (!IsOfferPlantUnlocked(Config().GetPlantOfferConfig(id))) {
      locked.push_back(id);
    }
  }
  // No offer at all: nothing goes on display and the card stays hidden.
  if (locked.empty()) {
    return;
  }
  const std::string offerId = Config().GetPlantOfferConfigRandom(locked)->Id();
  // Id and time are stored before the events go out, so a listener that asks for the current offer
  // gets the new one with its period just begun.
  Store().SetString(CURRENT_PLANT_OFFER_ID, offerId);
  Store().SetString(PLANT_OFFER_CHANGE_DATE_TIME, PlantRecordText::WriteDateTime(Syncer::ServerNow()));
  InvokeOffersVisibilityChanged(true);
  onPlantOfferChanged_.Invoke(offerId);
}

void PlantsOfferManager::InvokeOffersVisibilityChanged(bool visibility) {
  onPlantOffersVisibilityChanged_.Invoke(visibility);
}

std::vector<PlantOffer*> PlantsOfferManager::GetPlantOffersAll() {
  std::vector<PlantOffer*> offers;
  for (auto& [id, offer] : _plantOffers) {
    // The pointers lead into the live table; a change made through them reaches the store only
    // with the next SavePlantOffers.
    offers.push_back(&offer);
  }
  return offers;
}

PlantOffer& PlantsOfferManager::GetOffer(const std::string& offerId) {
  return _plantOffers.At(offerId);
}

std::string PlantsOfferManager::GetCurrentPlantOfferId() const {
  std::string id = Store().GetString(CURRENT_PLANT_OFFER_ID);
  // The null test comes first because Config throws without a manager; here that case gives an
  // empty id instead.
  return configManager_.Get() != nullptr && Config().PlantOfferConfigs().Contains(id) ? id : std::string();
}

void PlantsOfferManager::SetPlantOfferImpressionsNumber(const std::string& offerId, std::int32_t number) {
  GetOffer(offerId).ImpressionsNumber = number;
  SavePlantOffers();
}

void PlantsOfferManager::SetPlantOfferImpressionsAutoNumber(const std::string& offerId, std::int32_t number) {
  GetOffer(offerId).ImpressionsAutoNumber = number;
  SavePlantOffers();
}

void PlantsOfferManager::SetPlantOfferAutoShowLast(bool autoShow) {
  Store().SetInt(PLANT_OFFER_AUTO_SHOW_LAST, autoShow ? 1 : 0);
}

bool PlantsOfferManager::PlantOfferAutoShowLast() const {
  // Only a stored 1 reads as true.
  return Store().GetInt(PLANT_OFFER_AUTO_SHOW_LAST) == 1;
}

void PlantsOfferManager::SetPlantOfferPurchaseShowed(const std::string& offerId) {
  GetOffer(offerId).IsPurchaseShowed = true;
  SavePlantOffers();
}

void PlantsOfferManager::SetPlantOfferLastPurchaseData(const std::string& plantOfferId,
                                                       bool plantIsUnlocked) {
  // The flag holds whether the plant was owned before the purchase, which later tells a gain of
  // experience from an unlock.
  _plantOfferLastPurchaseData = PlantOfferLastPurchaseData{plantOfferId, plantIsUnlocked};
  Store().SetString(PLANT_OFFERS_LAST_PURCHASE_SERIALIZED, _plantOfferLastPurchaseData.ToString());
}

void PlantsOfferManager::ProcessPlantOfferPurchase(const std::string& offerId) {
  const PlantOfferConfig& config = Config().GetPlantOfferConfig(offerId);
  PlantOffer& offer = GetOffer(offerId);
  PlantsDataManager& plants = PlantsDataManager::Instance();
  // Must be read before UnlockPlant runs, since it decides both the stored record and the reward.
  const bool wasUnlocked = plants.GetPlant(config.PlantId()).IsUnlocked;
  SetPlantOfferLastPurchaseData(offerId, wasUnlocked);
  // Buying an offer that is not on display leaves the card visible. The change time is not
  // touched, so the next offer still waits for the period to end.
  if (offerId == GetCurrentPlantOfferId()) {
    InvokeOffersVisibilityChanged(false);
  }
  // Recorded before the plant changes hands, so the screen's queue knows of the purchase whatever follows.
  offer.IsPurchased = true;
  SavePlantOffers();
  if (wasUnlocked) {
    plants.ProcessAddingPlantExperience(config.PlantId(), plants.GetRandomPlantRewardExperience());
  } else {
    plants.UnlockPlant(config.PlantId());
    AnalyticsEvents::SendPlantUnlockAnalytics(offerId, config.PlantId());
  }
  // Comes last, so listeners find the purchase already saved.
  onPlantOfferPurchased_.Invoke(offerId);
}

}  // namespace plant
