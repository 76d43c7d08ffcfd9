// The notice that the plant collection is still closed, telling how much oxygen opens it.
#pragma once

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/Text.h"
#include "shell/DialogUtil/BasePopup.h"

namespace plant {

class PlantCollectionLockedPopup : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "PlantCollectionLockedPopup";
  static constexpr std::string_view kTitleTerm = "Plants/plant_collection_locked_popup_title";
  static constexpr std::string_view kConditionTerm = "Plants/plant_collection_locked_popup_condition_message";

  // Registers the popup's template; once per run.
  static void Register();
  // Shows the notice with the oxygen the collection needs.
  static void Show();
  // The notice shown last, or nullptr once it is gone.
  static PlantCollectionLockedPopup* Instance();

  std::string Name() const override { return std::string(kName); }
  void CloseClick() { HideInternal(); }

  const engine::Text& ConditionText() const { return *_conditionText; }

 private:
  void Init();

  engine::Handle<engine::Text> _conditionText;
};

}  // namespace plant
