// The hint item button: its states, its refresh from the store and its tap.
#include "shell/ResourceItemView.h"

#include <limits>
#include <string>

#include "core/RCManager.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/ShopDialog.h"

namespace {

// Runs a hint button whose look follows the stored quantity and price. Setup stores the parts and
// refreshes a button that is already active; later enabling, change events, taps and unlocking
// lead to Refresh or SetState, and SetState switches the containers and the state together.
// Refresh does nothing while Locked, so unlocking goes through SetLocked. Between OnEnable and
// OnDisable the button listens to its item's change event, so a quantity changed elsewhere shows
// here too.
void SetActiveIfPresent(engine::GameObject* object, bool active) {
  if (object != nullptr) {
    object->SetActive(active);
  }
}

engine::Event<>* ChangeEventOf(ResourceItem item) {
  switch (item) {
    case ResourceItem::Letter:
      return &DataManager::LetterAmountChangedEvent();
    case ResourceItem::Word:
      return &DataManager::WordHintAmountChangedEvent();
    default:
      return nullptr;
  }
}

}  // namespace

void ResourceItemView::Setup(ResourceItem resourceItem, bool useAtOnce, const Parts& parts) {
  _resourceItem = resourceItem;
  _useAtOnce = useAtOnce;
  _availableContainer = parts.availableContainer;
  _lockedContainer = parts.lockedContainer;
  _activatedContainer = parts.activatedContainer;
  _priceContainer = parts.priceContainer;
  _quantityContainer = parts.quantityContainer;
  _priceText = parts.priceText;
  _quantityText = parts.quantityText;
  if (parts.button != nullptr) {
    parts.button->OnClick().Subscribe(*this, [this] { OnClick(); });
  }
  // OnEnable gives up until the parts are set, so a button enabled before Setup gets its first
  // refresh and its subscription here.
  if (gameObject().ActiveInHierarchy()) {
    OnEnable();
  }
}

int ResourceItemView::OwnedQuantity(ResourceItem item) {
  switch (item) {
    case ResourceItem::Letter:
      return DataManager::LetterBonusAmount();
    case ResourceItem::Word:
      return DataManager::WordBonusAmount();
    default:
      return 0;
  }
}

int ResourceItemView::Price(ResourceItem item) {
  switch (item) {
    case ResourceItem::Letter:
      return RCManager::GetInt(RCManager::LETTER_BONUS_PRICE, 0);
    case ResourceItem::Word:
      return RCManager::GetInt(RCManager::WORD_BONUS_PRICE, 0);
    default:
      // Keeps the item out of reach: OnClick opens the shop for any balance below this.
      return std::numeric_limits<int>::max();
  }
}

void ResourceItemView::OnClick() {
  if (_state == ViewState::Locked) {
    return;
  }
  if (OwnedQuantity(_resourceItem) == 0) {
    const int price = Price(_resourceItem);
    if (DataManager::Coins() < price) {
      ShopDialog::Show();
      return;
    }
    DataManager::ChangeQuantity(ResourceItem::Coin, -price, "buy_" + ToString(_resourceItem), false);
    DataManager::ChangeQuantity(_resourceItem, 1, "buy_from_riv_" + std::to_string(price), false);
  }
  // A purchase above does not end the tap, so buying from a button that is not activated also
  // activates it, unless _useAtOnce is set.
  if (_state == ViewState::Activated) {
    Refresh(true);
  } else if (!_useAtOnce) {
    SetState(ViewState::Activated);
  }
}

void ResourceItemView::SetLocked(bool locked) {
  if (locked) {
    SetState(ViewState::Locked);
    return;
  }
  // Refresh returns at once while Locked, so the state has to leave it first.
  SetState(ViewState::None);
  Refresh(true);
}

void ResourceItemView::OnEnable() {
  if (!_quantityContainer) {
    return;  // not set up yet; Setup refreshes
  }
  Refresh(true);
  Listen();
}

void ResourceItemView::OnDisable() {
  if (engine::Event<>* changed = ChangeEventOf(_resourceItem)) {
    changed->Unsubscribe(*this);
  }
}

void ResourceItemView::Listen() {
  engine::Event<>* changed = ChangeEventOf(_resourceItem);
  if (changed == nullptr) {
    return;
  }
  // Setup and OnEnable can both lead here for the same button; dropping the old subscription first
  // keeps it to one refresh per change.
  changed->Unsubscribe(*this);
  changed->Subscribe(*this, [this] { Refresh(false); });
}

void ResourceItemView::SetState(ViewState state) {
  // This container stays on in every state but Locked, so also with the activated look and with
  // the price.
  SetActiveIfPresent(_availableContainer.Get(), state != ViewState::Locked);
  SetActiveIfPresent(_activatedContainer.Get(), state == ViewState::Activated);
  SetActiveIfPresent(_lockedContainer.Get(), state == ViewState::Locked);
  SetActiveIfPresent(_quantityContainer.Get(), state == ViewState::Available);
  SetActiveIfPresent(_priceContainer.Get(), state == ViewState::NotAvailable);
  _state = state;
}

void ResourceItemView::Refresh(bool reset) {
  if (_state == ViewState::Locked) {
    return;
  }
  const int quantity = OwnedQuantity(_resourceItem);
  // A change event keeps the activated look while some are left, say from 3 to 2; at 0 the button
  // goes on to show the price.
  if (quantity > 0 && _state == ViewState::Activated && !reset) {
    return;
  }
  if (quantity != 0) {
    SetState(ViewState::Available);
    _quantityText->SetText(std::to_string(quantity));
  } else {
    SetState(ViewState::NotAvailable);
    if (_priceText) {
      _priceText->SetText(std::to_string(Price(_resourceItem)));
    }
  }
}
