// The popups --popup can open, each through its own show.
#include "app/DeveloperPopups.h"

#include <functional>
#include <map>

#include "BattlePass/BattlePassManager.h"
#include "BattlePass/BattlePassPopup.h"
#include "BattlePass/BattlePassPremiumPopup.h"
#include "PiggyBank/PiggyBankPopup.h"
#include "game/BonusShopDialog.h"
#include "game/CompletePackDialog.h"
#include "game/EndGameDialog.h"
#include "game/WordBonusShopDialog.h"
#include "plant/PlantBagInfoPopup.h"
#include "plant/PlantBagPopup.h"
#include "plant/PlantChangePopup.h"
#include "plant/PlantCollectionPopup.h"
#include "plant/PlantCollectionUnlockedPopup.h"
#include "plant/PlantDailyBoosterPopup.h"
#include "plant/PlantHelpPopup.h"
#include "plant/PlantHelpRewardPopup.h"
#include "plant/PlantOfferHelpPopup.h"
#include "plant/PlantOfferPopup.h"
#include "plant/PlantsDataManager.h"
#include "plant/PlantsOfferManager.h"
#include "shell/Dialogs/LanguageSettingsDialog.h"
#include "shell/Dialogs/PreRateDialog.h"
#include "shell/Dialogs/RateDialog.h"
#include "shell/Dialogs/SettingsDialog.h"
#include "shell/Dialogs/ShopDialog.h"
#include "shell/pack/PacksDataManager.h"

namespace app {
namespace {

// Opens popups by name through one table, which also supplies the list of names, so an entry added
// there is both listed and found. Each entry holds a call that runs when asked for, and the ids of
// the plant, pack or pass are looked up at that moment, not when the table is built. Entries that
// depend on a pass or an offer check for it first and do nothing without one.
std::string SelectedPlantId() {
  return plant::PlantsDataManager::Instance().GetPlantSelectData().Id;
}

// The first pass whose season runs and whose art loaded, or empty.
std::string FirstBattlePassId() {
  // Takes the passes in the manager's order and skips those without loaded art: with two running
  // and only the second loaded, the second one's id is returned.
  BattlePassManager& passes = BattlePassManager::Instance();
  for (const BattlePass* pass : passes.GetBattlePassesActiveAll()) {
    if (passes.IsBattlePassAssetLoaded(pass->Id())) {
      return pass->Id();
    }
  }
  // Empty stands for no usable pass; callers must test for it before showing a popup.
  return {};
}

// Built on the first call and kept for the rest of the process, so the returned reference stays
// valid. std::less<> lets find take a string_view without making a std::string. Keys are unique:
// two popups with the same kName would leave only one entry.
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
      {std::string(plant::PlantCollectionPopup::kName), [] { plant::PlantCollectionPopup::Show(); }},
      // The pass popups need a pass in its season.
      {std::string(BattlePassPopup::kName),
       [] {
         // Looked up on each opening, as a season may end or art may finish loading between two
         // calls.
         if (const std::string id = FirstBattlePassId(); !id.empty()) {
           BattlePassPopup::Show(id);
         }
       }},
      {std::string(BattlePassPremiumPopup::kName),
       [] {
         if (const std::string id = FirstBattlePassId(); !id.empty()) {
           // The manager is told which pass is open before the popup is shown, so the id is
           // already set while Show runs.
           BattlePassManager::Instance().SetBattlePassOpenedId(id);
           BattlePassPremiumPopup::Show(id);
         }
       }},
      {std::string(PiggyBankPopup::kName), [] { PiggyBankPopup::Show(false); }},
      {std::string(plant::PlantCollectionUnlockedPopup::kName),
       [] { plant::PlantCollectionUnlockedPopup::Show(); }},
      {std::string(plant::PlantHelpPopup::kName), [] { plant::PlantHelpPopup::Show(); }},
      {std::string(plant::PlantChangePopup::kName),
       [] { plant::PlantChangePopup::Show(SelectedPlantId(), false); }},
      {std::string(plant::PlantHelpRewardPopup::kName),
       [] { plant::PlantHelpRewardPopup::Show(SelectedPlantId()); }},
      {std::string(plant::PlantBagPopup::kName), [] { plant::PlantBagPopup::Show(); }},
      {std::string(plant::PlantBagInfoPopup::kName), [] { plant::PlantBagInfoPopup::Show(); }},
      {std::string(plant::PlantDailyBoosterPopup::kName), [] { plant::PlantDailyBoosterPopup::Show(); }},
      // The offer popups need an offer on display.
      {std::string(plant::PlantOfferPopup::kName),
       [] {
         // An empty id means no offer is on display, and the entry then ends without showing
         // anything.
         if (!plant::PlantsOfferManager::Instance().GetCurrentPlantOfferId().empty()) {
           plant::PlantOfferPopup::Show(false);
         }
       }},
      {std::string(plant::PlantOfferHelpPopup::kName),
       [] {
         if (!plant::PlantsOfferManager::Instance().GetCurrentPlantOfferId().empty()) {
           plant::PlantOfferHelpPopup::Show();
         }
       }},
  };
  return popups;
}

}  // namespace

// The names come in the map's sorted order, not in the order of the table above, and are copies
// the caller may keep or change.
std::vector<std::string> DeveloperPopupNames() {
  std::vector<std::string> names;
  for (const auto& [name, show] : Popups()) {
    names.push_back(name);
  }
  return names;
}

bool ShowDeveloperPopup(std::string_view name) {
  // The match is exact, including case. Both calls to Popups give the same map, which the
  // comparison with end() relies on.
  auto it = Popups().find(name);
  if (it == Popups().end()) {
    return false;
  }
  // True tells that the name is known, not that a popup appeared: a pass entry with no running
  // season still ends up here.
  it->second();
  return true;
}

}  // namespace app
