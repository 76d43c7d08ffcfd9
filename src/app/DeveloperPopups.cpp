// The popups --popup can open, each through its own show.
#include "app/DeveloperPopups.h"

#include <functional>
#include <map>

#include "game/BonusShopDialog.h"
#include "game/CompletePackDialog.h"
#include "game/EndGameDialog.h"
#include "game/WordBonusShopDialog.h"
#include "shell/Dialogs/LanguageSettingsDialog.h"
#include "shell/Dialogs/PreRateDialog.h"
#include "shell/Dialogs/RateDialog.h"
#include "shell/Dialogs/SettingsDialog.h"
#include "shell/Dialogs/ShopDialog.h"
#include "shell/pack/PacksDataManager.h"

namespace app {
namespace {

const std::map<std::string, std::function<void()>, std::less<>>& Popups() {
  static const std::map<std::string, std::function<void()>, std::less<>> popups = {
      {std::string(RateDialog::kName), [] { RateDialog::Show(); }},
      {std::string(PreRateDialog::kName), [] { PreRateDialog::Show(); }},
      {std::string(SettingsDialog::kName), [] { SettingsDialog::Show(); }},
      {std::string(ShopDialog::kName), [] { ShopDialog::Show(); }},
      {std::string(LanguageSettingsDialog::kName), [] { LanguageSettingsDialog::Show(); }},
      {std::string(CompletePackDialog::kName),
       [] { CompletePackDialog::Show(PacksDataManager::LastUnlockedPackId()); }},
      {std::string(BonusShopDialog::kName), [] { BonusShopDialog::Show(); }},
      {std::string(WordBonusShopDialog::kName), [] { WordBonusShopDialog::Show(); }},
      // Over the last unlocked pack with no words added, so a look leaves the totals as they were.
      {std::string(EndGameDialog::kName),
       [] { EndGameDialog::Show(PacksDataManager::LastUnlockedPackId(), 0, nullptr); }},
  };
  return popups;
}

}  // namespace

std::vector<std::string> DeveloperPopupNames() {
  std::vector<std::string> names;
  for (const auto& [name, show] : Popups()) {
    names.push_back(name);
  }
  return names;
}

bool ShowDeveloperPopup(std::string_view name) {
  auto it = Popups().find(name);
  if (it == Popups().end()) {
    return false;
  }
  it->second();
  return true;
}

}  // namespace app
