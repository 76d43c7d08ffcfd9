// A reward icon's image.
#include "BattlePass/BattlePassRewardIconView.h"

#include "engine/GameObject.h"

// Ties a colourable image to an icon copy: Of reuses the view already there or adds one holding
// the copy's image, and Init skips a missing image.
BattlePassRewardIconView& BattlePassRewardIconView::Of(engine::GameObject& copy) {
  if (auto* view = copy.GetComponent<BattlePassRewardIconView>()) {
    return *view;
  }
  auto& view = copy.AddComponent<BattlePassRewardIconView>();
  view._image = copy.GetComponentInChildren<engine::Image>(true);
  return view;
}

void BattlePassRewardIconView::Init(engine::Color color) {
  if (engine::Image* image = _image.Get()) {
    image->SetColor(color);
  }
}
