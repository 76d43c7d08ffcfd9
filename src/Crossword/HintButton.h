// The button of one hint type: the owned quantity, or the coin price with a buy action when none is owned.
#pragma once

#include "Crossword/Hints.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "shell/ResourceItem.h"

class HintButton : public engine::Component {
 public:
  struct Parts {
    ResourceItem hintType = ResourceItem::Letter;
    engine::GameObject* buyHintButton = nullptr;
    Hints* hints = nullptr;
    engine::GameObject* useHintButton = nullptr;
    engine::Text* hintQuantity = nullptr;
    engine::Text* hintPrice = nullptr;
  };
  void Setup(const Parts& parts);
  // Buys and runs the hint with enough coins; otherwise opens the shop.
  void TryToPurchaseItem();
  void Refresh();
  int Price() const { return _price; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  ResourceItem _hintType = ResourceItem::Letter;
  engine::Handle<engine::GameObject> _buyHintButton;
  engine::Handle<Hints> _hints;
  engine::Handle<engine::GameObject> _useHintButton;
  engine::Handle<engine::Text> _hintQuantity;
  engine::Handle<engine::Text> _hintPrice;
  int _price = 0;
  engine::Subscription _changed;
};
