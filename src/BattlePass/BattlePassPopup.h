// The pass popup: the pass's art and name, the badges collected, the track of reward rows with their claim
// buttons, the final reward and the way to the premium track.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "BattlePass/BattlePassRewardFinallyView.h"
#include "BattlePass/BattlePassRewardView.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Routine.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "shell/DialogUtil/BasePopup.h"
#include "shell/TimerText.h"

class BattlePassPopup : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "BattlePassPopup";
  static constexpr std::string_view kDescriptionTerm = "BattlePass/battle_pass_description";
  // Canvas units the track moves per row to bring a reward into view: one row's pitch, so that the row
  // to claim comes to rest just under the top row whatever the length of the pass.
  static constexpr float kRowScrollStep = BattlePassRewardView::kHeight;

  // Registers the popup's template; once per run.
  static void Register();
  // Shows the popup of the pass; a pass the tables or the art lack shows nothing (logged).
  static void Show(std::string_view battlePassId);
  // The popup shown last, or nullptr once it is gone.
  static BattlePassPopup* Instance();

  std::string Name() const override { return std::string(kName); }
  // Hides the popup, then lets the pass manager settle an ended pass.
  void CloseClick();
  void PremiumClick();

  const std::string& BattlePassId() const { return _battlePassId; }
  const std::vector<engine::Handle<BattlePassRewardView>>& Rows() const { return _battlePassRewardViews; }
  BattlePassRewardFinallyView& FinalRow() const { return *_battlePassRewardFinallyView; }
  const engine::Text& LevelsCompletedText() const { return *_levelsCompletedText; }
  const engine::Text& DescriptionText() const { return *_descriptionText; }
  bool PremiumActiveShown() const { return _premiumActive->ActiveSelf(); }
  const engine::Button& PremiumButton() const { return *_premiumButton; }
  float ContentPosition() const;

 protected:
  void Update() override;

 private:
  void Init(std::string_view battlePassId);
  void DrawPremium();
  engine::Routine ScrollToReward();

  engine::Handle<engine::Image> _backgroundImage;
  engine::Handle<engine::Text> _nameText;
  engine::Handle<engine::Text> _descriptionText;
  engine::Handle<TimerText> _timerText;
  engine::Handle<engine::ScrollRect> _scrollRect;
  engine::Handle<engine::GameObject> _iconContent;
  engine::Handle<engine::Text> _levelsCompletedText;
  engine::Handle<engine::GameObject> _premiumInactive;
  engine::Handle<engine::GameObject> _premiumActive;
  engine::Handle<engine::Button> _premiumButton;
  engine::Handle<BattlePassRewardFinallyView> _battlePassRewardFinallyView;
  engine::Handle<engine::GameObject> _rewardsContent;
  engine::Handle<engine::Image> _rewardsBackgroundImage;
  std::vector<engine::Handle<BattlePassRewardView>> _battlePassRewardViews;
  std::string _battlePassId;
};
