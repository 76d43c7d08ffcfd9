// The notice, shown once, that the plant collection has opened.
#pragma once

#include <string>
#include <string_view>

#include "shell/DialogUtil/BasePopup.h"

namespace plant {

class PlantCollectionUnlockedPopup : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "PlantCollectionUnlockedPopup";

  static void Register();
  static void Show();
  static PlantCollectionUnlockedPopup* Instance();

  std::string Name() const override { return std::string(kName); }
  void CloseClick() { HideInternal(); }
};

}  // namespace plant
