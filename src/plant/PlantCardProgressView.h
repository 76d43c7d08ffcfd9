// A plant card above the plant's experience bar, as the collection and the bag reward list them.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "plant/PlantCardView.h"
#include "plant/PlantProgressBarView.h"

namespace plant {

class PlantCardProgressView : public engine::Component {
 public:
  // A new view under `parent`, 300 × 480, with its layout.
  static PlantCardProgressView& Create(engine::GameObject& parent);

  void Init(const std::string& plantId, const std::string& parentPopupName, bool coloredLock,
            bool cardInteractable);
  // Init again with the stored plant id.
  void ReInit(const std::string& parentPopupName, bool coloredLock, bool cardInteractable);

  engine::Event<std::string>& OnPlantCardClicked() { return onPlantCardClicked_; }
  const std::string& PlantId() const { return _plantId; }
  PlantCardView& CardView() const { return *_plantCardView; }
  PlantProgressBarView& ProgressBarView() const { return *_plantProgressBarView; }

 protected:
  void OnDestroy() override;

 private:
  engine::Handle<PlantCardView> _plantCardView;
  engine::Handle<PlantProgressBarView> _plantProgressBarView;
  engine::Event<std::string> onPlantCardClicked_;
  std::string _plantId;
};

}  // namespace plant
