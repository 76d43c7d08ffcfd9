// The button of a hint item (letter or word): the owned quantity, or the coin price when none is owned, and
// an activated look that a tap toggles. With none owned a tap buys one for coins, or opens the shop when the
// coins do not suffice.
#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "shell/ResourceItem.h"

class ResourceItemView : public engine::Component {
 public:
  enum class ViewState { None = 0, Activated = 1, Available = 2, NotAvailable = 3, Locked = 4 };

  // The button's look; the optional parts may be null.
  struct Parts {
    engine::Button* button = nullptr;  // its click runs OnClick
    engine::GameObject* availableContainer = nullptr;
    engine::GameObject* lockedContainer = nullptr;
    engine::GameObject* activatedContainer = nullptr;
    engine::GameObject* priceContainer = nullptr;
    engine::GameObject* quantityContainer = nullptr;
    engine::Text* priceText = nullptr;
    engine::Text* quantityText = nullptr;
  };

  // Wires the item and the look, and refreshes at once when the button is already enabled. The price and
  // quantity containers and the quantity text are required.
  void Setup(ResourceItem resourceItem, bool useAtOnce, const Parts& parts);

  // The tap: buys one when none is owned (or opens the shop), then toggles the activated look.
  void OnClick();
  // True locks the button; false unlocks it and shows the quantity or the price.
  void SetLocked(bool locked);
  // Leaves the activated look.
  void Deactivate() { Refresh(true); }
  ViewState State() const { return _state; }

  // Owned quantity and price of an item: letter and word hints only; any other item owns nothing and costs
  // the largest 32-bit integer.
  static int OwnedQuantity(ResourceItem item);
  static int Price(ResourceItem item);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetState(ViewState state);
  void Refresh(bool reset);
  void Listen();

  bool _useAtOnce = false;
  ResourceItem _resourceItem = ResourceItem::None;
  engine::Handle<engine::GameObject> _availableContainer;
  engine::Handle<engine::GameObject> _lockedContainer;
  engine::Handle<engine::GameObject> _activatedContainer;
  engine::Handle<engine::GameObject> _priceContainer;
  engine::Handle<engine::GameObject> _quantityContainer;
  engine::Handle<engine::Text> _priceText;
  engine::Handle<engine::Text> _quantityText;
  ViewState _state = ViewState::None;
};
