// The letter-hint shop: 1, 3 or 9 letter hints for coins.
#pragma once

#include <string>
#include <string_view>

#include "game/HintShopDialog.h"

class BonusShopDialog : public HintShopDialog {
 public:
  static constexpr std::string_view kName = "LetterBonusShopPopup";

  BonusShopDialog();
  // Registers the popup's template; once per run.
  static void Register();
  // Shows the shop; nullptr when it cannot be made.
  static BonusShopDialog* Show();
  // The popup shown last, or nullptr.
  static BonusShopDialog* Instance();

  std::string Name() const override { return std::string(kName); }
};
