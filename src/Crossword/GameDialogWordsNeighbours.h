// What the circle game screen hands over to features that live elsewhere: the calendar screen and its
// free-game flag, the end-of-level and oxygen popups, the battle pass, the tournament check, the banner and
// the video offer, behind one seam so the screen's flow and call order hold whatever of them is present.
#pragma once

#include <functional>
#include <string_view>

#include "engine/Seam.h"

class PlayedLevelAnalyst;
class InertGameDialogWordsNeighbours;

class GameDialogWordsNeighbours
    : public engine::Seam<GameDialogWordsNeighbours, InertGameDialogWordsNeighbours> {
 public:
  static constexpr std::string_view kSeamName = "GameDialogWordsNeighbours";

  virtual ~GameDialogWordsNeighbours() = default;

  // The star tournament can run (the level label takes its short form).
  virtual bool TournamentPossible() = 0;
  // One badge and the level check of every active pass, when the pass is possible.
  virtual void AdvanceBattlePass() = 0;
  virtual void ShowBannerIfLoadedAndNotRemoved(std::string_view placement, float delay) = 0;
  virtual void HideBanner() = 0;
  virtual void ShowRewardOfferDelayed(float delay, float duration, float minIntervalFromClick, int coins) = 0;
  // The end-of-level popup of a regular level; `onShowingFinished` runs once it has shown.
  virtual void ShowEndGameDialog(std::string_view packId, int wordsCount,
                                 std::function<void()> onShowingFinished) = 0;
  virtual void ShowPlantOxygenPopup(std::string_view packId, PlayedLevelAnalyst& analyst) = 0;
  virtual void ShowCalendarScreen() = 0;
  // The calendar day on show is played without a video.
  virtual bool IsFreeGame() = 0;
  virtual void ShowMainMenu() = 0;
};

// Stand-ins that log each call: no tournament, no pass, no ads; the popups count as shown at once (the
// record built and saved) and open the next circle level after 0.5 s; the calendar opens the main menu.
class InertGameDialogWordsNeighbours : public GameDialogWordsNeighbours {
 public:
  bool TournamentPossible() override;
  void AdvanceBattlePass() override;
  void ShowBannerIfLoadedAndNotRemoved(std::string_view placement, float delay) override;
  void HideBanner() override;
  void ShowRewardOfferDelayed(float delay, float duration, float minIntervalFromClick, int coins) override;
  void ShowEndGameDialog(std::string_view packId, int wordsCount,
                         std::function<void()> onShowingFinished) override;
  void ShowPlantOxygenPopup(std::string_view packId, PlayedLevelAnalyst& analyst) override;
  void ShowCalendarScreen() override;
  bool IsFreeGame() override;
  void ShowMainMenu() override;
};
