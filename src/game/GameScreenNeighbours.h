// The features the game screen hands over to that live elsewhere (popups, calendar, live events,
// ads and attribution), behind one seam so the screen's flow and call order hold whatever of
// them is present.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Seam.h"

class PlayedLevelAnalyst;

class InertGameScreenNeighbours;

class GameScreenNeighbours : public engine::Seam<GameScreenNeighbours, InertGameScreenNeighbours> {
 public:
  static constexpr std::string_view kSeamName = "GameScreenNeighbours";

  virtual ~GameScreenNeighbours() = default;

  // A live-event tournament is running (the level label takes its short form).
  virtual bool TournamentRunning() = 0;
  // One badge and the level check of every active pass, when the pass is possible.
  virtual void AdvanceBattlePass() = 0;

  virtual void ShowBannerIfLoadedAndNotRemoved(std::string_view placement, float delay) = 0;
  // The periodic watch-a-video-for-coins offer, and its stop.
  virtual void ShowRewardOfferDelayed(float delay, float duration, float minIntervalFromClick, int coins) = 0;
  virtual void ResetAndHideRewardOffer() = 0;

  // The oxygen popup of the plant range; its road ends in the end-of-level popup.
  virtual void ShowPlantOxygenPopup(std::string_view packId, const PlayedLevelAnalyst& analyst) = 0;
  virtual void SendAttributionEvent(std::string_view name) = 0;
  virtual void ShowMainMenu() = 0;
};

// Stand-ins that log each call. They show no tournament.
class InertGameScreenNeighbours : public GameScreenNeighbours {
 public:
  bool TournamentRunning() override { return false; }
  void AdvanceBattlePass() override;
  void ShowBannerIfLoadedAndNotRemoved(std::string_view placement, float delay) override;
  void ShowRewardOfferDelayed(float delay, float duration, float minIntervalFromClick, int coins) override;
  void ResetAndHideRewardOffer() override;
  void ShowPlantOxygenPopup(std::string_view packId, const PlayedLevelAnalyst& analyst) override;
  void SendAttributionEvent(std::string_view name) override;
  // Until the menu exists: a new game screen on the last unlocked pack.
  void ShowMainMenu() override;
};
