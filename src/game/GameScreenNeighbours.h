// The features the game screen hands over to that live elsewhere (popups, calendar, live events, ads and
// attribution), behind one seam so the screen's flow and call order hold whatever of them is present.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class PlayedLevelAnalyst;

class GameScreenNeighbours {
 public:
  virtual ~GameScreenNeighbours() = default;

  // The first-level tutorial has been shown to this player.
  virtual bool FirstTutorialWasShown() = 0;
  // The pack id of the calendar day selected for play.
  virtual std::string CalendarSelectedDatePackId() = 0;
  // The daily game's elapsed time in seconds.
  virtual float DailySpentTime() = 0;
  // A live-event tournament is running (the level label takes its short form).
  virtual bool TournamentRunning() = 0;

  virtual void ShowEndGameDialog(std::string_view packId, int levelWords) = 0;
  virtual void ShowPlantOxygenPopup(std::string_view packId, const PlayedLevelAnalyst& analyst) = 0;
  virtual void ShowCompleteDailyGameDialog(float spentSeconds) = 0;
  virtual void OnDailyGameOver(int64_t millis) = 0;
  virtual void ShowCalendarDialog() = 0;
  // One badge and the level check of every active pass, when the pass is possible.
  virtual void AdvanceBattlePass() = 0;
  virtual void SendAttributionEvent(std::string_view name) = 0;
  virtual void ShowMainMenu() = 0;

  // The neighbours in use; the logging stand-ins until set.
  static GameScreenNeighbours& Current();
  // Installs `neighbours` (nullptr restores the stand-ins).
  static void Use(std::shared_ptr<GameScreenNeighbours> neighbours);
};

// Stand-ins that log each call, answer "tutorial shown", no tournament, no time spent, and the calendar
// day "calendar".
class InertGameScreenNeighbours : public GameScreenNeighbours {
 public:
  bool FirstTutorialWasShown() override { return true; }
  std::string CalendarSelectedDatePackId() override { return "calendar"; }
  float DailySpentTime() override { return 0; }
  bool TournamentRunning() override { return false; }
  void ShowEndGameDialog(std::string_view packId, int levelWords) override;
  void ShowPlantOxygenPopup(std::string_view packId, const PlayedLevelAnalyst& analyst) override;
  void ShowCompleteDailyGameDialog(float spentSeconds) override;
  void OnDailyGameOver(int64_t millis) override;
  void ShowCalendarDialog() override;
  void AdvanceBattlePass() override;
  void SendAttributionEvent(std::string_view name) override;
  // Until the menu exists: a new game screen on the last unlocked pack.
  void ShowMainMenu() override;
};
