// One reward row of a pass popup: the badges it needs, its free and its premium part with their claimed
// looks, and the claim button while a part can be taken.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "BattlePass/BattlePassRewardIconView.h"
#include "engine/AudioClip.h"
#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "plant/BattlePassConfigs.h"

class BattlePassRewardView : public engine::Component {
 public:
  static constexpr std::string_view kTemplateName = "BattlePassRewardView";
  static constexpr float kWidth = 820;
  static constexpr float kHeight = 150;

  // Registers the row's template; once per run.
  static void Register();
  // A row laid out under `root` (kWidth × kHeight).
  static BattlePassRewardView& Build(engine::GameObject& root);

  // Draws the row of reward `rewardId` of pass `passId` and makes its icons.
  void Init(std::string_view passId, std::string_view rewardId);
  // Redraws colours, marks and texts from the current claim state, making no new icon.
  void ReInit();
  void ClaimClick();

  const std::string& RewardId() const { return _battlePassRewardId; }
  bool ClaimShown() const { return _claimButton->gameObject().ActiveSelf(); }
  bool ClaimedShown() const { return _claimedImage->gameObject().ActiveSelf(); }
  bool PremiumLockShown() const { return _lockPremiumImage->gameObject().ActiveSelf(); }
  bool ThresholdShown() const { return _iconContent->ActiveSelf(); }
  const engine::Image& Background() const { return *_backgroundImage; }
  const engine::Text& RewardText() const { return *_rewardText; }
  const engine::Text& RewardPremiumText() const { return *_rewardPremiumText; }
  const engine::Text& RequiredLevelsText() const { return *_requiredLevelsText; }

 private:
  struct State {
    bool unlocked = false;
    bool hasReward = false;
    bool hasPremiumReward = false;
    bool premium = false;
  };
  State Read() const;
  void Draw(const State& state);

  engine::Handle<engine::Image> _backgroundImage;
  engine::Handle<engine::Image> _claimedImage;
  engine::Handle<engine::Button> _claimButton;
  engine::Color _rewardClaimedColor;
  std::shared_ptr<const engine::AudioClip> _claimSound;
  engine::Color _progressUnlockedColor;
  engine::Handle<engine::Image> _progressImage;
  engine::Handle<engine::Image> _progressCircleImage;
  engine::Handle<engine::GameObject> _iconContent;
  engine::Handle<engine::Text> _requiredLevelsText;
  engine::Handle<engine::GameObject> _rewardContent;
  engine::Handle<engine::Text> _rewardText;
  engine::Handle<engine::GameObject> _rewardPremiumContent;
  engine::Handle<engine::Image> _rewardPremiumBackgroundImage;
  engine::Handle<engine::Image> _lockPremiumImage;
  engine::Handle<engine::Text> _rewardPremiumText;

  std::string _battlePassId;
  std::string _battlePassRewardId;
  engine::Handle<BattlePassRewardIconView> _rewardIconView;
  engine::Handle<BattlePassRewardIconView> _rewardPremiumIconView;
  const plant::BattlePassRewardConfig* _battlePassRewardConfig = nullptr;
  const plant::BattlePassColorsConfig* _battlePassColorsConfig = nullptr;
  const plant::BattlePassResourcesConfig* _battlePassResourcesConfig = nullptr;
  const plant::BattlePassResourcesConfig* _battlePassResourcesPremiumConfig = nullptr;
};
