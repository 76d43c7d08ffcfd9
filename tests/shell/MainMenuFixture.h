// The main menu as the main scene holds it: the menu and a stand-in game screen as nodes of the screens'
// graph, an in-memory store, the packs of one language, and features that answer as scripted and record every
// call the menu hands over.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Syncer.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/HttpRouteTable.h"
#include "engine/Localization.h"
#include "engine/NavigationGraph.h"
#include "engine/Popup.h"
#include "engine/PopupManager.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"
#include "engine/View.h"
#include "engine/Widgets.h"
#include "services/local/LocalEndpoints.h"
#include "shell/DataManager.h"
#include "shell/DialogUtil/BaseDialog.h"
#include "shell/MainDialog.h"
#include "shell/MainMenuFeatures.h"
#include "shell/MainMenuNeighbours.h"
#include "shell/MainScreen.h"
#include "shell/StaticBackground.h"
#include "shell/TouchBlocker.h"
#include "shell/pack/PacksDataManager.h"
#include "support/ConnectedServer.h"

namespace shelltest {

// Features that answer as the test scripts them and record what the menu shows.
class ScriptedMenuFeatures : public MainMenuFeatures {
 public:
  void ShowCalendar() override { Record("calendar"); }
  // Answers only and records nothing, so asking whether the tutorial is due leaves no trace in
  // calls.
  bool NeedShowFirstTutorialOnFirstStart() override { return firstTutorial; }
  // Fixed at true, which keeps the hint on the first pack's tile out of these tests:
  // MainScreenTutorial::NeedShowOnFirstStart is false once the first tutorial was shown, whatever
  // the remote switch says.
  bool FirstTutorialWasShown() override { return true; }
  void RequestDailyGameViewUpdate() override {}

  bool HasPlantView() override { return plantView; }
  void InitPlantView() override { Record("plant view"); }
  // One call both answers and records: the entry appears only if the scripted flag is set, so a
  // refused offer leaves calls untouched.
  bool ShowPlantTutorialsIfNeeded() override { return Shown(plantTutorial, "plant tutorial"); }
  bool IsChangePlantPopupAfterPurchaseNeedToShow() override { return changePlant; }
  void ShowChangePlantPopupAfterPurchaseIfNeed() override { Record("change plant"); }
  bool ShowPlantOfferPopupAutoIfNeed() override { return Shown(plantOffer, "plant offer"); }

  void BuildEventButtons(engine::GameObject&, engine::GameObject&) override {}
  // The last available level is a 0-based index, so one is added to get the level number the
  // player sees. With a start level of 20, index 18 gives 19 and stays closed, while index 19
  // gives 20 and opens.
  bool CheckRacePossibility() override {
    return PacksDataManager::LastAvailableGlobalLevelNumber() + 1 >= DataManager::BeeRaceStartLevel();
  }
  bool IsRaceFinished() override { return raceFinished; }
  bool IsFinishDialogShowed() override { return finishDialogShowed; }
  int LastOfferShowedGlobalLevel() override { return lastRaceOfferLevel; }
  bool IsRaceStarted() override { return raceStarted; }
  void InitBeeButton() override { Record("bee button"); }
  void ShowRaceDialog() override { Record("race"); }
  // The automatic flag picks the recorded name, which lets a test tell an offer the menu made by
  // itself from a click on the button.
  void ShowStartDialog(bool automatic) override { Record(automatic ? "race offer" : "race start"); }

  // The same index-plus-one rule as the race, but asked the other way round: with a start of 30,
  // index 28 is locked and index 29 is not.
  bool IsTournamentLocked() override {
    return PacksDataManager::LastAvailableGlobalLevelNumber() + 1 < DataManager::TournamentStartLevel();
  }
  bool HasTournamentResultToReward() override { return tournamentResult; }
  void ShowFinishTournamentPopup() override { Record("tournament result"); }
  bool CheckTournamentPossibility() override { return tournamentPossible; }
  bool IsCurrentTournamentInfoShowed() override { return tournamentInfoShowed; }
  // Writes the menu's mark back into the scripted field, so a later IsCurrentTournamentInfoShowed
  // answers with it. It is not recorded, as it shows nothing.
  void SetCurrentTournamentInfoShowed(bool showed) override { tournamentInfoShowed = showed; }
  bool IsTournamentStarted() override { return tournamentStarted; }
  void ShowTournamentInfoPopup(bool automatic) override {
    Record(automatic ? "tournament offer" : "tournament info");
  }
  void ShowTournamentLeaderboard() override { Record("tournament leaderboard"); }

  void ShowPiggyBankPopup(bool automatic) override { Record(automatic ? "piggy bank" : "piggy bank asked"); }
  void BuildPiggyBankButton(engine::GameObject&) override {}
  void BuildGiftButton(engine::GameObject&) override {}
  void BuildDailyBundleView(engine::GameObject&) override {}

  // In the order the calls were made, with game openings among them. Tests compare the whole list,
  // so an extra or swapped call fails them too.
  std::vector<std::string> calls;
  bool firstTutorial = false;
  bool plantView = true;
  bool plantTutorial = false;
  bool changePlant = false;
  bool plantOffer = false;
  bool raceFinished = false;
  bool finishDialogShowed = false;
  int lastRaceOfferLevel = 0;
  bool raceStarted = false;
  bool tournamentResult = false;
  bool tournamentPossible = false;
  bool tournamentInfoShowed = false;
  bool tournamentStarted = false;

 private:
  void Record(std::string call) { calls.push_back(std::move(call)); }
  // Lets the neighbours below append to this same list, which keeps the order between a game
  // opening and a feature's popup visible.
  friend class GameCallsNeighbours;
  // Returns the flag it was given and never clears it, so a second question while the flag is set
  // records the call again.
  bool Shown(bool due, const char* call) {
    if (due) {
      Record(call);
    }
    return due;
  }
};

// The game screen the menu opens, recorded among the features' calls.
class GameCallsNeighbours : public InertMainMenuNeighbours {
 public:
  // Takes the fixture's own features object, not a new one; otherwise game openings would land in
  // a list no test reads.
  explicit GameCallsNeighbours(std::shared_ptr<ScriptedMenuFeatures> features)
      : features_(std::move(features)) {}
  void ShowRegularGame(std::string_view packId) override { features_->Record("game " + std::string(packId)); }
  void HideBanner() override {}

 private:
  std::shared_ptr<ScriptedMenuFeatures> features_;
};

// The constructor body runs after the members at the bottom are initialised, so the store, the
// features and the scenario already exist when the scene is built. Tests then usually pick a level
// with SetLevel and call ShowMenu, in that order.
class MainMenuFixture : public ::testing::Test {
 protected:
  // Three distinct levels in rising order, so that a test can stand between two of them and see
  // one mode open while the next is still locked.
  static constexpr int kBeeRaceStart = 20;
  static constexpr int kTournamentStart = 30;
  static constexpr int kPlantsStart = 60;

  MainMenuFixture() {
    // Comes before InitPacks because the pack progress is kept in the settings; SetLevel resets it
    // by deleting keys from this very store.
    engine::Settings::Use(store);
    // The keys that SetLevel deletes end in this code, so a change here needs the same change
    // there.
    engine::Localization::SetCurrentLanguageCode("ru");
    DataManager::SetBeeRaceStartLevel(kBeeRaceStart);
    DataManager::SetTournamentStartLevel(kTournamentStart);
    DataManager::SetPlantsStartLevel(kPlantsStart);
    PacksDataManager::InitPacks();
    // Registered before the menu is built, so that whatever it asks from its build on gets the
    // scripted answers.
    MainMenuFeatures::Use(features);
    MainMenuNeighbours::Use(std::make_shared<GameCallsNeighbours>(features));
    TouchBlocker::Create();
    engine::Canvas& canvas = engine::Widgets::CreateCanvas("Canvas");
    StaticBackground::Build(canvas.gameObject());
    menu = &MainScreen::Build(canvas.gameObject());
    engine::RectTransform& game = engine::Widgets::CreateElement(canvas.gameObject(), "Game");
    // The category and name must equal the pair in the "Game" node below, since that pair is how
    // the node refers to its view.
    game.gameObject().AddComponent<engine::View>("Screens", "Game");
    auto& graph =
        engine::GameObject::Create("Navigation")
            .AddComponent<engine::NavigationGraph>(std::string(DialogUtil::BaseDialog::ControllerName));
    graph.AddNode("Main", {{"Screens", "Main"}});
    graph.AddNode("Game", {{"Screens", "Game"}});
  }
  ~MainMenuFixture() override {
    // These registrations are global and would outlive the test, leaving its features and store to
    // any later test that does not register its own.
    MainMenuNeighbours::Use(nullptr);
    MainMenuFeatures::Use(nullptr);
    engine::Settings::Use(nullptr);
  }

  // Makes `level` the last available global level: the progress starts over, and every pack before it is
  // completed in order.
  void SetLevel(int level) {
    // Both keys go before InitPacks runs, so it starts from no progress instead of from what an
    // earlier call left.
    for (const char* key : {"CURRENT_PACK_ru", "UNLOCKED_PACKS_ru"}) {
      store->DeleteKey(key);
    }
    PacksDataManager::InitPacks();
    for (int index = 0; index < PacksDataManager::PacksNumber(); ++index) {
      const std::string id = *PacksDataManager::GetPackId(index);
      // Spreads the level over the packs. If each pack held 10 levels, 25 would give 10, 10 and 5.
      const int count = std::min(level, PacksDataManager::GetPackLevelsAmount(id));
      PacksDataManager::SetPackProgress(id, count, true);
      level -= count;
      // Run after each pack so that completing it takes effect on the unlocked packs before the
      // next one is given progress.
      PacksDataManager::InitUnlockedPacks();
      // A remainder of 0 is not enough to stop. With packs of 10 levels, 20 ends exactly on the
      // second pack's last level, so the loop goes on to give the third a progress of 0 and stops
      // there. Level 0 stops at the first pack.
      if (level == 0 && !PacksDataManager::IsCompletedPack(id)) {
        return;
      }
    }
  }
  // Shows the menu and lets its transition end, short of the deferred popup.
  void ShowMenu() {
    MainDialog::Show(false);
    scenario.RunFor(0.5);
  }
  // The deferred popup's second, and a little more.
  void WaitForDeferredPopup() { scenario.RunFor(MainDialog::kOffersDelaySeconds); }
  // A synced server clock whose connectivity checks succeed.
  void Connect() { testing_support::ConnectServer(scenario, routes, 1704110405000); }
  // The popup shown last, by name; "" when none is shown.
  static std::string LastPopup() {
    engine::Popup* popup = engine::PopupManager::LastShownPopup();
    return popup != nullptr ? popup->PopupName() : "";
  }

  // Members are destroyed in reverse order, so the store, routes and features declared here
  // outlive the scenario that runs against them.
  std::shared_ptr<engine::Settings> store = engine::Settings::InMemory();
  std::shared_ptr<engine::HttpRouteTable> routes = std::make_shared<engine::HttpRouteTable>();
  std::shared_ptr<ScriptedMenuFeatures> features = std::make_shared<ScriptedMenuFeatures>();
  engine::Scenario scenario;
  MainDialog* menu = nullptr;
};

}  // namespace shelltest
