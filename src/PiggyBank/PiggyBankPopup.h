// The piggy bank's popup: the coins in the bank on a three-point bar, what the bank is waiting for, and the
// payout that turns every piggy coin into a coin.
#pragma once

#include <string>
#include <string_view>

#include "PiggyBank/PiggyBankProgressBarUpdater.h"
#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Vector2.h"
#include "shell/DialogUtil/BasePopup.h"

class PiggyBankPopup : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "PiggyBankPopup";
  // The store's product that pays the bank out.
  static constexpr std::string_view kProductId = "piggy_bank";

  // Registers the popup's template; once per run.
  static void Register();
  // Shows and fills the popup; `isAutoOffer` when the main menu offers it rather than the player asking.
  static void Show(bool isAutoOffer);
  // The popup shown last, or nullptr once it is gone.
  static PiggyBankPopup* Instance();
  // Raised when the bank's offer state changed (shown, paid out); it always has a listener.
  static engine::Event<>& OnPiggyStatusUpdatedEvent();

  std::string Name() const override { return std::string(kName); }
  // The payout control: buys the bank through the store and pays it out once bought.
  void BuyClick();
  // Pays the bank out; the popup stays open.
  void OnPiggyBankPurchased();
  void Hide() { HideInternal(); }

  const PiggyBankProgressBarUpdater& ProgressBar() const { return _progressBar; }
  const engine::Button& BuyButton() const { return *_buyButton; }
  const engine::Text& BuyButtonText() const { return *_buyButtonText; }
  const engine::Text& InfoText() const { return *_infoText; }
  const engine::Text& CoinsText() const { return *_coinsText; }
  bool FullShown() const { return _fullObject->ActiveSelf(); }
  bool CoinsShown() const { return _coinsObject->ActiveSelf(); }
  bool IsAutoOffer() const { return _isAutoOffer; }

 private:
  void Fill(bool isAutoOffer);
  // Every piggy coin becomes a coin, flying from `from`.
  static void PayOut(engine::Vector2 from);

  PiggyBankProgressBarUpdater _progressBar;
  engine::Handle<engine::Text> _buyButtonText;
  engine::Handle<engine::Button> _buyButton;
  engine::Handle<engine::Text> _infoText;
  engine::Handle<engine::Text> _coinsText;
  engine::Handle<engine::GameObject> _coinsObject;
  engine::Handle<engine::GameObject> _fullObject;
  engine::Handle<engine::RectTransform> _coinsSpawnPoint;
  bool _isAutoOffer = false;
};
