// The main menu's deferred popup: one per visit, chosen by a fixed priority.
#include "core/RCManager.h"
#include "core/Syncer.h"
#include "engine/Time.h"
#include "shell/DataManager.h"
#include "shell/MainDialog.h"
#include "shell/MainMenuFeatures.h"
#include "shell/pack/PacksDataManager.h"

// Decides which single popup, if any, greets the player on this visit to the menu. Each branch
// that opens something returns at once, so the order of the checks is the priority, and moving a
// branch changes what wins when several are due. In plant mode the plant checks go first and fall
// through when nothing is due. Rewards already earned come before new offers, and the piggy bank
// is tried last, under its own coin, level and day limits.
void MainDialog::ShowOffersOrPopupsIfNeeded() {
  MainMenuFeatures& features = MainMenuFeatures::Current();
  if (IsPlantsModeLevel()) {
    if (features.ShowPlantTutorialsIfNeeded()) {
      return;
    }
    if (features.IsChangePlantPopupAfterPurchaseNeedToShow()) {
      features.ShowChangePlantPopupAfterPurchaseIfNeed();
      return;
    }
    if (features.ShowPlantOfferPopupAutoIfNeed()) {
      return;
    }
  }
  if (features.IsRaceFinished() && !features.IsFinishDialogShowed()) {
    features.ShowRaceDialog();
    return;
  }
  if (features.HasTournamentResultToReward()) {
    features.ShowFinishTournamentPopup();
    return;
  }
  const int level = PacksDataManager::LastAvailableGlobalLevelNumber();
  // With an interval of 15 and a last offer at level 20, level 34 gives 14 and no offer, while
  // level 35 gives 15 and passes.
  if (features.CheckRacePossibility() &&
      level - features.LastOfferShowedGlobalLevel() >=
          RCManager::GetInt(RCManager::BEE_RACE_OFFER_SHOW_INTERVAL, 15) &&
      Syncer::Connected() && !features.IsRaceStarted()) {
    features.ShowStartDialog(true);
    return;
  }
  if (features.CheckTournamentPossibility() && !features.IsCurrentTournamentInfoShowed() &&
      !features.IsTournamentStarted()) {
    features.SetCurrentTournamentInfoShowed(true);
    features.ShowTournamentInfoPopup(true);
    return;
  }
  ShowPiggyBankIfNeeded();
}

void MainDialog::ShowPiggyBankIfNeeded() {
  // Reaching the limit exactly is enough: with a limit of 1500, 1499 coins stop here and 1500 go
  // on.
  if (DataManager::PiggyCoins() < RCManager::GetInt(RCManager::PIG_COIN_BOARDER, 1500)) {
    return;
  }
  // Days compare as day-of-year numbers: over the turn of the year only the level rule applies until the
  // day number passes the stored one.
  const bool levelDue =
      DataManager::PiggyOfferLastShowedLevel() + RCManager::GetInt(RCManager::PIG_SHOW_INTERVAL, 10) <
      PacksDataManager::LastAvailableGlobalLevelNumber();
  const bool dayDue = DataManager::PiggyOfferLastShowedDayOfYear() < engine::Time::Now().DayOfYear();
  // Either rule suffices. The level rule is strict, unlike the race's: last shown at 30 with an
  // interval of 10, level 40 is not due and 41 is.
  if (levelDue || dayDue) {
    MainMenuFeatures::Current().ShowPiggyBankPopup(true);
  }
}
