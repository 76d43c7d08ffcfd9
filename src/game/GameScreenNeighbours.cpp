// The neighbours' registry and their logging stand-ins.
#include "game/GameScreenNeighbours.h"

#include "Analytics/PlayedLevelAnalyst.h"
#include "core/Console.h"
#include "game/EndGameDialog.h"
#include "game/GameDialog.h"
#include "lang/NumberText.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Answers the game screen's calls to its neighbours with a console line, written by Note from the
// call's arguments. Two methods also act, so that play can go on: the oxygen popup opens the
// end-of-level popup, and the main menu brings the game dialog back with a regular level.
void Note(const std::string& text) {
  Debugging::Console::Log("game screen: " + text + " (not built yet)");
}

}  // namespace

void InertGameScreenNeighbours::AdvanceBattlePass() {
  Note("battle pass");
}
void InertGameScreenNeighbours::ShowBannerIfLoadedAndNotRemoved(std::string_view placement, float delay) {
  Note("banner " + std::string(placement) + " after " + lang::NumberText::ToString(delay) + " s");
}
void InertGameScreenNeighbours::ShowRewardOfferDelayed(float delay, float duration,
                                                       float minIntervalFromClick, int coins) {
  Note("video offer of " + std::to_string(coins) + " coins after " + lang::NumberText::ToString(delay) +
       " s for " + lang::NumberText::ToString(duration) + " s, " +
       lang::NumberText::ToString(minIntervalFromClick) + " s after a click");
}
void InertGameScreenNeighbours::ResetAndHideRewardOffer() {
  Note("video offer stopped");
}
// The closure holds its own copy of the analyst, because the popup may run it after the caller's
// object has changed or gone; it is mutable so that Save can work on that copy.
void InertGameScreenNeighbours::ShowPlantOxygenPopup(std::string_view packId,
                                                     const PlayedLevelAnalyst& analyst) {
  Note("oxygen popup for " + std::string(packId) + "; the end-of-level popup opens instead");
  // The popup's road ends at the end-of-level popup, which stores the play record once shown.
  EndGameDialog::Show(packId, analyst.LevelWordsCount(), [closed = analyst]() mutable { closed.Save(); });
}
void InertGameScreenNeighbours::SendAttributionEvent(std::string_view name) {
  Note("attribution event " + std::string(name));
}
void InertGameScreenNeighbours::ShowMainMenu() {
  Note("main menu; the game screen opens on the last unlocked pack instead");
  // Before a dialog exists there is nothing to show, and the call ends with the log line.
  if (GameDialog* dialog = GameDialog::Instance()) {
    dialog->ShowInternal(GameState::Regular, PacksDataManager::LastUnlockedPackId(), true);
  }
}
