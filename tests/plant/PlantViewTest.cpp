// Tests of the plant home screen on the frame pump: which stage of the panel each plant state shows, the
// interaction flow from start to the taken reward, the skip prices, the crediting of each reward item, the
// one-tap tutorials, the change-plant queue after purchases and the oxygen popup after a solved level.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Analytics/PlayedLevelAnalyst.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Popup.h"
#include "engine/PopupManager.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/Widgets.h"
#include "plant/PlantChangePopup.h"
#include "plant/PlantOxygenPopup.h"
#include "plant/PlantView.h"
#include "plant/PlantViewNeighbours.h"
#include "plant/PlantsConfigFixture.h"
#include "plant/PlantsDataManager.h"
#include "plant/PlantsOfferManager.h"
#include "plant/PlantsVideoManager.h"
#include "shell/DataManager.h"
#include "shell/TimerText.h"
#include "support/SentEvents.h"

namespace {

using namespace plant;
using lang::TimeSpan;

// The tournament as a test sets it, and the widgets the screen asked for.
class ScriptedEvents final : public InertPlantViewNeighbours {
 public:
  // Both flags are read anew at each call, so a test may set them after Run has already handed
  // this object to the screen, as the crediting test does.
  bool tournamentPossible = false;
  bool tournamentStarted = false;
  bool CheckTournamentPossibility() override { return tournamentPossible; }
  bool TournamentMetaStarted() override { return tournamentStarted; }
};

// Five rects, two interaction types and three levels give 30 rows, with ids such as
// "PlantInteractStartRect-Sunbathing-1". Both points are quoted because each holds a comma of its
// own. All rows carry the same rectangle, so no test depends on where a stage lies for a given
// type or level.
std::string LayoutRows() {
  std::string rows = "id,min,max\n";
  for (const char* rect : {"PlantInteractStartRect", "PlantInteractWaitingRect", "PlantInteractRewardRect",
                           "PlantProgressSliderRect", "PlantUpgradeRect"}) {
    for (const char* type : {"Sunbathing", "Music"}) {
      for (int level = 1; level <= 3; ++level) {
        rows += std::string(rect) + "-" + type + "-" + std::to_string(level) + ",\"0.2,0.1\",\"0.8,0.4\"\n";
      }
    }
  }
  return rows;
}

// A fixture whose constructor leaves the screen built and initialised, so a test body starts on
// the idle panel. A test that needs other tables writes them and then calls NewRun and Run.
class PlantViewTest : public planttest::PlantsConfigFixture {
 protected:
  // Everything Run reads has to be in place first: the clips, the tables, the terms and the
  // language. A file written after Run has no effect until the next run loads it.
  PlantViewTest() {
    WriteClips({"plant_7", "plant_1", "plant_2"}, 3);
    WriteTable("Plants/PlantLayoutsConfig", LayoutRows());
    WriteTable("Plants/PlantVideoScalesConfig",
               planttest::VideoScaleRows({"plant_7", "plant_1", "plant_2"}, 3));
    // The English terms are the ones whose text is compared. The spaces around the coin come from
    // the arguments and not from the term: "Free{0}skip" becomes "Free <sprite name=coin> skip",
    // and "Skip{0}{1}" becomes "Skip   <sprite name=coin>   42".
    folder_.Write("resources/Localization/terms.csv",
                  "Term,ru,en,de,id,pt-BR\n"
                  "Plants/plant_complete_interact_free_button,F{0}f,Free{0}skip,F{0}f,F{0}f,F{0}f\n"
                  "Plants/plant_complete_interact_button,P{0}{1},Skip{0}{1},P{0}{1},P{0}{1},P{0}{1}\n"
                  "Compliments/great,Отлично!,Great!,Super!,Hebat!,Ótimo!\n");
    engine::Settings::Current().SetString("LocalizationLanguage", "en");
    events_ = std::make_shared<ScriptedEvents>();
    Run();
  }
  // The neighbours are set through a static call and would outlive the fixture, so they are taken
  // out here and a later test does not meet this one's flags.
  ~PlantViewTest() override { PlantViewNeighbours::Use(nullptr); }

  // A run of the program as far as the plant screen: tables, state, clips, then the screen in the menu.
  void Run() {
    // The same events_ object goes in on every run, so flags set in one run still hold in the next
    // unless the test sets them again.
    PlantViewNeighbours::Use(events_);
    Load();
    Data().Init();
    PlantsVideoManager::Instance().Init();
    // The clips load asynchronously, so the task is kept in a member and frames are pumped before
    // the screen is built on top of them.
    task_ = Data().InitPlantsVideoClipAssetsAsync();
    scenario_->Step(60);
    engine::Canvas& canvas = engine::Widgets::CreateCanvas("Canvas");
    // Each run builds a new screen and view_ follows it. References taken from View() or Parts()
    // before a further Run belong to the former screen and must be fetched again.
    view_ = &PlantView::Build(canvas.gameObject(), nullptr);
    view_->Init();
    scenario_->Step();
  }
  PlantsDataManager& Data() { return PlantsDataManager::Instance(); }
  PlantView& View() { return *view_; }
  const PlantView::Parts& Parts() { return view_->Objects(); }
  const PlantSelectData& Select() { return Data().GetPlantSelectData(); }
  // The interaction's time passes on the server clock; the screen's per-frame work follows.
  void Wait(TimeSpan span) {
    // Advance moves the clock without running frames, and a single frame follows however long the
    // span is. Animations therefore do not play out here; a test that needs their end uses RunFor.
    Advance(span);
    scenario_->Step();
  }
  // Collects every visible stage in a fixed order, so comparing the whole list also proves that
  // the other stages are hidden. An empty list means that the panel shows nothing.
  std::vector<std::string> ShownStages() {
    std::vector<std::string> shown;
    const PlantView::Parts& p = Parts();
    if (p.plantInteractStartView->IsShown())
      shown.push_back("start");
    if (p.plantInteractWaitingView->IsShown())
      shown.push_back("waiting");
    if (p.plantInteractWaitingModifyView->IsShown())
      shown.push_back("waiting modify");
    if (p.plantInteractWaitingWidgetView->gameObject().ActiveSelf())
      shown.push_back("widget");
    if (p.plantInteractRewardView->IsShown())
      shown.push_back("reward");
    if (p.plantInteractRewardModifyView->IsShown())
      shown.push_back("reward modify");
    if (p.plantProgressSliderView->IsShown())
      shown.push_back("slider");
    if (p.plantUpgradeView->IsShown())
      shown.push_back("upgrade");
    return shown;
  }
  // Rebuilds the screen as the next menu show does, before the plant timers' next pass.
  void Rebuild() { View().Init(); }
  // A new start of the game in `language`, the screen built.
  void StartIn(const char* language) {
    // The setting is written before the new run so that the tables and the screen are loaded in
    // that language from the start. Settings survive NewRun, which is why this works.
    engine::Settings::Current().SetString("LocalizationLanguage", language);
    NewRun();
    Run();
  }

  // Shared with PlantViewNeighbours and kept here as well, so that a test can change the
  // tournament flags while the screen is using them.
  std::shared_ptr<ScriptedEvents> events_;
  // Not owned: it points at the screen built by the latest Run.
  PlantView* view_ = nullptr;
};

// One saved state of the plant, written straight into the data instead of being reached by
// playing, and the stages expected right after a rebuild.
struct PanelCase {
  const char* name;
  bool started;
  bool collapsed;
  bool timeUp;
  bool hasReward;
  bool levelUpReady;
  std::vector<std::string> shown;
};

TEST_F(PlantViewTest, EachPlantStateShowsItsStageOfThePanel) {
  // Two rows expect an empty panel: a collapsed interaction whose time is up but whose reward is
  // not yet given, and a reward whose time is not up. The last row shows that a waiting reward
  // goes before a level-up that is ready.
  const std::vector<PanelCase> cases{
      {"idle", false, false, false, false, false, {"start"}},
      {"waiting", true, false, false, false, false, {"waiting"}},
      {"collapsed", true, true, false, false, false, {"widget"}},
      {"collapsed, time up", true, true, true, false, false, {}},
      {"reward, time up", false, false, true, true, false, {"reward"}},
      {"reward, time not up", false, false, false, true, false, {}},
      {"level-up ready", false, false, false, false, true, {"upgrade"}},
      {"level-up ready with a reward", false, false, true, true, true, {"reward"}},
  };
  for (const PanelCase& c : cases) {
    PlantSelectData& select = Data().GetPlantSelectData();
    Plant& plant = Data().GetPlant("plant_7");
    // Each row writes all the fields it depends on, because the plant and the selection carry over
    // from the row before.
    select.InteractStarted = c.started;
    select.HasReward = c.hasReward;
    // The interaction started 30 minutes ago (time up) or 5 minutes ago.
    plant.InteractDateTime = Start().AddMinutes(c.timeUp ? -31 : -5);
    // With no skipped seconds the start time alone decides. The interaction lasts 30 minutes, so a
    // start 31 minutes ago is one minute past its end and a start 5 minutes ago leaves 25.
    plant.SkipSecondsBeforeInteract = 0;
    // Level 1 needs 10 experience, so 10 makes the plant ready for its level-up and 0 keeps it far
    // from it.
    plant.Experience = c.levelUpReady ? 10 : 0;
    Data().SetPlantInteractWaitingCollapsed(c.collapsed);
    // No frame is stepped between the rebuild and the check, since the timers' pass could move the
    // state on, for example by turning an elapsed interaction into a reward.
    Rebuild();
    EXPECT_EQ(ShownStages(), c.shown) << c.name;
  }
  EXPECT_FALSE(testing_support::SentEventPayloads("pm_plant_level_up_eligible").empty());
}

// Follows the path of a new player, whose first skip costs nothing. No coins are set up for it,
// and the purchase event is still sent once.
TEST_F(PlantViewTest, AnInteractionRunsFromStartThroughAFreeSkipToTheTakenReward) {
  DataManager::SetOxygens(0);
  View().StartInteract();
  scenario_->Step();
  EXPECT_EQ(ShownStages(), (std::vector<std::string>{"waiting"}));
  EXPECT_TRUE(Select().InteractStarted);
  EXPECT_EQ(Parts().plantInteractWaitingView->CompleteInteractText().GetText(),
            "Free <sprite name=coin> skip");
  EXPECT_FALSE(Parts().plantInteractWaitingView->IsCloseButtonShown()) << "no collapse before the first skip";

  View().SkipWaiting();
  // The skip does not bring the reward within the call itself; frames have to pass before the
  // panel changes stage.
  scenario_->Step(2);
  EXPECT_EQ(ShownStages(), (std::vector<std::string>{"reward"}));
  EXPECT_EQ(Parts().plantInteractRewardView->OxygensRewardText().GetText(), "+5");

  View().TakeReward();
  scenario_->Step();
  EXPECT_EQ(DataManager::Oxygens(), 5);
  EXPECT_FALSE(Select().HasReward);
  EXPECT_EQ(ShownStages(), (std::vector<std::string>{"slider"})) << "5 of 10 experience: the bar fills";
  // The bar starts from the experience held before the reward, 0 of 10, and is still there one
  // frame after the take. The three seconds below let it run to 5 of 10 and hide.
  EXPECT_FLOAT_EQ(Parts().plantProgressSliderView->Slider().Value(), 0);
  scenario_->RunFor(3);
  EXPECT_EQ(ShownStages(), (std::vector<std::string>{"start"})) << "the bar's end brings the next start";
  EXPECT_EQ(testing_support::SentEventPayloads("pm_plant_interaction_purchase").size(), 1U);
  EXPECT_EQ(testing_support::SentEventPayloads("pm_plant_interaction_award").size(), 1U);
}

TEST_F(PlantViewTest, ARewardFillingTheBarShowsTheSliderThenTheUpgrade) {
  // The reward adds 5 experience, so starting from 5 fills the bar exactly: 5 + 5 = 10 of 10.
  Data().GetPlant("plant_7").Experience = 5;
  View().StartInteract();
  View().SkipWaiting();
  scenario_->Step(2);
  View().TakeReward();
  scenario_->Step();
  EXPECT_EQ(ShownStages(), (std::vector<std::string>{"slider"}));
  // Counted while the slider is still moving, so that the comparison below covers just the event
  // sent when the upgrade stage appears, whatever was sent before.
  const std::size_t eligible = testing_support::SentEventPayloads("pm_plant_level_up_eligible").size();
  scenario_->RunFor(3);
  EXPECT_EQ(ShownStages(), (std::vector<std::string>{"upgrade"}));
  EXPECT_FLOAT_EQ(Parts().plantProgressSliderView->Slider().Value(), 1);
  EXPECT_EQ(Parts().plantProgressSliderView->CircleColor(),
            Parts().plantProgressSliderView->ProgressFullColor());
  EXPECT_EQ(testing_support::SentEventPayloads("pm_plant_level_up_eligible").size(), eligible + 1);

  // The upgrade raises the level from 1 to 2 and the panel goes back to the start stage, so the
  // spent experience no longer counts as a ready level-up.
  View().UpgradePlant();
  scenario_->Step();
  EXPECT_EQ(Data().GetPlant("plant_7").Level, 2);
  EXPECT_EQ(ShownStages(), (std::vector<std::string>{"start"}));
}

// Each control plays its view's sound entry, which only sounds when the shipped sound list names it.
TEST_F(PlantViewTest, EachControlOfThePanelPlaysItsClickSoundFromTheShippedList) {
  WriteShippedSoundList();
  // Needed for the row of the reward button: 5 more experience fills the bar, so that press leads
  // to the upgrade stage and gives the last row its button.
  Data().GetPlant("plant_7").Experience = 5;
  // One press of the chain, with the stages expected once its seconds have been played.
  struct Press {
    const char* control;
    std::function<void()> press;
    double seconds;  // played afterwards, so that the next stage is reached
    std::vector<std::string> shown;
  };
  // The rows form one run through the panel, each pressing a control of the stage the row before
  // has reached, so they cannot be reordered or left out singly. CloseClick is called on the view
  // itself, which is why the second row works although the close button stays hidden before the
  // first skip.
  const Press presses[] = {
      {"start button", [this] { Parts().plantInteractStartView->StartClick(); }, 0, {"waiting"}},
      {"waiting close button", [this] { Parts().plantInteractWaitingView->CloseClick(); }, 0, {"widget"}},
      {"widget select button",
       [this] { Parts().plantInteractWaitingWidgetView->SelectClick(); },
       0,
       {"waiting"}},
      {"waiting complete button",
       [this] { Parts().plantInteractWaitingView->CompleteClick(); },
       0.1,
       {"reward"}},
      {"reward select button", [this] { Parts().plantInteractRewardView->SelectClick(); }, 3, {"upgrade"}},
      {"level-up button", [this] { Parts().plantUpgradeView->UpgradeClick(); }, 0, {"start"}},
  };
  for (const Press& p : presses) {
    SCOPED_TRACE(p.control);
    const std::size_t before = engine::Audio::SilentPlays().size();
    p.press();
    // Checked before any frame is stepped: the sound belongs to the press itself, and exactly one
    // click may be heard. Sounds of the next stage would come after this check.
    EXPECT_EQ(HeardSince(before), (std::vector<std::string>{"click"}));
    scenario_->Step();
    scenario_->RunFor(p.seconds);
    EXPECT_EQ(ShownStages(), p.shown);
  }
}

TEST_F(PlantViewTest, APaidSkipWithTooFewCoinsOpensTheShopAndChangesNothing) {
  // This key records that the first, free skip has been used. Once it is set, skipping costs
  // coins, and with 0 coins the payment must fail.
  engine::Settings::Current().SetInt(PlantsDataManager::TUTORIAL_PLANT_INTERACT_BOUGHT, 1);
  DataManager::SetCoins(0);
  View().StartInteract();
  View().SkipWaiting();
  scenario_->Step(2);
  // The interaction goes on as before: the failed payment neither ends the waiting nor gives a
  // reward.
  EXPECT_EQ(ShownStages(), (std::vector<std::string>{"waiting"}));
  ASSERT_NE(engine::PopupManager::LastShownPopup(), nullptr);
  EXPECT_EQ(engine::PopupManager::LastShownPopup()->PopupName(), "ShopPopup");
  EXPECT_EQ(testing_support::SentEventPayloads("pm_plant_interaction_purchase").size(), 1U)
      << "sent before the payment, whatever its outcome";
}

TEST_F(PlantViewTest, TheSkipPriceFollowsTheMinuteAndIsRedrawnAtEachMinutesFiftyNinthSecond) {
  // With the free skip used up, the label shows a price and the close button appears.
  engine::Settings::Current().SetInt(PlantsDataManager::TUTORIAL_PLANT_INTERACT_BOUGHT, 1);
  View().StartInteract();
  const PlantInteractWaitingView& waiting = *Parts().plantInteractWaitingView;
  EXPECT_TRUE(waiting.IsCloseButtonShown());
  EXPECT_FALSE(waiting.IsRewardedVideoOffered()) << "not before the waiting tutorial was shown";
  // 1800 - 1201 = 599 seconds pass, which leaves 1201 seconds, or 20:01.
  Wait(TimeSpan::FromSeconds(30 * 60 - 1201));
  // The jump lands on second 01, which is not a second at which the label is redrawn. Expanding
  // the waiting view draws it afresh, so the price of this moment can be read.
  View().ExpandWaiting();
  // A begun minute costs 2 coins: 20:01 is in the 21st minute, so 21 * 2 = 42. At 20:00 the label
  // keeps that text, and at 19:59 it is redrawn for 20 begun minutes, 20 * 2 = 40.
  EXPECT_EQ(waiting.CompleteInteractText().GetText(), "Skip   <sprite name=coin>   42") << "20:01 left";
  Wait(TimeSpan::FromSeconds(1));
  EXPECT_EQ(waiting.CompleteInteractText().GetText(), "Skip   <sprite name=coin>   42") << "20:00 left";
  Wait(TimeSpan::FromSeconds(1));
  EXPECT_EQ(waiting.CompleteInteractText().GetText(), "Skip   <sprite name=coin>   40") << "19:59 left";
  // 599 + 1 + 1 = 601 of the 1800 seconds have passed, and the bar shows the share that has
  // passed.
  EXPECT_NEAR(waiting.TimerView().TimerBarImage().FillAmount(), 601.0F / 1800.0F, 1e-5F);
}

TEST_F(PlantViewTest, TheCollapsedWidgetEmptiesWhileTheWaitingBarFills) {
  engine::Settings::Current().SetInt(PlantsDataManager::TUTORIAL_PLANT_INTERACT_BOUGHT, 1);
  View().StartInteract();
  View().CollapseWaiting();
  Wait(TimeSpan::FromMinutes(10));
  EXPECT_EQ(ShownStages(), (std::vector<std::string>{"widget"}));
  // After 10 of 30 minutes the widget shows the share still left, 20/30, while the waiting bar
  // below shows the share passed, 10/30, for the same moment.
  EXPECT_NEAR(Parts().plantInteractWaitingWidgetView->TimerBarImage().FillAmount(), 2.0F / 3.0F, 1e-5F);
  View().ExpandWaiting();
  scenario_->Step();
  EXPECT_EQ(ShownStages(), (std::vector<std::string>{"waiting"}));
  EXPECT_NEAR(Parts().plantInteractWaitingView->TimerView().TimerBarImage().FillAmount(), 1.0F / 3.0F, 1e-5F);
}

// The coins and stars are the totals expected after the take, both counted from 0.
struct CreditCase {
  const char* item;
  bool tournamentPossible;
  bool tournamentStarted;
  int coins;
  int stars;
};

TEST_F(PlantViewTest, EachRewardItemIsCreditedByItsOwnRule) {
  // plant_7's item column is the edition's; the cases rewrite it.
  // A star is credited in every case: at once without a tournament or in one not joined, with a flight to the
  // tournament button in one joined.
  const std::vector<CreditCase> cases{{"Coin", false, false, 1, 0},
                                      {"Star", false, false, 0, 1},
                                      {"Star", true, false, 0, 1},
                                      {"Star", true, true, 0, 1},
                                      {"None", false, false, 0, 0}};
  for (const CreditCase& c : cases) {
    // The item is written to both of the last columns, so a case holds whichever of the two is
    // read. The table has to be written before NewRun and Run, because the tables are loaded
    // there.
    WriteTable(
        "Plants/PlantsConfig",
        std::string("id,loc,rarity,locked,card,reward,weight,minutes,price,exp,kvx,kvxc\n"
                    "plant_7,Plants/plant_7,Common,plants/locked,plants/card,plants/reward,10,30,2,5,") +
            c.item + "," + c.item +
            "\nplant_1,Plants/plant_1,Rare,plants/locked,plants/card,plants/reward,20,60,3,6,Rocket,Rocket\n"
            "plant_2,Plants/plant_2,Common,plants/locked,plants/card,plants/reward,30,90,4,7,Letter,Word\n");
    NewRun();
    Run();
    // Both flags are set in every case, since events_ is the same object in all the runs and would
    // keep the values of the case before.
    events_->tournamentPossible = c.tournamentPossible;
    events_->tournamentStarted = c.tournamentStarted;
    DataManager::SetCoins(0);
    DataManager::SetStarsBank(0);
    DataManager::SetOxygens(0);
    View().StartInteract();
    View().SkipWaiting();
    scenario_->Step(2);
    // With "None" the reward view hides its item part, while the oxygen is still credited below.
    EXPECT_EQ(Parts().plantInteractRewardView->IsResourcesRewardShown(), std::string(c.item) != "None")
        << c.item;
    // The totals are read without stepping a frame, so the credit must happen within this call.
    // That holds for the joined tournament too: the star counts at once and does not wait for its
    // flight to end.
    View().TakeReward();
    EXPECT_EQ(DataManager::Coins(), c.coins) << c.item << " " << c.tournamentPossible << c.tournamentStarted;
    EXPECT_EQ(DataManager::StarsBank(), c.stars)
        << c.item << " " << c.tournamentPossible << c.tournamentStarted;
    EXPECT_EQ(DataManager::Oxygens(), 5) << c.item;
    // The skip above used up the free one, and settings survive NewRun. Without the delete the
    // next case would have to pay with 0 coins, get the shop instead of a reward, and fail.
    engine::Settings::Current().DeleteKey(PlantsDataManager::TUTORIAL_PLANT_INTERACT_BOUGHT);
  }
}

TEST_F(PlantViewTest, EachTutorialShowsOncePerInstallationEvenWhenNeverTapped) {
  bool shown = false;
  View().ShowTutorialsIfNeeded(shown);
  EXPECT_TRUE(shown);
  // The tutorial does not count as shown at the call; it needs time on the frame pump to appear.
  scenario_->RunFor(1);
  EXPECT_TRUE(Parts().interactStartTutorial->WasShown());
  EXPECT_FALSE(Parts().interactWaitingTutorial->WasShown());

  // Quit before the tap: the next start goes on with the waiting tutorial, never the start one again.
  NewRun();
  Run();
  View().ShowTutorialsIfNeeded(shown);
  EXPECT_TRUE(shown);
  scenario_->RunFor(1);
  // No interaction has been started in this test, so the waiting tutorial depends on the start
  // tutorial having been shown and not on a running interaction.
  EXPECT_TRUE(Parts().interactWaitingTutorial->WasShown());
  ASSERT_EQ(Parts().interactWaitingTutorial->TutorialObjects().size(), 1U);
  // The component tells which part of the panel the tutorial puts forward: the waiting view, and
  // not the start view of the run before.
  EXPECT_NE(
      Parts().interactWaitingTutorial->TutorialObjects().front()->GetComponent<PlantInteractWaitingView>(),
      nullptr);
  NewRun();
  Run();
  // `shown` is still true from the call before, so the false below proves that the call writes its
  // answer in both cases and does not merely raise the flag.
  View().ShowTutorialsIfNeeded(shown);
  EXPECT_FALSE(shown) << "the bag tutorial waits for its oxygen";
}

TEST_F(PlantViewTest, TheBagTutorialsCopyAndTapAreaLieExactlyOverTheBag) {
  // The bag tutorial comes last, so the first two are marked as shown, and the oxygen flag then
  // meets its own condition.
  Parts().interactStartTutorial->SetWasShown(true);
  Parts().interactWaitingTutorial->SetWasShown(true);
  DataManager::SetOxygensIsEnoughForPlantBagTutorial(true);
  bool shown = false;
  View().ShowTutorialsIfNeeded(shown);
  scenario_->RunFor(1);
  PlantSingleClickTutorial& tutorial = *Parts().bagTutorial;
  ASSERT_EQ(tutorial.TutorialObjects().size(), 1U);
  // The bag's area is that of the image's parent, not of the image itself, so this is the
  // rectangle to compare with.
  const auto bag = engine::RectTransform::Of(*Parts().plantBagImage->gameObject().Parent()).GetWorldCorners();
  auto* tap = tutorial.gameObject().GetComponentInChildren<engine::Button>(true);
  ASSERT_NE(tap, nullptr);
  // Both the copy drawn by the tutorial and its tap button are compared corner by corner, which
  // fixes position and size at once: a copy of the right size in the wrong place fails, and so
  // does one scaled about the same centre.
  for (engine::GameObject* placed : {tutorial.TutorialObjects().front(), &tap->gameObject()}) {
    const auto corners = engine::RectTransform::Of(*placed).GetWorldCorners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      EXPECT_NEAR(corners[i].x, bag[i].x, 0.01F) << placed->Name() << " corner " << i;
      EXPECT_NEAR(corners[i].y, bag[i].y, 0.01F) << placed->Name() << " corner " << i;
    }
  }
}

TEST_F(PlantViewTest, TappingTheStartTutorialStartsTheInteractionAndTheWaitingTutorialSkipsItFree) {
  bool shown = false;
  View().ShowTutorialsIfNeeded(shown);
  scenario_->RunFor(1);
  // The tap starts the interaction, and the waiting tutorial then follows by itself, without
  // another ShowTutorialsIfNeeded.
  Parts().interactStartTutorial->OnClick();
  scenario_->RunFor(1);
  EXPECT_TRUE(Select().InteractStarted);
  EXPECT_TRUE(Parts().interactWaitingTutorial->WasShown());
  Parts().interactWaitingTutorial->OnClick();
  scenario_->Step(2);
  EXPECT_EQ(ShownStages(), (std::vector<std::string>{"reward"}));
  const std::vector<std::string> titles = testing_support::SentEventPayloads("pm_tutorial");
  // Asserted rather than expected because the two lines below index the list. The events come in
  // the order of the tutorials.
  ASSERT_EQ(titles.size(), 2U);
  EXPECT_NE(titles[0].find("PlantInteractStartTutorial"), std::string::npos) << titles[0];
  EXPECT_NE(titles[1].find("PlantInteractWaitingTutorial"), std::string::npos) << titles[1];
}

TEST_F(PlantViewTest, InitTwiceListensOnceAndPurchasesQueueTheirChangePopupsInTurn) {
  // The fixture's Run has called Init once already. A second listener would queue each purchase
  // twice, giving offer_1, offer_1, offer_2, offer_2.
  View().Init();
  PlantsOfferManager& offers = PlantsOfferManager::Instance();
  ASSERT_TRUE(offers.IsInitialized());
  // A popup is open: the purchases wait for it to close.
  ASSERT_TRUE(DialogUtil::BasePopup::ShowInternal<DialogUtil::BasePopup>("missing") == nullptr);
  // ShowInternal returns null for "missing", yet a popup is open afterwards. It is reached through
  // the manager, which also lets the test close it below.
  ASSERT_NE(engine::PopupManager::LastShownPopup(), nullptr);
  offers.ProcessPlantOfferPurchase("offer_1");
  offers.ProcessPlantOfferPurchase("offer_2");
  EXPECT_EQ(View().ChangePopupQueue(), (std::deque<std::string>{"offer_1", "offer_2"})) << "each bought once";
  EXPECT_TRUE(View().IsChangePlantPopupAfterPurchaseNeedToShow());

  engine::PopupManager::LastShownPopup()->Hide();
  scenario_->RunFor(1);
  // An id leaves the queue when its change popup is shown, not when that popup is closed. The
  // offer is marked as showed by the same moment, while offer_2 keeps waiting behind the open
  // popup.
  EXPECT_EQ(View().ChangePopupQueue(), (std::deque<std::string>{"offer_2"}));
  EXPECT_TRUE(offers.GetOffer("offer_1").IsPurchaseShowed);
  ASSERT_NE(PlantChangePopup::Instance(), nullptr);
  EXPECT_EQ(PlantChangePopup::Instance()->PlantId(), "plant_1");
  EXPECT_TRUE(PlantChangePopup::Instance()->UnlockedContent().ActiveSelf()) << "bought locked";

  // Closing the first change popup brings the second, and no third.
  PlantChangePopup::Instance()->CloseClick();
  scenario_->RunFor(1);
  EXPECT_TRUE(View().ChangePopupQueue().empty());
  EXPECT_TRUE(offers.GetOffer("offer_2").IsPurchaseShowed);
  // The instance is asked for again because the first popup has been closed; this one must belong
  // to the second purchase.
  ASSERT_NE(PlantChangePopup::Instance(), nullptr);
  EXPECT_EQ(PlantChangePopup::Instance()->PlantId(), "plant_2");
  PlantChangePopup::Instance()->CloseClick();
  scenario_->RunFor(1);
  EXPECT_EQ(engine::PopupManager::VisiblePopupsCount(), 0);
}

// Adds a played level to the screen fixture, so the popup runs with the plant data and the
// neighbours already in place.
class PlantOxygenPopupTest : public PlantViewTest {
 protected:
  // The tests below expect 15 oxygen and a word count of 3 from this level, so a change to these
  // values shifts their numbers too.
  PlayedLevelAnalyst analyst_{"pack", 3, 12, "manager", std::nullopt, {}, {"one", "two", "three"}};
};

TEST_F(PlantOxygenPopupTest, TheLevelsOxygenIsCreditedOnceASecondAfterTheShowEvenWhenClosedFirst) {
  DataManager::SetOxygens(0);
  PlantOxygenPopup::Show("pack", analyst_);
  ASSERT_NE(PlantOxygenPopup::Instance(), nullptr);
  EXPECT_EQ(PlantOxygenPopup::Instance()->RewardOxygensText().GetText(), "+15");
  EXPECT_EQ(PlantOxygenPopup::Instance()->TitleText().GetText(), "Great!");
  // Half a second is short of the one-second delay, so nothing is credited yet and the close falls
  // before the credit.
  scenario_->RunFor(0.5);
  EXPECT_EQ(DataManager::Oxygens(), 0);
  PlantOxygenPopup::Instance()->CloseClick();
  // Runs past the one-second mark with the popup already closed: the pending credit must not be
  // lost with it.
  scenario_->RunFor(2);
  EXPECT_EQ(DataManager::Oxygens(), 15);
  ASSERT_NE(engine::PopupManager::LastShownPopup(), nullptr);
  EXPECT_EQ(engine::PopupManager::LastShownPopup()->PopupName(), "EndGamePopup");
  // The further five seconds would reveal a second credit, which would make 30.
  scenario_->RunFor(5);
  EXPECT_EQ(DataManager::Oxygens(), 15);
}

TEST_F(PlantOxygenPopupTest, AnEditionsOwnEndOfLevelTakesTheCloseWithTheWordCountAndTheSave) {
  DataManager::SetOxygens(0);
  std::vector<std::string> handedOver;
  // The third argument takes over what follows the close. It records the pack, the word count and
  // whether a callback came along; the callback itself is not called.
  PlantOxygenPopup::Show("pack", analyst_,
                         [&](std::string_view packId, int wordsCount, std::function<void()> onShown) {
                           handedOver.push_back(std::string(packId) + " " + std::to_string(wordsCount) +
                                                (onShown ? " save" : " nothing"));
                         });
  scenario_->RunFor(0.5);
  // The handler waits for the close; showing the popup must not call it.
  EXPECT_TRUE(handedOver.empty());
  PlantOxygenPopup::Instance()->CloseClick();
  scenario_->RunFor(2);
  // The whole list is compared, so a second call would fail the test as well.
  EXPECT_EQ(handedOver, std::vector<std::string>{"pack 3 save"});
  EXPECT_EQ(engine::PopupManager::VisiblePopupsCount(), 0) << "no fill-words end-of-level popup";
  EXPECT_EQ(DataManager::Oxygens(), 15);
}

TEST_F(PlantOxygenPopupTest, AnActiveBoosterAddsItsBonusFixedAtTheShow) {
  DataManager::SetOxygens(0);
  // The booster has to run before Show, because the amount is worked out there.
  Data().StartDailyBooster("booster_a");
  PlantOxygenPopup::Show("pack", analyst_);
  PlantOxygenPopup& popup = *PlantOxygenPopup::Instance();
  // The total already includes the bonus: 15 for the level and 5 from the booster make 20. The
  // bonus is shown separately as "+5" and is not added again on the credit.
  EXPECT_EQ(popup.RewardOxygensText().GetText(), "+20");
  EXPECT_TRUE(popup.IsDailyBoosterActiveShown());
  EXPECT_EQ(popup.DailyBoosterOxygensText().GetText(), "+5");
  scenario_->RunFor(2);
  EXPECT_EQ(DataManager::Oxygens(), 20);
  EXPECT_FALSE(popup.DailyBoosterTimerLabel().GetText().empty());
}

}  // namespace

namespace {

// The shipped terms table, and the shipped interaction table whose terms it holds, in the fixture's folder;
// the fixture's own rarity names are added to the terms.
void UseShippedTerms(engine::testing::TestFolder& folder) {
  // Both tables are copied over the fixture's own files of the same names, so tests that use this
  // get real text lengths in place of the short placeholder terms.
  for (const char* file : {"resources/Localization/terms.csv", "resources/Plants/PlantInteractsConfig.csv"}) {
    std::ifstream shipped(std::filesystem::path(TAMBERLYN_SOURCE_DATA_DIR) / file, std::ios::binary);
    std::ostringstream text;
    text << shipped.rdbuf();
    // The added rows are joined to the end of the text as they are, so the shipped terms file has
    // to end with a line break.
    if (std::string_view(file).find("terms") != std::string_view::npos) {
      text << "Plants/common,c,c,c,c,c\nPlants/rare,r,r,r,r,r\n";
    }
    folder.Write(file, text.str());
  }
  // The fixture's constructor has already run the screen with its own tables. Without clearing the
  // cache, the next run could still be given those instead of the files written here.
  engine::Resources::ClearCache();
}

TEST_F(PlantViewTest,
       EveryTextOfThePlantScreenItsStagesAndTheChangePopupIsInTheShippedTableInAllFiveLanguages) {
  UseShippedTerms(folder_);
  for (const char* language : {"ru", "en", "de", "id", "pt-BR"}) {
    SCOPED_TRACE(language);
    engine::Settings::Current().SetString("LocalizationLanguage", language);
    // Capturing starts before the new run, so terms looked up while the tables load and the screen
    // is built are covered too. Each language gets its own capture.
    engine::LogCapture log;
    NewRun();
    Run();
    // Makes the waiting stage use the paid skip text; the free form has its own test with the
    // shipped terms below.
    engine::Settings::Current().SetInt(PlantsDataManager::TUTORIAL_PLANT_INTERACT_BOUGHT, 1);
    bool shown = false;
    View().ShowTutorialsIfNeeded(shown);
    View().StartInteract();
    scenario_->RunFor(1);
    // A default level is enough here, since what matters is the texts the popup looks up and not
    // its amounts.
    PlantOxygenPopup::Show("pack", PlayedLevelAnalyst{});
    scenario_->RunFor(1);
    PlantChangePopup::Show(Select().Id, true);
    scenario_->RunFor(1);
    for (const engine::LogLine& line : log.Lines()) {
      // The check rests on the wording of the log message. If that wording changes, this phrase
      // has to change with it, or missing terms would go unnoticed.
      EXPECT_EQ(line.text.find("is missing from Localization/terms.csv"), std::string::npos) << line.text;
    }
  }
}

// In every reward row of the panel, each amount begins right of its icon instead of over its edge, and the
// oxygen and the item keep to their own halves.
TEST_F(PlantViewTest, EachRewardAmountStandsClearOfItsIcon) {
  // Counts the rows really compared. The rows are found by object name, so after a renaming the
  // loop could match nothing and still pass; the minimum at the end prevents that.
  int amounts = 0;
  for (engine::RectTransform* row :
       View().gameObject().GetComponentsInChildren<engine::RectTransform>(true)) {
    if (row->gameObject().Name() != "Oxygen" && row->gameObject().Name() != "Item") {
      continue;
    }
    const engine::RectTransform* icon = nullptr;
    const engine::RectTransform* amount = nullptr;
    for (engine::GameObject* child : row->gameObject().Children()) {
      icon = child->Name() == "Icon" ? &engine::RectTransform::Of(*child) : icon;
      amount = child->Name() == "Amount" ? &engine::RectTransform::Of(*child) : amount;
    }
    // An object may bear one of the two names without being a reward row, so one lacking an icon
    // or an amount is passed over and not counted.
    if (icon == nullptr || amount == nullptr) {
      continue;
    }
    ++amounts;
    // Corner 0 is the lower left and corner 2 the upper right, so this compares the left edge of
    // the amount with the right edge of the icon. Touching edges are allowed.
    EXPECT_GE(amount->GetWorldCorners()[0].x, icon->GetWorldCorners()[2].x) << row->gameObject().Name();
    // The oxygen half ends where the item half begins.
    if (row->gameObject().Name() == "Oxygen") {
      for (engine::GameObject* other : row->gameObject().Parent()->Children()) {
        if (other->Name() == "Item") {
          EXPECT_LE(row->GetWorldCorners()[2].x, engine::RectTransform::Of(*other).GetWorldCorners()[0].x);
        }
      }
    }
  }
  EXPECT_GE(amounts, 4) << "the reward views' oxygen and item, at least";
}

TEST_F(PlantViewTest, TheCollapsedWidgetsCountdownStaysInsideItsInnerDiscInAllFiveLanguages) {
  UseShippedTerms(folder_);
  for (const char* language : {"ru", "en", "de", "id", "pt-BR"}) {
    StartIn(language);
    engine::GameObject& widget = Parts().plantInteractWaitingWidgetView->gameObject();
    TimerText* timer = widget.GetComponent<TimerText>();
    ASSERT_NE(timer, nullptr);
    engine::Text& label = *timer->TimerLabel();
    const engine::RectTransform* inner = nullptr;
    for (engine::RectTransform* child : widget.GetComponentsInChildren<engine::RectTransform>(true)) {
      inner = child->gameObject().Name() == "Inner" ? child : inner;
    }
    ASSERT_NE(inner, nullptr);
    const auto disc = inner->GetWorldCorners();
    // Centre and radius come from the square around the disc: the midpoint of two opposite
    // corners, and half the width.
    const engine::Vector2 centre{(disc[0].x + disc[2].x) / 2, (disc[0].y + disc[2].y) / 2};
    const float radius = (disc[2].x - disc[0].x) / 2;
    // 29:59 and 1 hour 59 minutes, so that the countdown is tried both below and above an hour,
    // each with two-digit numbers.
    for (int seconds : {29 * 60 + 59, 1 * 3600 + 59 * 60}) {
      timer->UpdateTimer(seconds);
      // Copied because the loop below writes the single parts into the same label to measure them.
      const std::string countdown = label.GetText();
      SCOPED_TRACE(std::string(language) + " " + countdown);
      EXPECT_LE(label.PreferredHeight(), label.rectTransform().Size().y) << "two lines at most";
      // Lines break only between the parts (a number and its unit), and each part fits the width.
      std::istringstream parts(countdown);
      for (std::string part; std::getline(parts, part, ' ');) {
        label.SetText(part);
        // Each part is measured alone: a part wider than the label would have to break inside
        // itself, whatever the line breaks between parts.
        EXPECT_LE(label.PreferredWidth(), label.rectTransform().Size().x) << part;
      }
      // A disc is convex, so if all four corners of the label lie within the radius, its whole
      // rectangle does.
      for (const engine::Vector2& corner : label.rectTransform().GetWorldCorners()) {
        EXPECT_LE(std::hypot(corner.x - centre.x, corner.y - centre.y), radius);
      }
    }
  }
}

TEST_F(PlantViewTest, TheFreeSkipsLabelStaysOnOneLineInsideItsButtonInAllFiveLanguages) {
  UseShippedTerms(folder_);
  for (const char* language : {"ru", "en", "de", "id", "pt-BR"}) {
    StartIn(language);
    // The key for the used free skip is never set in this test, so each language's run shows the
    // free form.
    View().StartInteract();
    scenario_->Step();
    const engine::Text& label = Parts().plantInteractWaitingView->CompleteInteractText();
    SCOPED_TRACE(std::string(language) + " " + label.GetText());
    ASSERT_NE(label.GetText().find("<sprite name=coin>"), std::string::npos) << "the free form";
    // The preferred width is what the text takes on a single line, so fitting within the label's
    // width means that no wrapping is needed.
    EXPECT_LE(label.PreferredWidth(), label.rectTransform().Size().x);
  }
}

TEST_F(PlantViewTest, TheOfferCardsLongestCountdownFitsInsideTheCardInAllFiveLanguages) {
  UseShippedTerms(folder_);
  for (const char* language : {"ru", "en", "de", "id", "pt-BR"}) {
    StartIn(language);
    PlantCardOfferView* card = View().gameObject().GetComponentInChildren<PlantCardOfferView>(true);
    ASSERT_NE(card, nullptr);
    TimerText* timer = card->gameObject().GetComponentInChildren<TimerText>(true);
    ASSERT_NE(timer, nullptr);
    const float width = engine::RectTransform::Of(card->gameObject()).Size().x;
    // The screen writes the real countdown every frame; held, it leaves the card the values below.
    View().SetEnabled(false);
    // 23 h 43 min, 6 days 23 h and 59:59 cover countdowns led by hours, days and minutes, since
    // the widest one may differ between languages.
    for (int seconds : {23 * 3600 + 43 * 60, 6 * 86400 + 23 * 3600, 59 * 60 + 59}) {
      card->SetTimer(seconds);
      // One frame lets the layout follow the new text before the sizes are read.
      scenario_->Step(1);
      engine::Text& label = *timer->TimerLabel();
      SCOPED_TRACE(std::string(language) + " " + label.GetText());
      // Two limits together: the timer's box must fit the card, and the text must fit its label.
      // Either one alone would let the text run over the card's edge.
      EXPECT_LE(engine::RectTransform::Of(timer->gameObject()).Size().x, width);
      EXPECT_LE(label.PreferredWidth(), label.rectTransform().Size().x);
    }
    View().SetEnabled(true);
  }
}

}  // namespace
