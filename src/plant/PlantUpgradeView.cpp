// The level-up stage's show.
#include "plant/PlantUpgradeView.h"

namespace plant {

void PlantUpgradeView::Init(bool active, bool fade) {
  ShowFadeIn(active, fade);
  if (!fade) {
    _canvasGroupFade->SetAlpha(1);
  }
}

}  // namespace plant
