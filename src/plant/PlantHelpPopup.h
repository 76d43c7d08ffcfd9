// How the collection works: plants, their rewards and the bags that bring new ones.
#pragma once

#include <string>
#include <string_view>

#include "shell/DialogUtil/BasePopup.h"

namespace plant {

class PlantHelpPopup : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "PlantHelpPopup";

  static void Register();
  static void Show();
  static PlantHelpPopup* Instance();

  std::string Name() const override { return std::string(kName); }
  void CloseClick() { HideInternal(); }
};

}  // namespace plant
