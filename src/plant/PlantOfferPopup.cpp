// The offer popup, its template, its impressions and its purchase.
#include "plant/PlantOfferPopup.h"

#include "Analytics/AnalyticsEvents.h"
#include "engine/Localization.h"
#include "engine/Palette.h"
#include "engine/PopupDatabase.h"
#include "engine/Widgets.h"
#include "plant/PlantOfferHelpPopup.h"
#include "plant/PlantPopups.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsOfferManager.h"
#include "shell/Dialogs/PopupLayout.h"
#include "shell/Purchases.h"

namespace plant {
namespace {

namespace pal = engine::palette;

}  // namespace

// Builds the plant offer popup's template, fills it from the current offer, counts the showing and
// sends the purchase to the store. Show goes through ShowKept, which registers the template first,
// and Init then fixes the offer id that a later buy click uses. Update refreshes the countdown,
// and the popup closes on a completed purchase or when the offers' visibility turns off.
void PlantOfferPopup::Register() {
  // ShowKept calls Register before each showing, so a name that is already in the database is left
  // as it is.
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    PopupLayout::Panel panel = PopupLayout::CreatePanel(root, 1300, {}, {});
    auto& popup = root.AddComponent<PlantOfferPopup>();
    engine::GameObject& body = panel.panel;
    popup._offerTitleText = panel.title;
    panel.message.gameObject().SetActive(false);
    PopupLayout::AddCloseButton(body).OnClick().Subscribe(popup, [&popup] { popup.CloseClick(); });
    engine::Button& help =
        engine::Widgets::CreateButton(body, "Help", "?", {.sprite = "circle", .color = pal::kChip});
    help.rectTransform().Place({0, 1}, {90, -100}, {90, 90});
    help.OnClick().Subscribe(popup, [&popup] { popup.HelpClick(); });

    popup._offerImage = engine::Widgets::CreateImage(body, "Offer", "");
    popup._offerImage->rectTransform().Place({0.5F, 0.5F}, {0, 140}, {600, 600});
    popup._offerImage->SetPreserveAspect(true);
    popup._plantTitleText = engine::Widgets::CreateText(body, "Plant", "", {.fontSize = 52});
    popup._plantTitleText->rectTransform().Place({0.5F, 0.5F}, {0, -220}, {800, 90});
    engine::Image& timer = engine::Widgets::CreatePanel(body, "Timer", pal::kCounter, "pill");
    timer.rectTransform().Place({0.5F, 0.5F}, {0, -320}, {300, 70});
    engine::Text& timerText = engine::Widgets::CreateText(timer.gameObject(), "Text", "", {.fontSize = 36});
    timerText.rectTransform().Stretch();
    popup._timerText = timer.gameObject().AddComponent<TimerText>();
    popup._timerText->SetTimerLabel(&timerText);
    engine::Button& buy = PopupLayout::AddButton(body, "Buy", "shop_buy", 0, pal::kOrange);
    buy.OnClick().Subscribe(popup, [&popup] { popup.BuyClick(); });
    popup._buyButton = buy;

    // The popup is passed as the owner of the subscription, and OnDestroy uses that same owner to
    // end it.
    PlantsOfferManager::Instance().OnPlantOffersVisibilityChanged().Subscribe(popup, [&popup](bool visible) {
      if (!visible) {
        popup.CloseClick();
      }
    });
  });
}

void PlantOfferPopup::Show(bool autoShow) {
  // When the popup cannot be shown, Init is skipped, so no impression is counted and no analytics
  // event is sent.
  if (PlantOfferPopup* popup = ShowKept<PlantOfferPopup>()) {
    popup->Init(autoShow);
  }
}

PlantOfferPopup* PlantOfferPopup::Instance() {
  return KeptInstance<PlantOfferPopup>();
}

void PlantOfferPopup::Init(bool autoShow) {
  PlantsOfferManager& offers = PlantsOfferManager::Instance();
  const PlantsConfigManager& config = *PlantsConfigManager::Instance();
  // Kept for the whole showing: BuyClick buys this id even if the manager's current offer has
  // changed since.
  offerId_ = offers.GetCurrentPlantOfferId();
  const PlantOffer& offer = offers.GetOffer(offerId_);
  const PlantOfferConfig& row = config.GetPlantOfferConfig(offerId_);
  _plantId = row.PlantId();
  // BuyClick turns the button off and a completed purchase does not turn it on again, so each
  // showing starts by enabling it.
  _buyButton->SetInteractable(true);
  // A row may have no popup sprite; the picture then gets an empty sprite name.
  _offerImage->SetSprite(row.PopupSprite() != nullptr ? row.PopupSprite()->Name() : "");
  _offerTitleText->SetText(engine::Localization::Translate(row.LocalizationKey()));
  _plantTitleText->SetText(
      engine::Localization::Translate(config.GetPlantConfig(_plantId).LocalizationKey()));
  // Automatic and manual showings have separate counters: with 2 automatic and 5 manual so far, an
  // automatic showing makes them 3 and 5.
  if (autoShow) {
    offers.SetPlantOfferImpressionsAutoNumber(offerId_, offer.ImpressionsAutoNumber + 1);
  } else {
    offers.SetPlantOfferImpressionsNumber(offerId_, offer.ImpressionsNumber + 1);
  }
  offers.SetPlantOfferAutoShowLast(autoShow);
  // Read again after the setters, so that the analytics event carries the counts with this showing
  // included.
  const PlantOffer& counted = offers.GetOffer(offerId_);
  AnalyticsEvents::SendPlantShopOpenOfferAnalytics(offerId_, counted.ImpressionsNumber,
                                                   counted.ImpressionsAutoNumber, autoShow);
}

void PlantOfferPopup::Update() {
  if (_timerText->gameObject().ActiveInHierarchy()) {
    _timerText->UpdateTimer(
        static_cast<std::int32_t>(PlantsOfferManager::Instance().GetSecondsLeftBeforePlantOfferChanges()));
  }
}

void PlantOfferPopup::HelpClick() {
  PlantOfferHelpPopup::Show();
}

void PlantOfferPopup::BuyClick() {
  // One purchase at a time; the answer may come after the popup has closed, and still unlocks the plant.
  _buyButton->SetInteractable(false);
  // The callback holds a handle and not `this`, because the popup may be gone when the store
  // answers; Get then gives nullptr.
  engine::Handle<PlantOfferPopup> popup = *this;
  Purchases::Current().Buy(ProductId(offerId_), [popup, offerId = offerId_](Purchases::Result result) {
    // The purchase is processed with the captured offer id before the popup is looked up, since
    // the early return below would otherwise skip it.
    if (result == Purchases::Result::Purchased) {
      PlantsOfferManager::Instance().ProcessPlantOfferPurchase(offerId);
    }
    PlantOfferPopup* shown = popup.Get();
    if (shown == nullptr) {
      return;
    }
    if (result == Purchases::Result::Purchased) {
      shown->OnPurchaseCompleted();
    } else {
      // A result other than Purchased leaves the popup open and gives the button back for another
      // try.
      shown->_buyButton->SetInteractable(true);
    }
  });
}

void PlantOfferPopup::OnDestroy() {
  PlantsOfferManager::Instance().OnPlantOffersVisibilityChanged().Unsubscribe(*this);
}

}  // namespace plant
