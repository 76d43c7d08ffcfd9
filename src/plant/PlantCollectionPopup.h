// The plant collection: the bag on sale and a progress card per plant, rarest last; a tapped owned plant
// opens the change popup, or the finish-and-change popup while the selected plant's interaction runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "plant/PlantBagCardView.h"
#include "plant/PlantCardProgressView.h"
#include "shell/DialogUtil/BasePopup.h"

namespace plant {

class PlantCollectionPopup : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "PlantCollectionPopup";

  static void Register();
  static void Show();
  // Hides the kept instance when there is one.
  static void Hide();
  static PlantCollectionPopup* Instance();
  // Raised once the popup has hidden (the plant screen fades back in).
  static engine::Event<>& OnPopupHided();

  std::string Name() const override { return std::string(kName); }
  void HideInternal() override;

  void HelpClick();
  void OpenPlantBagPopup();
  void CloseClick() { HideInternal(); }
  // A card's tap: the plain change popup, or the finish-and-change one while another plant is busy.
  void OnPlantCardClicked(const std::string& plantId);

  const std::vector<engine::Handle<PlantCardProgressView>>& PlantCardProgressViews() const {
    return _plantCardProgressViews;
  }
  PlantBagCardView& BagCardView() const { return *_plantBagCardView; }

 private:
  void Init();
  void InitBagCard();
  void StopListening();

  engine::Handle<engine::GameObject> _contentTransform;
  engine::Handle<PlantBagCardView> _plantBagCardView;
  std::vector<engine::Handle<PlantCardProgressView>> _plantCardProgressViews;
};

}  // namespace plant
