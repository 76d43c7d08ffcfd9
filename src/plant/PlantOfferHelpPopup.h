// The help picture of the offer on display.
#pragma once

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/Image.h"
#include "shell/DialogUtil/BasePopup.h"

namespace plant {

// Shows a help picture in a popup of its own: callers go through the static Show, reach the popup
// by Instance, and a close click only hides it through the base class.
class PlantOfferHelpPopup : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "PlantOfferHelpPopup";

  static void Register();
  static void Show();
  static PlantOfferHelpPopup* Instance();

  std::string Name() const override { return std::string(kName); }
  void CloseClick() { HideInternal(); }

  engine::Image& OfferImage() const { return *_offerImage; }

 private:
  engine::Handle<engine::Image> _offerImage;
};

}  // namespace plant
