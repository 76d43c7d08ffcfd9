// The final reward of a pass popup: a reward row on the pass's own background, with the track's star.
#pragma once

#include <string_view>

#include "BattlePass/BattlePassRewardView.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"

class BattlePassRewardFinallyView : public engine::Component {
 public:
  static constexpr float kHeight = 190;

  // The view laid out under `root`.
  static BattlePassRewardFinallyView& Build(engine::GameObject& root);

  void Init(std::string_view passId, std::string_view rewardId);
  void ReInit();

  BattlePassRewardView& Row() const { return *_battlePassRewardView; }
  const engine::Image& ProgressImage() const { return *_progressImage; }

 private:
  engine::Handle<engine::Image> _backgroundImage;
  engine::Handle<BattlePassRewardView> _battlePassRewardView;
  engine::Color _unlockedColor;
  engine::Handle<engine::Image> _progressImage;
  engine::Handle<engine::Image> _progressStarImage;
};
