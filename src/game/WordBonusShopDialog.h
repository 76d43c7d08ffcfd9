// The word-hint shop: 1, 3 or 9 word hints for coins.
#pragma once

#include <string>
#include <string_view>

#include "game/HintShopDialog.h"

class WordBonusShopDialog : public HintShopDialog {
 public:
  static constexpr std::string_view kName = "WordBonusShopPopup";

  WordBonusShopDialog();
  // Registers the popup's template; once per run.
  static void Register();
  // Shows the shop; nullptr when it cannot be made.
  static WordBonusShopDialog* Show();
  // The popup shown last, or nullptr.
  static WordBonusShopDialog* Instance();

  std::string Name() const override { return std::string(kName); }
};
