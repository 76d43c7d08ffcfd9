// The plant offer on display: its picture, title, the plant it brings, the time until the offers rotate, and
// its buy control, which buys through the store.
#pragma once

#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "shell/DialogUtil/BasePopup.h"
#include "shell/TimerText.h"

namespace plant {

class PlantOfferPopup : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "PlantOfferPopup";

  static void Register();
  // `autoShow`: shown by the menu on its own rather than from the offer card.
  static void Show(bool autoShow);
  static PlantOfferPopup* Instance();
  // The store's product of an offer.
  static std::string ProductId(const std::string& offerId) { return "plant_offer_" + offerId; }

  std::string Name() const override { return std::string(kName); }
  void CloseClick() { HideInternal(); }
  void HelpClick();
  // Buys the offer through the store; once bought the offer's plant is unlocked and the popup closes.
  void BuyClick();
  void OnPurchaseCompleted() { HideInternal(); }

  const std::string& PlantId() const { return _plantId; }
  const std::string& OfferId() const { return offerId_; }
  engine::Image& OfferImage() const { return *_offerImage; }
  engine::Text& OfferTitleText() const { return *_offerTitleText; }
  engine::Text& PlantTitleText() const { return *_plantTitleText; }
  engine::Button& BuyButton() const { return *_buyButton; }

 protected:
  // The rotation timer.
  void Update() override;
  void OnDestroy() override;

 private:
  void Init(bool autoShow);

  engine::Handle<engine::Image> _offerImage;
  engine::Handle<engine::Text> _offerTitleText;
  engine::Handle<engine::Text> _plantTitleText;
  engine::Handle<TimerText> _timerText;
  engine::Handle<engine::Button> _buyButton;
  std::string _plantId;
  std::string offerId_;
};

}  // namespace plant
