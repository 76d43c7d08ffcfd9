// The features the main menu shows beside the pack list that live above the shell or are not built yet (the
// calendar screen, the daily-game view, the first-start tutorial, the plant view, the bee race, the
// tournament and the piggy bank), behind one seam the program's wiring fills, so the menu's show, its mode
// buttons and its deferred popup hold whatever of them is present.
#pragma once

#include <memory>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Seam.h"

class InertMainMenuFeatures;

class MainMenuFeatures : public engine::Seam<MainMenuFeatures, InertMainMenuFeatures> {
 public:
  static constexpr std::string_view kSeamName = "MainMenuFeatures";

  virtual ~MainMenuFeatures() = default;

  virtual void ShowCalendar() = 0;
  // The first-level tutorial is due at this start (the menu then opens the game screen on the first pack).
  virtual bool NeedShowFirstTutorialOnFirstStart() = 0;
  // The first-level tutorial has been shown to this player.
  virtual bool FirstTutorialWasShown() = 0;
  virtual void RequestDailyGameViewUpdate() = 0;

  // The plant view, shown in place of the pack list from the plant start level on once it exists: without it
  // the menu stays regular at every level, so its pack list and play button keep working. The Show…IfNeed
  // calls answer whether they showed something.
  virtual bool HasPlantView() = 0;
  virtual void InitPlantView() = 0;
  virtual bool ShowPlantTutorialsIfNeeded() = 0;
  virtual bool IsChangePlantPopupAfterPurchaseNeedToShow() = 0;
  virtual void ShowChangePlantPopupAfterPurchaseIfNeed() = 0;
  virtual bool ShowPlantOfferPopupAutoIfNeed() = 0;

  // Puts the bee race's and the tournament's countdown and place onto the faces of their mode buttons, whose
  // clicks the mode-button panel keeps routing.
  virtual void BuildEventButtons(engine::GameObject& beeFace, engine::GameObject& tournamentFace) = 0;

  // The bee race.
  virtual bool CheckRacePossibility() = 0;
  virtual bool IsRaceFinished() = 0;
  // The finished race's popup was shown in this run.
  virtual bool IsFinishDialogShowed() = 0;
  // The global level at which the race was last offered.
  virtual int LastOfferShowedGlobalLevel() = 0;
  virtual bool IsRaceStarted() = 0;
  virtual void InitBeeButton() = 0;
  virtual void ShowRaceDialog() = 0;
  // `automatic`: offered by the menu, not asked for by the player.
  virtual void ShowStartDialog(bool automatic) = 0;

  // The star tournament.
  virtual bool IsTournamentLocked() = 0;
  virtual bool HasTournamentResultToReward() = 0;
  // The result popup of the first cached tournament result.
  virtual void ShowFinishTournamentPopup() = 0;
  virtual bool CheckTournamentPossibility() = 0;
  virtual bool IsCurrentTournamentInfoShowed() = 0;
  virtual void SetCurrentTournamentInfoShowed(bool showed) = 0;
  virtual bool IsTournamentStarted() = 0;
  virtual void ShowTournamentInfoPopup(bool automatic) = 0;
  virtual void ShowTournamentLeaderboard() = 0;

  virtual void ShowPiggyBankPopup(bool automatic) = 0;

  // The menu's buttons of the meta features, each built into a slot the menu places: the piggy bank (with
  // its coins), the daily gift, and the daily bundle's stickers on the shop's entry button.
  virtual void BuildPiggyBankButton(engine::GameObject& slot) = 0;
  virtual void BuildGiftButton(engine::GameObject& slot) = 0;
  virtual void BuildDailyBundleView(engine::GameObject& shopButton) = 0;
};

// Stand-ins that log each call and show nothing: no tutorial, no plant view or popups, no finished race,
// result, offer or running event. The bee race counts as possible and the tournament as unlocked from their
// start levels (DataManager), so the mode buttons open as they will.
class InertMainMenuFeatures : public MainMenuFeatures {
 public:
  void ShowCalendar() override;
  bool NeedShowFirstTutorialOnFirstStart() override { return false; }
  bool FirstTutorialWasShown() override { return false; }
  void RequestDailyGameViewUpdate() override;

  bool HasPlantView() override { return false; }
  void InitPlantView() override;
  bool ShowPlantTutorialsIfNeeded() override { return false; }
  bool IsChangePlantPopupAfterPurchaseNeedToShow() override { return false; }
  void ShowChangePlantPopupAfterPurchaseIfNeed() override;
  bool ShowPlantOfferPopupAutoIfNeed() override { return false; }

  void BuildEventButtons(engine::GameObject& beeFace, engine::GameObject& tournamentFace) override;
  bool CheckRacePossibility() override;
  bool IsRaceFinished() override { return false; }
  bool IsFinishDialogShowed() override { return false; }
  int LastOfferShowedGlobalLevel() override { return 0; }
  bool IsRaceStarted() override { return false; }
  void InitBeeButton() override;
  void ShowRaceDialog() override;
  void ShowStartDialog(bool automatic) override;

  bool IsTournamentLocked() override;
  bool HasTournamentResultToReward() override { return false; }
  void ShowFinishTournamentPopup() override;
  bool CheckTournamentPossibility() override { return false; }
  bool IsCurrentTournamentInfoShowed() override { return false; }
  void SetCurrentTournamentInfoShowed(bool showed) override;
  bool IsTournamentStarted() override { return false; }
  void ShowTournamentInfoPopup(bool automatic) override;
  void ShowTournamentLeaderboard() override;

  void ShowPiggyBankPopup(bool automatic) override;
  // No button: the slots stay empty.
  void BuildPiggyBankButton(engine::GameObject& slot) override;
  void BuildGiftButton(engine::GameObject& slot) override;
  void BuildDailyBundleView(engine::GameObject&) override {}
};
