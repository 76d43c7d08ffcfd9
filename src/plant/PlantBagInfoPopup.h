// The chance of each rarity in the bag on sale.
#pragma once

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Text.h"
#include "shell/DialogUtil/BasePopup.h"

namespace plant {

// Declares a popup that lists a bag's rarities, reached through static calls: Register puts its
// template in the database under kName, and Show fills the kept instance through the private Init.
class PlantBagInfoPopup : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "PlantBagInfoPopup";

  static void Register();
  static void Show();
  static PlantBagInfoPopup* Instance();

  std::string Name() const override { return std::string(kName); }
  void CloseClick() { HideInternal(); }

  engine::GameObject& Content() const { return *_content; }
  engine::Text& TitleText() const { return *_titleText; }

 private:
  void Init();

  // Both handles are set by the registered template, so the accessors need a popup built from it.
  engine::Handle<engine::GameObject> _content;
  engine::Handle<engine::Text> _titleText;
};

}  // namespace plant
