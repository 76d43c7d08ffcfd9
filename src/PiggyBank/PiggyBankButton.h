// The piggy bank's button on the main menu: the bank's coins, the sticker of a full bank, and the flight of
// the levels' deposit into the bank whenever the menu comes to the front.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "shell/PigCoin.h"

class PiggyBankButton : public engine::Component {
 public:
  // Builds the button under `slot`, which the menu places and sizes.
  static PiggyBankButton& Build(engine::GameObject& slot);

  // Moves the deposit into the bank, flying it from the button.
  void OnFocused();
  // The sticker and the counter from the stored bank.
  void UpdatePiggyCoins();
  void OnPiggyButtonClicked();

  bool StickerShown() const { return _offerSticker->ActiveSelf(); }
  engine::Color StickerColor() const { return _stickerImage->Color(); }
  const PigCoin& Counter() const { return *_pigCoin; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Handle<engine::RectTransform> _buttonCenter;
  engine::Handle<PigCoin> _pigCoin;
  engine::Color _newOfferColor;
  engine::Color _showedOfferColor;
  engine::Handle<engine::GameObject> _offerSticker;
  engine::Handle<engine::Image> _stickerImage;
};
