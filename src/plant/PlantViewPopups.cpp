// The plant screen's control handlers, its change-plant popups after purchases and its automatic offer.
#include "core/Syncer.h"
#include "engine/Popup.h"
#include "engine/PopupManager.h"
#include "game/CalendarDialog.h"
#include "game/GameDialog.h"
#include "plant/PlantBagPopup.h"
#include "plant/PlantChangePopup.h"
#include "plant/PlantCollectionLockedPopup.h"
#include "plant/PlantCollectionPopup.h"
#include "plant/PlantCollectionUnlockedPopup.h"
#include "plant/PlantDailyBoosterPopup.h"
#include "plant/PlantOfferPopup.h"
#include "plant/PlantView.h"
#include "plant/PlantsDataManager.h"
#include "plant/PlantsOfferManager.h"
#include "plant/PlantsSoundManager.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/NoConnectionPopup.h"
#include "shell/Dialogs/SettingsDialog.h"
#include "shell/Dialogs/ShopDialog.h"
#include "shell/pack/PacksDataManager.h"

namespace plant {

// Opens the dialogs and popups behind the plant screen's buttons and works off a queue of
// purchased offers, one round at a time. A purchase joins the back of the queue, while a rebuild
// refills it from the offers' own flags. Each round takes the front entry, provided the offer
// manager is initialized, and the change popup's hide event starts the next. The automatic offer
// runs apart from the queue, on its own time check.
void PlantView::SettingsClick() {
  SettingsDialog::Show();
}

void PlantView::ShopClick() {
  ShopDialog::Show();
}

void PlantView::PlayClick() {
  offerPurchasedListening_.Unsubscribe();
  PlantsSoundManager::Instance().StopSound(true);
  GameDialog::Show(GameState::Regular, PacksDataManager::LastUnlockedPackId(), true);
}

void PlantView::CalendarClick() {
  CalendarDialog::Show();
  PlantsSoundManager::Instance().StopSound(true);
}

void PlantView::BagClick() {
  PlantBagPopup::Show();
}

void PlantView::OfferClick() {
  PlantOfferPopup::Show(false);
}

void PlantView::DailyBoosterClick() {
  PlantDailyBoosterPopup::Show();
}

void PlantView::CollectionClick() {
  PlantsDataManager& data = PlantsDataManager::Instance();
  if (!data.IsAllPlantVideoClipAssetsLoaded(true)) {
    NoConnectionPopup::Show(kAssetsNotLoadedMessage);
    return;
  }
  // The clip check comes first, so a player without the clips sees the connection message even
  // while the collection is still locked.
  if (!PlantsDataManager::PlantsIsEnoughForUnlockCollectionPopup()) {
    PlantCollectionLockedPopup::Show();
    return;
  }
  PlantCollectionPopup::Show();
  parts_.canvasGroupFade->Fade(false);
  // Shown on top of the collection popup, then the flag is cleared so that the next click opens
  // the collection alone.
  if (DataManager::NeedShowPlantCollectionUnlockedPopup()) {
    PlantCollectionUnlockedPopup::Show();
    DataManager::SetNeedShowPlantCollectionUnlockedPopup(false);
  }
}

void PlantView::CloseClick() {
  PlantCollectionPopup::Show();
  Unsubscribe();
}

void PlantView::HideInternal() {
  Unsubscribe();
}

// Starts from an empty queue, so calling it again cannot queue an offer twice.
void PlantView::RebuildChangePopupQueue() {
  _changePopupQueue.clear();
  for (const PlantOffer* offer : PlantsOfferManager::Instance().GetPlantOffersAll()) {
    if (offer->IsPurchased && !offer->IsPurchaseShowed) {
      _changePopupQueue.push_back(offer->Id);
    }
  }
}

void PlantView::OnPlantOfferPurchased(const std::string& offerId) {
  _changePopupQueue.push_back(offerId);
  // With a popup open the offer only waits in the queue; the listener set by WatchLastShownPopup
  // picks it up when no popup is visible any more.
  if (engine::PopupManager::LastShownPopup() == nullptr) {
    ShowChangePlantPopupAfterPurchaseIfNeed();
  }
}

// The next change popup comes once the last other popup has closed: when a popup finishes hiding and no other
// is shown any more.
void PlantView::WatchLastShownPopup() {
  engine::Popup* last = engine::PopupManager::LastShownPopup();
  if (last == nullptr) {
    return;
  }
  // Only one popup is watched at a time, so the older listener goes before the new one is stored.
  watchedPopupListening_.Unsubscribe();
  watchedPopupListening_ = last->OnHideFinished().Subscribe([this] {
    if (engine::PopupManager::VisiblePopupsCount() == 0) {
      ShowChangePlantPopupAfterPurchaseIfNeed();
    }
  });
}

void PlantView::ShowChangePlantPopupAfterPurchaseIfNeed() {
  // Every round begins without the previous hide listener; when the queue is empty it returns here
  // unsubscribed and the chain ends.
  changePopupHidedListening_.Unsubscribe();
  PlantsOfferManager& offers = PlantsOfferManager::Instance();
  if (!offers.IsInitialized() || _changePopupQueue.empty()) {
    return;
  }
  // Copied, not referenced, because pop_front destroys the front element and the id is needed
  // until the last line.
  const std::string offerId = _changePopupQueue.front();
  _changePopupQueue.pop_front();
  const std::string plantId = PlantsConfigManager::Instance()->GetPlantOfferConfig(offerId).PlantId();
  PlantsDataManager& data = PlantsDataManager::Instance();
  if (data.IsPlantVideoClipAssetLoaded(plantId, data.GetPlant(plantId).Level, PlantGraphicType::Idle)) {
    PlantChangePopup::Show(plantId, !offers.GetPlantOfferLastPurchaseSelectData().PlantWasUnlocked);
  }
  // Closing this change popup brings the next queued one.
  changePopupHidedListening_ =
      PlantChangePopup::OnPopupHided().Subscribe([this] { ShowChangePlantPopupAfterPurchaseIfNeed(); });
  offers.SetPlantOfferPurchaseShowed(offerId);
}

// Returns true only when the popup was shown.
bool PlantView::ShowPlantOfferPopupAutoIfNeed() {
  PlantsOfferManager& offers = PlantsOfferManager::Instance();
  if (!offers.IsInitialized() || !PlantsDataManager::Instance().IsPlantOfferBeforeAutoShowTimeLeft()) {
    return false;
  }
  // The offer bought last is not put forward again while it is still the current one.
  if (offers.GetCurrentPlantOfferId() == offers.GetPlantOfferLastPurchaseSelectData().Id ||
      offers.IsPlantOffersUnlockedAll()) {
    return false;
  }
  PlantOfferPopup::Show(true);
  // The server's time is stored, not the device's, as the start of the next wait.
  PlantsDataManager::Instance().SetPlantOfferAutoShowTime(Syncer::ServerNow());
  return true;
}

}  // namespace plant
