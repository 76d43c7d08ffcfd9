// The menu features' registry and their logging stand-ins.
#include "shell/MainMenuFeatures.h"

#include <string>

#include "core/Console.h"
#include "shell/DataManager.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Lets the menu's flows be followed in the console while the real features are absent. Opening a
// screen or popup comes down to one log line here and changes no state, so the menu carries on as
// if the call had succeeded. The race and tournament gates are different: they compute real
// answers from the player's level and the configured start levels. The piggy bank and gift
// builders log nothing and switch their slots off instead.
void Note(const std::string& text) {
  Debugging::Console::Log("main menu: " + text + " (not built yet)");
}

std::string Automatic(bool automatic) {
  return automatic ? "(automatic)" : "(asked)";
}

}  // namespace

void InertMainMenuFeatures::ShowCalendar() {
  Note("CalendarDialog.Show");
}

void InertMainMenuFeatures::RequestDailyGameViewUpdate() {
  Note("DailyGameView.RequestUpdate");
}

void InertMainMenuFeatures::InitPlantView() {
  Note("PlantView.Init");
}

void InertMainMenuFeatures::ShowChangePlantPopupAfterPurchaseIfNeed() {
  Note("PlantView.ShowChangePlantPopupAfterPurchaseIfNeed");
}

// The faces are left unnamed because nothing is added to them; the mode buttons keep their plain
// icons.
void InertMainMenuFeatures::BuildEventButtons(engine::GameObject&, engine::GameObject&) {
  Note("BeeButton and TournamentButton on the mode buttons");
}

// The 1 added turns the last available level's number into the next one: with a start level of 30,
// the race becomes possible at 29.
bool InertMainMenuFeatures::CheckRacePossibility() {
  return PacksDataManager::LastAvailableGlobalLevelNumber() + 1 >= DataManager::BeeRaceStartLevel();
}

void InertMainMenuFeatures::InitBeeButton() {
  Note("BeeButton.InitBeeButton");
}

void InertMainMenuFeatures::ShowRaceDialog() {
  Note("RaceDialog.Show");
}

void InertMainMenuFeatures::ShowStartDialog(bool automatic) {
  Note("StartDialog.Show " + Automatic(automatic));
}

// The exact opposite of the race's test, since true means closed here: with a start level of 30,
// 28 is locked (29 < 30) and 29 is open.
bool InertMainMenuFeatures::IsTournamentLocked() {
  return PacksDataManager::LastAvailableGlobalLevelNumber() + 1 < DataManager::TournamentStartLevel();
}

void InertMainMenuFeatures::ShowFinishTournamentPopup() {
  Note("FinishTournamentPopup.Show");
}

void InertMainMenuFeatures::SetCurrentTournamentInfoShowed(bool showed) {
  Note(std::string("TournamentMetaManager.IsCurrentTournamentInfoShowed = ") + (showed ? "true" : "false"));
}

void InertMainMenuFeatures::ShowTournamentInfoPopup(bool automatic) {
  Note("TournamentInfoPopup.Show " + Automatic(automatic));
}

void InertMainMenuFeatures::ShowTournamentLeaderboard() {
  Note("TournamentLeaderboard.Show");
}

void InertMainMenuFeatures::ShowPiggyBankPopup(bool automatic) {
  Note("PiggyBankPopup.Show " + Automatic(automatic));
}

// Deactivating the slot keeps an empty element from staying live beside the play button.
void InertMainMenuFeatures::BuildPiggyBankButton(engine::GameObject& slot) {
  slot.SetActive(false);
}

void InertMainMenuFeatures::BuildGiftButton(engine::GameObject& slot) {
  slot.SetActive(false);
}
