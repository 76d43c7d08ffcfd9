// The debug panel's options: their registration in declaration order and the plain actions.
#include "debug/DebugPanelOptions.h"

#include <utility>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "BeeMeta/BeeMetaManager.h"
#include "TournamentMeta/TournamentMetaManager.h"
#include "core/Console.h"
#include "core/IndependentCoroutineProcessor.h"
#include "core/ScreenshotManager.h"
#include "core/ScreenshotView.h"
#include "core/Syncer.h"
#include "debug/BeeMetaTestInstance.h"
#include "debug/TournamentMetaTestInstance.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "lang/Format.h"
#include "plant/PlantsDataManager.h"
#include "services/MaxSdk.h"
#include "shell/DataManager.h"

namespace {

// Wraps the options so that they live in the current process's state, where Instance() finds them,
// and not in a global variable.
struct OptionsStatics {
  DebugPanelOptions options;
};

// Adds to the offset already set, so presses pile up: two presses of SpeedUpTwoHours move the
// clock by 14400 seconds. FinishOneFakePlayerRace steps the same offset, one second a check.
void AddFakeTime(int seconds) {
  Syncer::SetFakeTimeOffset(Syncer::FakeTimeOffset() + seconds);
}

}  // namespace

DebugPanelOptions& DebugPanelOptions::Instance() {
  return engine::Process::Current().State<OptionsStatics>().options;
}

DebugPanelOptions::DebugPanelOptions() {
  RegisterMembers();
}

// Binds each option's category and name to a getter, setter or press. The callbacks capture this
// or a reference to a field, so the object must stay at one address for as long as the panel can
// call them. The names are also keys: SetBeeInfoText, SetTournamentInfoText and UpdateRCInfoText
// pass theirs to PropertyChanged, so a rename has to be made in both places.
void DebugPanelOptions::RegisterMembers() {
  // Turns a member function pointer into a callback on this object. The display name is empty
  // unless given; OpenMaxDebugger alone passes one.
  const auto action = [this](const char* category, const char* name, void (DebugPanelOptions::*press)(),
                             std::string displayName = {}) {
    AddAction(
        category, name, [this, press] { (this->*press)(); }, std::move(displayName));
  };
  // The lambdas capture the int that the parameter refers to, not the parameter, so they outlive
  // this helper as long as the field does. Typed values go straight into the field with no range
  // check, so the code that reads a count must cope with zero and negative numbers.
  const auto integer = [this](const char* category, const char* name, int& field) {
    AddInteger(
        category, name, [&field] { return field; }, [&field](int value) { field = value; });
  };
  action("Resources", "GiveSomeCoins", &DebugPanelOptions::GiveSomeCoins);
  action("Tournament Meta", "SpeedUpTwoHours", &DebugPanelOptions::SpeedUpTwoHours);
  action("Tournament Meta", "SpeedUpFiveHours", &DebugPanelOptions::SpeedUpFiveHours);
  action("Tournament Meta", "SpeedUpDay", &DebugPanelOptions::SpeedUpDay);
  action("Tournament Meta", "ResetFakeTime", &DebugPanelOptions::ResetFakeTime);
  action("Tournament Meta", "AddOneHundredStars", &DebugPanelOptions::AddOneHundredStars);
  action("Tournament Meta", "ResetTournamentData", &DebugPanelOptions::ResetTournamentData);
  action("Levels Cheat", "FinishFiveLevels", &DebugPanelOptions::FinishFiveLevels);
  action("Game Dialog Cheats", "OnCompleteLevel", &DebugPanelOptions::OnCompleteLevel);
  action("Game Dialog Cheats", "OnSolvedLevelCheat", &DebugPanelOptions::OnSolvedLevelCheat);
  action("Game Dialog Cheats", "ToNextLevel", &DebugPanelOptions::ToNextLevel);
  action("Bee Race", "ReachBeeRaceFinishLevel", &DebugPanelOptions::ReachBeeRaceFinishLevel);
  action("Bee Race", "FinishOneFakePlayerRace", &DebugPanelOptions::FinishOneFakePlayerRace);
  // Read from the race manager each time the getter runs; no copy is kept here, so no
  // PropertyChanged call goes with it.
  AddReadOnly("Bee Race", "TimeMedian", [] { return lang::Format("{0}", BeeMetaManager::TimeMedian()); });
  AddText(
      "Plant", "PlantBagId", [this] { return PlantBagId; },
      [this](std::string text) { PlantBagId = std::move(text); });
  integer("Plant", "PlantBagsCount", PlantBagsCount);
  action("Plant", "OpenPlantBags", &DebugPanelOptions::OpenPlantBags);
  integer("Bee race Test Instance", "BeeIterationsCount", _beeIterationsCount);
  action("Bee race Test Instance", "StartBeeTestIterations", &DebugPanelOptions::StartBeeTestIterations);
  // Read-only to the tester: the text changes through SetBeeInfoText, first with the progress and
  // then with the results.
  AddReadOnly("Bee race Test Instance", "BeeInfoText", [this] { return _beeInfoText; });
  integer("Bee race Test Instance", "BeeRaceTestAccuracySeconds", _beeRaceTestAccuracySeconds);
  integer("Tournament Test Instance", "TournamentIterationsCount", _tournamentIterationsCount);
  action("Tournament Test Instance", "StartTournamentTestIterations",
         &DebugPanelOptions::StartTournamentTestIterations);
  AddReadOnly("Tournament Test Instance", "TournamentInfoText", [this] { return _tournamentInfoText; });
  integer("Tournament Test Instance", "TournamentTestAccuracySeconds", _tournamentTestAccuracySeconds);
  integer("Tournament Test Instance", "PlayerSessionsPerDay", _playerSessionsPerDay);
  integer("Tournament Test Instance", "PlayerSessionLength", _playerSessionLength);
  action("Meta start test", "ClearAllPrefsAndReachFiftyLevels",
         &DebugPanelOptions::ClearAllPrefsAndReachFiftyLevels);
  action("AnalyticsTest", "SendFirebaseAnalyticsManager", &DebugPanelOptions::SendFirebaseAnalyticsManager);
  action("AnalyticsTest", "SendEmptyFirebaseAnalyticsManager",
         &DebugPanelOptions::SendEmptyFirebaseAnalyticsManager);
  AddText(
      "AnalyticsTest", "TestAnalyticsComment", [this] { return _testAnalyticsComment; },
      [this](std::string text) { _testAnalyticsComment = std::move(text); });
  integer("AnalyticsTest", "EventsCount", _eventsCount);
  action("Piggy bank", "DepositOneHundredPiggyCoins", &DebugPanelOptions::DepositOneHundredPiggyCoins);
  AddReal(
      "Screenshot", "ScreenshotDelay", [this] { return ScreenshotDelay; },
      [this](float value) { ScreenshotDelay = value; });
  action("Screenshot", "CreateScreenshot", &DebugPanelOptions::CreateScreenshot);
  action("Screenshot", "ShowScreenshot", &DebugPanelOptions::ShowScreenshot);
  action("Universal Utilities", "ClearPrefs", &DebugPanelOptions::ClearPrefs);
  action("Ads", "OpenMaxDebugger", &DebugPanelOptions::OpenMaxDebugger, "MAX Debugger");
  // The getter joins the two fetch texts into two lines on each read, so UpdateRCInfoText has only
  // to store them and notify.
  AddReadOnly("Remote Config", "RCStatus", [this] { return RCStatus(); });
}

// The purpose string marks the 5000 coins as coming from the debug panel, apart from coins gained
// in play.
void DebugPanelOptions::GiveSomeCoins() {
  DataManager::ChangeQuantity(ResourceItem::Coin, 5000, CheaterPurpose, false);
}

void DebugPanelOptions::SpeedUpTwoHours() {
  AddFakeTime(7200);
}

void DebugPanelOptions::SpeedUpFiveHours() {
  AddFakeTime(17000);
}

void DebugPanelOptions::SpeedUpDay() {
  AddFakeTime(86400);
}

void DebugPanelOptions::ResetFakeTime() {
  Syncer::ResetFakeTime();
}

void DebugPanelOptions::AddOneHundredStars() {
  TournamentMetaManager::AddStarsToPlayersBank(100);
}

// The cached results are kept under a settings key of their own, which is deleted here in addition
// to the manager's data.
void DebugPanelOptions::ResetTournamentData() {
  TournamentMetaManager::ClearTournamentData();
  engine::Settings::Current().DeleteKey(TournamentMetaManager::CachedResultsKey);
}

void DebugPanelOptions::FinishFiveLevels() {
  SolveLevels(5);
}

// Opens PlantBagsCount bags of the kind PlantBagId, both as typed in the panel. A count of zero or
// less does nothing.
void DebugPanelOptions::OpenPlantBags() {
  if (PlantBagsCount <= 0) {
    return;
  }
  plant::PlantsDataManager& plants = plant::PlantsDataManager::Instance();
  // A bag kind whose plants are all unlocked is handled in one call with the whole count;
  // otherwise each bag is opened by a call of its own, so a count of 3 makes three calls. The test
  // is made once, before the first bag.
  if (plants.IsPlantBagPlantsUnlockedAll(PlantBagId)) {
    plants.ProcessSeveralRandomPlantRewardsByOpenedPlantBag(PlantBagId, PlantBagsCount);
    return;
  }
  for (int i = 0; i < PlantBagsCount; ++i) {
    plants.ProcessRandomPlantRewardsByOpenedPlantBag(PlantBagId);
  }
}

// Subscribes before starting, so that progress raised during the start is not missed. The
// simulation object is the key of both subscriptions, and OnBeeSimulationFinished uses the same
// object to remove them.
void DebugPanelOptions::StartBeeTestIterations() {
  BeeMetaTestInstance& simulation = BeeMetaTestInstance::Instnace();
  BeeMetaTestInstance::OnPartOfGamesFinished().Subscribe(
      simulation, [this](int percent) { OnBeePercentChanged(percent); });
  BeeMetaTestInstance::OnSimulationFinished().Subscribe(
      simulation, [this](const std::map<int, int>& places) { OnBeeSimulationFinished(places); });
  simulation.StartTestInstance(_beeIterationsCount);
}

// The tournament twin of StartBeeTestIterations: the same subscribe-then-start order, with its own
// simulation, count and info text.
void DebugPanelOptions::StartTournamentTestIterations() {
  TournamentMetaTestInstance& simulation = TournamentMetaTestInstance::Instnace();
  TournamentMetaTestInstance::OnPartOfGamesFinished().Subscribe(
      simulation, [this](int percent) { OnTournamentPercentChanged(percent); });
  TournamentMetaTestInstance::OnSimulationFinished().Subscribe(
      simulation, [this](const std::map<int, int>& places) { OnTournamentSimulationFinished(places); });
  simulation.StartTestInstance(_tournamentIterationsCount);
}

void DebugPanelOptions::ClearAllPrefsAndReachFiftyLevels() {
  engine::Time::SetTimeScale(0);
  // The wipe has to come before the solving: in the other order it would also delete whatever the
  // solved levels had put in the settings store.
  ClearPrefs();
  SolveLevels(100);
}

// Differs from the empty variant only in the flag, which adds the comment parameter to each event.
void DebugPanelOptions::SendFirebaseAnalyticsManager() {
  IndependentCoroutineProcessor::StartCoroutineIndependent(SendTestEvents(true));
}

void DebugPanelOptions::SendEmptyFirebaseAnalyticsManager() {
  IndependentCoroutineProcessor::StartCoroutineIndependent(SendTestEvents(false));
}

// Sends the events one by one, pausing 0.1 seconds after each, the last included. With a count of
// 3 the closing message therefore follows three pauses; with zero or less no event goes out and
// the message comes at once.
engine::Routine DebugPanelOptions::SendTestEvents(bool withComment) {
  // The count and the comment are copied before the first pause, so edits in the panel during a
  // run affect only later runs. A typed "abc" is sent as "firebase_analytics_manager_abc"; with
  // nothing typed, the prefix goes alone.
  const int count = _eventsCount;
  const std::string comment = "firebase_analytics_manager_" + _testAnalyticsComment;
  for (int i = 0; i < count; ++i) {
    if (withComment) {
      AndroidIosFirebaseAnalyticsManager::SendEvent("test_event", "comment", AnalyticValue(comment));
    } else {
      AndroidIosFirebaseAnalyticsManager::SendEvent("test_event");
    }
    co_await engine::WaitForSeconds(0.1);
  }
  Debugging::Console::LogWarning(lang::Format("{0} events sent", count));
}

// Reads the deposit and writes it back raised, so 250 becomes 350. No upper limit is applied at
// this point.
void DebugPanelOptions::DepositOneHundredPiggyCoins() {
  DataManager::SetPiggyBankDeposit(DataManager::PiggyBankDeposit() + 100);
}

// A run may have no screenshot manager; the press then ends in a warning. The delay is the panel's
// ScreenshotDelay at the moment of the press.
void DebugPanelOptions::CreateScreenshot() {
  ScreenshotManager* screenshots = ScreenshotManager::Instance();
  if (screenshots == nullptr) {
    Debugging::Console::LogWarning("No screenshot manager in this run");
    return;
  }
  screenshots->TryCreateScreenshot(6, 8, "cheats", false, ScreenshotDelay, nullptr);
}

void DebugPanelOptions::ShowScreenshot() {
  if (ScreenshotView* view = ScreenshotView::Instance()) {
    view->ShowIfNeed();
  } else {
    Debugging::Console::LogWarning("No screenshot view in this run");
  }
}

// Also the first half of ClearAllPrefsAndReachFiftyLevels. Save follows DeleteAll so that the
// emptied store is what gets written; saving first would write the old values again. Values that
// other objects have already read into memory are not touched here.
void DebugPanelOptions::ClearPrefs() {
  Debugging::Console::Log("The settings store is cleared from the debug panel");
  engine::Settings& store = engine::Settings::Current();
  store.DeleteAll();
  store.Save();
}

void DebugPanelOptions::OpenMaxDebugger() {
  services::MaxSdk::ShowMediationDebugger();
}

// Stores the text before notifying, so a listener that reads the option during the notification
// gets the new value. The name must match the one given in RegisterMembers.
void DebugPanelOptions::SetBeeInfoText(std::string text) {
  _beeInfoText = std::move(text);
  PropertyChanged("BeeInfoText");
}

void DebugPanelOptions::SetTournamentInfoText(std::string text) {
  _tournamentInfoText = std::move(text);
  PropertyChanged("TournamentInfoText");
}

// Both texts are stored before the single notification, so a reader of RCStatus never sees a new
// first line beside an old second one.
void DebugPanelOptions::UpdateRCInfoText(std::string lastFetch, std::string lastSessionFetch) {
  _rcFetchInfo = std::move(lastFetch);
  _rcFetchSessionInfo = std::move(lastSessionFetch);
  PropertyChanged("RCStatus");
}

// Progress and results share one text, so each report replaces the last: 40 shows as "Loading 40%"
// until the next report or the final places.
void DebugPanelOptions::OnBeePercentChanged(int percent) {
  SetBeeInfoText(lang::Format("Loading {0}%", percent));
}

// Drops both subscriptions made by StartBeeTestIterations. The next start subscribes again, so
// without this every finished run would leave one more pair of handlers behind.
void DebugPanelOptions::OnBeeSimulationFinished(const std::map<int, int>& places) {
  BeeMetaTestInstance::OnPartOfGamesFinished().Unsubscribe(BeeMetaTestInstance::Instnace());
  BeeMetaTestInstance::OnSimulationFinished().Unsubscribe(BeeMetaTestInstance::Instnace());
  SetBeeInfoText(PlacesText(places));
}

void DebugPanelOptions::OnTournamentPercentChanged(int percent) {
  SetTournamentInfoText(lang::Format("Loading {0}%", percent));
}

// The same clean-up for the tournament run; both events must be released with the object they were
// subscribed with.
void DebugPanelOptions::OnTournamentSimulationFinished(const std::map<int, int>& places) {
  TournamentMetaTestInstance::OnPartOfGamesFinished().Unsubscribe(TournamentMetaTestInstance::Instnace());
  TournamentMetaTestInstance::OnSimulationFinished().Unsubscribe(TournamentMetaTestInstance::Instnace());
  SetTournamentInfoText(PlacesText(places));
}

// Keys are places counted from zero, hence the + 1, and the map yields them in rising order.
// Places {0: 3, 2: 1} give "PlayerPlaces: 1 place : 3, 3 place : 1, simulations count : 4"; places
// absent from the map are skipped. The closing number is the sum of the counts, so an empty map
// ends in 0.
std::string DebugPanelOptions::PlacesText(const std::map<int, int>& places) {
  std::string text = "PlayerPlaces: ";
  int total = 0;
  for (const auto& [place, count] : places) {
    text += lang::Format("{0} place : {1}, ", place + 1, count);
    total += count;
  }
  return text + lang::Format("simulations count : {0}", total);
}
