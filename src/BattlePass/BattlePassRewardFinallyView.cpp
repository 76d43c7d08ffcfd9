// The final reward row's layout and looks.
#include "BattlePass/BattlePassRewardFinallyView.h"

#include "BattlePass/BattlePassManager.h"
#include "BattlePass/BattlePassTables.h"
#include "engine/Widgets.h"

// Builds the closing reward of a pass by nesting an ordinary reward row in a backdrop and adding a
// bar and a star that share one colour. Build creates the children and stores their handles, so it
// must come before Init, which dereferences them. Init then takes the backdrop from the pass's
// art, fills the nested row and colours the bar and star. ReInit passes on to the nested row
// alone, leaving the backdrop, bar and star as Init set them.
BattlePassRewardFinallyView& BattlePassRewardFinallyView::Build(engine::GameObject& root) {
  auto& view = root.AddComponent<BattlePassRewardFinallyView>();
  view._unlockedColor = engine::palette::kGreen;
  engine::Image& background = root.AddComponent<engine::Image>();
  background.SetRaycastTarget(false);
  view._backgroundImage = &background;
  engine::RectTransform& rowRect = engine::Widgets::CreateElement(root, "Reward");
  rowRect.Place({0.5F, 0.5F}, {0, -6}, {BattlePassRewardView::kWidth, BattlePassRewardView::kHeight});
  view._battlePassRewardView = &BattlePassRewardView::Build(rowRect.gameObject());
  // The track's end: a bar into the top row below and the star it leads to.
  engine::Image& progress = engine::Widgets::CreatePanel(root, "Progress", engine::palette::kChip);
  progress.rectTransform().Place({0.5F, 0}, {-360, -40}, {18, 60});
  progress.SetRaycastTarget(false);
  view._progressImage = &progress;
  engine::Image& star = engine::Widgets::CreateImage(root, "Star", "star_full");
  star.rectTransform().Place({0.5F, 1}, {-360, 26}, {64, 64});
  star.SetRaycastTarget(false);
  view._progressStarImage = &star;
  return view;
}

void BattlePassRewardFinallyView::Init(std::string_view passId, std::string_view rewardId) {
  BattlePassManager& passes = BattlePassManager::Instance();
  // With no sprite in the art, the image keeps what it had.
  if (const engine::Sprite* sprite =
          passes.GetBattlePassAsset(passId).SpriteRewardFinallyOperationHandle.Result) {
    _backgroundImage->SetSprite(sprite->Name());
  }
  _battlePassRewardView->Init(passId, rewardId);
  // Same test and same two colours as the nested row's own track, so the line looks continuous.
  const engine::Color color =
      passes.IsBattlePassRewardUnlocked(rewardId)
          ? _unlockedColor
          : BattlePassTables::Tables()->GetBattlePassColorsConfig(std::string(passId)).SliderColor;
  _progressImage->SetColor(color);
  _progressStarImage->SetColor(color);
}

void BattlePassRewardFinallyView::ReInit() {
  _battlePassRewardView->ReInit();
}
