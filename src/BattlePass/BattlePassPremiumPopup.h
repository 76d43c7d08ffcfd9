// The premium popup: what the premium track of a pass gives, and its unlock.
#pragma once

#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "shell/DialogUtil/BasePopup.h"

class BattlePassPremiumPopup : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "BattlePassPremiumPopup";
  static constexpr std::string_view kGetTerm = "BattlePass/battle_pass_popup_premium_reward_message_get";
  static constexpr std::string_view kAttentionTerm = "BattlePass/battle_pass_popup_premium_attention_message";
  // The store's product of the premium track when the remote names none.
  static constexpr std::string_view kProductId = "battle_pass_premium";
  // The coins bought with the premium track, as the economy reports them.
  static constexpr std::string_view kPremiumCoinsPurpose = "battle_pass_premium";

  // Registers the popup's template; once per run.
  static void Register();
  // Shows the popup of the pass; a pass the tables or the art lack shows nothing (logged).
  static void Show(std::string_view battlePassId);
  // The popup shown last, or nullptr once it is gone.
  static BattlePassPremiumPopup* Instance();

  std::string Name() const override { return std::string(kName); }
  void CloseClick() { HideInternal(); }
  // Buys the premium track through the store and unlocks it, once bought, for the pass whose popup was
  // opened last.
  void UnlockClick();

  const engine::Text& GetText() const { return *_getText; }
  const engine::Text& AttentionText() const { return *_attentionText; }

 protected:
  void Awake() override;

 private:
  void Init(std::string_view battlePassId);

  engine::Handle<engine::Image> _backgroundImage;
  engine::Handle<engine::Image> _backgroundHeaderImage;
  engine::Handle<engine::Image> _backgroundRewardImage;
  engine::Handle<engine::Text> _nameText;
  engine::Handle<engine::Text> _getText;
  engine::Handle<engine::Text> _attentionText;
  engine::Handle<engine::GameObject> _iconContent;
  std::string _battlePassId;
};
