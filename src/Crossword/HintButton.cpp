// The hint button's price, owned count and purchase.
#include "Crossword/HintButton.h"

#include <string>

#include "engine/Button.h"
#include "game/GameSound.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/ShopDialog.h"

// Keeps one hint button in step with the player's stock and hands a purchase to Hints. Setup
// stores the hint type and the parts and has to come before Start, which shows the price and binds
// the buy button. While the button is enabled, a change in the quantity of its own resource leads
// back to Refresh, which swaps the use and buy buttons. TryToPurchaseItem decides between the hint
// and the shop but takes no coins itself.
void HintButton::Setup(const Parts& parts) {
  _hintType = parts.hintType;
  _buyHintButton = parts.buyHintButton;
  _hints = parts.hints;
  _useHintButton = parts.useHintButton;
  _hintQuantity = parts.hintQuantity;
  _hintPrice = parts.hintPrice;
}

void HintButton::Start() {
  _price = Hints::Price(_hintType);
  if (engine::Text* price = _hintPrice.Get()) {
    price->SetText(std::to_string(_price));
  }
  if (engine::GameObject* buy = _buyHintButton.Get()) {
    if (auto* button = buy->GetComponent<engine::Button>()) {
      button->OnClick().Subscribe(*this, [this] { TryToPurchaseItem(); });
    }
  }
  Refresh();
}

void HintButton::OnEnable() {
  // The subscription lasts from OnEnable to OnDisable, so changes made while the button is
  // disabled are not heard; the Refresh below catches up on them.
  _changed = DataManager::OnResourceQuantityChangedEvent().Subscribe([this](ResourceItem item, int) {
    if (item == _hintType) {
      Refresh();
    }
  });
  Refresh();
}

void HintButton::OnDisable() {
  _changed.Unsubscribe();
}

void HintButton::Refresh() {
  int owned = 0;
  switch (_hintType) {
    case ResourceItem::Letter:
      owned = DataManager::LetterBonusAmount();
      break;
    case ResourceItem::Rocket:
      owned = DataManager::Rockets();
      break;
    case ResourceItem::SpecifiedLetter:
      owned = DataManager::SpecifiedLetters();
      break;
    default:
      break;
  }
  // At 0 the text keeps its last number, since the use button is hidden then and the buy button
  // takes its place.
  if (engine::Text* quantity = _hintQuantity.Get(); quantity != nullptr && owned > 0) {
    quantity->SetText(std::to_string(owned));
  }
  if (engine::GameObject* use = _useHintButton.Get()) {
    use->SetActive(owned > 0);
  }
  if (engine::GameObject* buy = _buyHintButton.Get()) {
    buy->SetActive(owned <= 0);
  }
}

void HintButton::TryToPurchaseItem() {
  // The price as shown now: a remote change since the start is read again.
  _price = Hints::Price(_hintType);
  if (engine::Text* price = _hintPrice.Get()) {
    price->SetText(std::to_string(_price));
  }
  // Coins equal to the price are enough. Hints does the charging, and for a chosen letter only
  // once a cell is tapped, so nothing is deducted here.
  if (DataManager::Coins() >= _price) {
    if (Hints* hints = _hints.Get()) {
      hints->PurchasedHint(_hintType);
    }
    return;
  }
  ShopDialog::Show();
  GameSound::Play(gameObject(), "click");
}
