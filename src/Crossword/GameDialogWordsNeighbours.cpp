// The stand-ins of the circle screen's neighbours.
#include "Crossword/GameDialogWordsNeighbours.h"

#include <string>

#include "Analytics/PlayedLevelAnalyst.h"
#include "Crossword/GameDialogWords.h"
#include "core/Console.h"
#include "game/GameState.h"
#include "lang/NumberText.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Answers the circle screen's calls to other features with a log line and the smallest effect that
// keeps the screen moving. Each method logs through Note before it does anything else, so the log
// keeps the order in which the screen made its calls. The end-of-level and oxygen popups do their
// remaining work at once and meet in OpenNextLevelSoon, which sets a timer on the screen itself.
// These methods keep no state of their own.
void Note(const std::string& call) {
  Debugging::Console::Log("GameDialogWordsNeighbours stand-in: " + call);
}

// The popup that would lead on: the next circle level after half a second.
void OpenNextLevelSoon() {
  if (GameDialogWords* screen = GameDialogWords::Instance()) {
    // The pack id is read when the timer fires, not when it is set, so a pack unlocked within that
    // half second is the one opened. With no screen instance nothing is scheduled.
    screen->Invoke("OpenNextLevel", 0.5, [] {
      GameDialogWords::Show(GameState::Regular, PacksDataManager::LastUnlockedPackId(), false);
    });
  }
}

}  // namespace

bool InertGameDialogWordsNeighbours::TournamentPossible() {
  Note("TournamentPossible");
  return false;
}

void InertGameDialogWordsNeighbours::AdvanceBattlePass() {
  Note("AdvanceBattlePass");
}

void InertGameDialogWordsNeighbours::ShowBannerIfLoadedAndNotRemoved(std::string_view placement,
                                                                     float delay) {
  Note("ShowBannerIfLoadedAndNotRemoved " + std::string(placement) + " " + lang::NumberText::ToString(delay));
}

void InertGameDialogWordsNeighbours::HideBanner() {
  Note("HideBanner");
}

void InertGameDialogWordsNeighbours::ShowRewardOfferDelayed(float delay, float duration, float interval,
                                                            int coins) {
  Note("ShowRewardOfferDelayed " + lang::NumberText::ToString(delay) + " " +
       lang::NumberText::ToString(duration) + " " + lang::NumberText::ToString(interval) + " " +
       std::to_string(coins));
}

void InertGameDialogWordsNeighbours::ShowEndGameDialog(std::string_view packId, int wordsCount,
                                                       std::function<void()> onShowingFinished) {
  Note("ShowEndGameDialog " + std::string(packId) + " " + std::to_string(wordsCount));
  // Calling an empty std::function throws, so the check lets a caller pass none. The callback runs
  // before the next level is scheduled.
  if (onShowingFinished) {
    onShowingFinished();
  }
  OpenNextLevelSoon();
}

void InertGameDialogWordsNeighbours::ShowPlantOxygenPopup(std::string_view packId,
                                                          PlayedLevelAnalyst& analyst) {
  Note("ShowPlantOxygenPopup " + std::string(packId));
  analyst.Build();
  analyst.Save();
  OpenNextLevelSoon();
}

void InertGameDialogWordsNeighbours::ShowCalendarScreen() {
  Note("ShowCalendarScreen");
  // Goes through the virtual ShowMainMenu, so one calendar call leaves two lines in the log.
  ShowMainMenu();
}

bool InertGameDialogWordsNeighbours::IsFreeGame() {
  Note("IsFreeGame");
  return true;
}

void InertGameDialogWordsNeighbours::ShowMainMenu() {
  Note("ShowMainMenu");
}
