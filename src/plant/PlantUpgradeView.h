// The panel's level-up stage: one button that grows the plant to its next level.
#pragma once

#include "engine/Event.h"
#include "plant/PlantFadeView.h"

namespace plant {

class PlantUpgradeView : public PlantFadeView {
 public:
  void Init(bool active, bool fade);
  void UpgradeClick() { onUpgradeClicked_.InvokeLoggingErrors(); }
  engine::Event<>& OnUpgradeClicked() { return onUpgradeClicked_; }

 private:
  engine::Event<> onUpgradeClicked_;
};

}  // namespace plant
