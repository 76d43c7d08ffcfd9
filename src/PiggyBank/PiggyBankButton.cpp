// The piggy button's layout, the deposit's flight and the sticker.
#include "PiggyBank/PiggyBankButton.h"

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "PiggyBank/PiggyBankPopup.h"
#include "core/RCManager.h"
#include "core/RCManagerKeys.h"
#include "engine/Button.h"
#include "engine/Widgets.h"
#include "shell/DataManager.h"
#include "shell/Extentions/RectTransformExtensions.h"
#include "shell/MainDialog.h"
#include "shell/ResourceAnimator.h"

namespace {

namespace pal = engine::palette;

}  // namespace

// Adds the component first, then creates the widgets under the slot and keeps handles to those
// that OnFocused and UpdatePiggyCoins use later, so both rely on this having run.
PiggyBankButton& PiggyBankButton::Build(engine::GameObject& slot) {
  auto& button = slot.AddComponent<PiggyBankButton>();
  // Set before the widgets because the sticker image further down is created in _newOfferColor.
  button._newOfferColor = pal::kRed;
  button._showedOfferColor = pal::kOrange;
  engine::Image& face = engine::Widgets::CreatePanel(slot, "Piggy bank", pal::kWhite, "button");
  face.rectTransform().Stretch();
  face.gameObject().AddComponent<engine::Button>().OnClick().Subscribe(
      button, [&button] { button.OnPiggyButtonClicked(); });
  engine::Image& pig = engine::Widgets::CreateImage(face.gameObject(), "Pig", "piggy");
  pig.rectTransform().Place({0.5F, 0.5F}, {0, 14}, {110, 110});
  // The pig, the pill and the sticker are taken out of raycasts so that a tap on them still
  // reaches the face, which carries the button.
  pig.SetRaycastTarget(false);
  button._buttonCenter = &pig.rectTransform();

  engine::Image& pill =
      engine::Widgets::CreatePanel(face.gameObject(), "Piggy coins", pal::kBackgroundTop, "pill");
  pill.rectTransform().Place({0.5F, 0}, {0, -22}, {150, 52});
  pill.SetRaycastTarget(false);
  engine::Text& count =
      engine::Widgets::CreateText(pill.gameObject(), "Count", "", {.fontSize = 34, .wrap = false});
  count.rectTransform().Stretch();
  auto& counter = pill.gameObject().AddComponent<PigCoin>();
  counter.Setup(&count, &pill.rectTransform(), false);
  button._pigCoin = &counter;

  engine::Image& sticker =
      engine::Widgets::CreateImage(face.gameObject(), "Sticker", "badge", button._newOfferColor);
  sticker.rectTransform().Place({1, 1}, {18, 18}, {60, 60});
  sticker.SetRaycastTarget(false);
  engine::Widgets::CreateText(sticker.gameObject(), "Label", "!", {.fontSize = 40}).rectTransform().Stretch();
  button._offerSticker = &sticker.gameObject();
  button._stickerImage = &sticker;
  return button;
}

// Handles a deposit that is already waiting when the button appears, without needing a focus
// change first.
void PiggyBankButton::Start() {
  OnFocused();
}

// Both events are global and both handlers capture this, so each subscription made here has its
// counterpart in OnDisable. Losing focus is ignored; only gaining it can start a deposit flight.
void PiggyBankButton::OnEnable() {
  MainDialog::OnDialogFocusChanged().Subscribe(*this, [this](bool focus) {
    if (focus) {
      OnFocused();
    }
  });
  PiggyBankPopup::OnPiggyStatusUpdatedEvent().Subscribe(*this, [this] { UpdatePiggyCoins(); });
}

void PiggyBankButton::OnDisable() {
  MainDialog::OnDialogFocusChanged().Unsubscribe(*this);
  PiggyBankPopup::OnPiggyStatusUpdatedEvent().Unsubscribe(*this);
}

// With a deposit of 0 or less only the view is refreshed. Otherwise the view is refreshed from the
// animator's callback.
void PiggyBankButton::OnFocused() {
  const int deposit = DataManager::PiggyBankDeposit();
  if (deposit <= 0) {
    UpdatePiggyCoins();
    return;
  }
  // The callback holds a handle rather than this, since the button may be gone when it runs; Get
  // then gives nullptr and the refresh is skipped.
  const engine::Handle<PiggyBankButton> self(this);
  ResourceAnimator::ChangeQuantityAnimated(ResourceItem::PiggyCoin, deposit,
                                           Extentions::RectTransformExtensions::WorldCenter(*_buttonCenter),
                                           "piggy_bank_deposit", 0.1F, 5, [self] {
                                             if (PiggyBankButton* button = self.Get()) {
                                               button->UpdatePiggyCoins();
                                             }
                                           });
  AndroidIosFirebaseAnalyticsManager::SendEvent("piggy_progress",
                                                {{"session_uuid", DataManager::GameSessionID()},
                                                 {"accumulated", DataManager::PiggyCoins()},
                                                 {"buy_offer_name", "piggy_bank"},
                                                 {"buy_status", "progress"}},
                                                true);
  // Clearing the deposit keeps the next focus from adding it again: a deposit of 12 flies once,
  // and the following call reads 0 and only redraws.
  DataManager::SetPiggyBankDeposit(0);
}

void PiggyBankButton::UpdatePiggyCoins() {
  // The sticker appears at the capacity itself: with a capacity of 100, 99 coins hide it and 100
  // show it.
  _offerSticker->SetActive(DataManager::PiggyCoins() >=
                           RCManager::GetInt(RCManagerKeys::PIG_COIN_BOARDER, 0));
  // The flag is set when the popup is filled with a full bank and cleared by a purchase, so the
  // colour tells an unseen full bank from one already opened.
  _stickerImage->SetColor(DataManager::IsPiggyFullBankOfferShowed() ? _showedOfferColor : _newOfferColor);
  _pigCoin->UpdateViewExternal();
}

void PiggyBankButton::OnPiggyButtonClicked() {
  PiggyBankPopup::Show(false);
}
