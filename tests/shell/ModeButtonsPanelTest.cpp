// The main menu's mode buttons: which unlock at which level, what a click on a locked or an open one shows,
// and that they follow the menu's focus.
#include <gtest/gtest.h>

#include "MainMenuFixture.h"
#include "core/RCManager.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "shell/Dialogs/LockedPopup.h"
#include "shell/ModeButtonsPanel.h"

namespace shelltest {
namespace {

// Checks the row of five mode buttons in two ways. Tests of clicks and focus use the row inside
// the real menu, while tests of the unlock levels build a bare row for each level, since an opened
// button never locks again. A row reads the progress at its first frame and afterwards when the
// menu regains focus, so the level has to be set before either. Clicks are judged by the popup
// shown last and by the calls the scripted features recorded.
class ModeButtonsPanelTest : public MainMenuFixture {
 protected:
  static ModeButtonsPanel& Panel() {
    // Looks the row up on each call and dereferences it unchecked, so it works only while the
    // fixture's menu is in the scene.
    return *engine::GameObject::Find("Canvas/Main/Mode buttons")->GetComponent<ModeButtonsPanel>();
  }
  // A new row of bare buttons, which checks the rules at its first frame as the menu's does at the start.
  static ModeButtonsPanel& NewPanel() {
    engine::GameObject& row = engine::GameObject::Create("Row");
    // Gives each button a face and a Lock child of its own. The five are alike, so only their
    // place in Setup tells the modes apart.
    const auto button = [&row] {
      engine::GameObject& face = engine::GameObject::Create("Button", &row);
      return ModeButton(&face.AddComponent<engine::Button>(), &engine::GameObject::Create("Lock", &face),
                        engine::palette::kChip, engine::palette::kWhite);
    };
    ModeButtonsPanel& panel = row.AddComponent<ModeButtonsPanel>();
    panel.Setup({button(), button(), button(), button(), button()});
    return panel;
  }
  // The locked flags in row order: bee race, tournament, calendar, plants, profile.
  static std::vector<bool> Locks(const ModeButtonsPanel& panel = Panel()) {
    return {panel.BeeRace().Locked(), panel.Tournament().Locked(), panel.Calendar().Locked(),
            panel.Plants().Locked(), panel.Profile().Locked()};
  }
  // Same order as Locks and as the notices in the first test, which pairs the two lists by index.
  static std::vector<const ModeButton*> Buttons() {
    const ModeButtonsPanel& panel = Panel();
    return {&panel.BeeRace(), &panel.Tournament(), &panel.Calendar(), &panel.Plants(), &panel.Profile()};
  }
  // Runs half a second after the press so that the popup it opens is up before a test looks for
  // it.
  void Click(const ModeButton& button) {
    button.Button()->Press();
    scenario.RunFor(0.5);
  }
  // Read from the configuration and not fixed like the other start levels, so the tests hold for
  // whatever value is set there.
  static int CalendarLevel() { return RCManager::GetInt(RCManager::CALENDAR_AVAILABLE_AFTER_LEVEL, 0); }
};

TEST_F(ModeButtonsPanelTest, BelowEveryStartLevelEachButtonShowsItsModesLockedNotice) {
  ShowMenu();
  EXPECT_EQ(Locks(), std::vector<bool>(5, true));

  // The race and the tournament open one index before their start level, so their notice names
  // that level itself: index 19 is level 20. The calendar and the plants open at the index equal
  // to theirs, so the notice names one more: index 60 is level 61. The profile shares the race's
  // level.
  const std::vector<std::pair<LockedPopupType, int>> notices{{LockedPopupType::BeeRace, kBeeRaceStart},
                                                             {LockedPopupType::Tournament, kTournamentStart},
                                                             {LockedPopupType::Calendar, CalendarLevel() + 1},
                                                             {LockedPopupType::Plant, kPlantsStart + 1},
                                                             {LockedPopupType::Profile, kBeeRaceStart}};
  const std::vector<const ModeButton*> buttons = Buttons();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(i);
    Click(*buttons[i]);
    // Has to stop the test on failure, because the popup's instance is dereferenced right after.
    ASSERT_EQ(LastPopup(), "LockedPopup");
    LockedPopup* popup = LockedPopup::Instance();
    EXPECT_TRUE(popup->View(notices[i].first).ActiveSelf());
    EXPECT_EQ(popup->MessageText().GetText(),
              engine::Localization::Format("Plants/plant_locked_popup_message", notices[i].second));
    // Closed before the next click, so that the next round examines its own notice and not this
    // one.
    popup->OnCloseClick();
    scenario.RunFor(0.5);
  }
  // A locked button shows its notice and hands nothing to the features.
  EXPECT_TRUE(features->calls.empty());
}

TEST_F(ModeButtonsPanelTest, EachButtonUnlocksAtItsOwnLevel) {
  struct Case {
    const char* what;
    int level;
    bool calendarShownEarly;
    std::vector<bool> locks;  // bee race, tournament, calendar, plants, profile
  };
  const std::vector<Case> cases{
      {"one level before the calendar", CalendarLevel() - 1, false, {true, true, true, true, true}},
      {"the calendar level", CalendarLevel(), false, {true, true, false, true, true}},
      {"a calendar shown early opens it at once", 0, true, {true, true, false, true, true}},
      {"the level before the race's start plays into it",
       kBeeRaceStart - 1,
       false,
       {false, true, false, true, false}},
      {"the level before the tournament's start",
       kTournamentStart - 1,
       false,
       {false, false, false, true, false}},
      {"one level before the plants", kPlantsStart - 1, false, {false, false, false, true, false}},
      {"the plants' start level", kPlantsStart, false, {false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetLevel(c.level);
    // Set in every round, including to false, so that the one early-calendar case does not open
    // the calendar in the cases after it.
    DataManager::SetCalendarWasShownEarly(c.calendarShownEarly);
    // Built after the level and the flag are set, because it applies the rules at the frame run
    // below.
    ModeButtonsPanel& panel = NewPanel();
    scenario.Step();
    EXPECT_EQ(Locks(panel), c.locks);
    engine::Destroy(panel.gameObject());
    scenario.Step();
  }
}

// A locked notice names the first level, as the play button numbers them, at which its mode opens.
TEST_F(ModeButtonsPanelTest, EachLockedNoticeNamesTheFirstLevelItsModeOpensAt) {
  // The index serves both as the LockedPopupType and as the place in Locks, so the enum must keep
  // the order of the row.
  for (std::size_t mode = 0; mode < 5; ++mode) {
    const int named = LockedPopup::StartLevel(static_cast<LockedPopupType>(mode));
    // Tries both sides of the limit. For the race, named level 20 is tested as 19, which sets
    // index 18 and stays locked, and as 20, which sets index 19 and opens.
    for (const auto& [level, open] : {std::pair{named - 1, false}, std::pair{named, true}}) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << " at level " << level);
      // The play button shows the next level's 0-based index plus one.
      SetLevel(level - 1);
      ModeButtonsPanel& panel = NewPanel();
      scenario.Step();
      EXPECT_EQ(!Locks(panel)[mode], open);
      engine::Destroy(panel.gameObject());
      scenario.Step();
    }
  }
}

TEST_F(ModeButtonsPanelTest, ALevelReachedWhileTheMenuIsHiddenUnlocksOnlyWhenItRegainsFocus) {
  ShowMenu();
  SetLevel(CalendarLevel());
  // A frame passes with the new level already stored, which shows that the row does not watch the
  // progress by itself.
  scenario.Step();
  EXPECT_TRUE(Panel().Calendar().Locked());
  MainDialog::OnFocusChanged(false);
  EXPECT_TRUE(Panel().Calendar().Locked());
  MainDialog::OnFocusChanged(true);
  EXPECT_FALSE(Panel().Calendar().Locked());
  // The lock is no longer found in the scene, so the check covers the picture as well as the flag.
  EXPECT_EQ(engine::GameObject::Find("Canvas/Main/Mode buttons/Calendar/Lock"), nullptr);

  // Never locked again, even when the progress is reset.
  SetLevel(0);
  MainDialog::OnFocusChanged(true);
  EXPECT_FALSE(Panel().Calendar().Locked());
  Click(Panel().Calendar());
  EXPECT_EQ(features->calls, std::vector<std::string>{"calendar"});
}

TEST_F(ModeButtonsPanelTest, OpenEventButtonsNeedAConnectionAndOpenTheRunningEventOrItsStart) {
  // Set before the menu is shown so that both buttons come up open; the tournament's level lies
  // above the race's.
  SetLevel(kTournamentStart);
  ShowMenu();
  ASSERT_FALSE(Panel().BeeRace().Locked());
  ASSERT_FALSE(Panel().Tournament().Locked());

  // Connect has not been called yet, so an open button answers with the connection notice in place
  // of its event.
  Click(Panel().BeeRace());
  EXPECT_EQ(LastPopup(), "NoConnectionPopup");
  Click(Panel().Tournament());
  EXPECT_EQ(LastPopup(), "NoConnectionPopup");
  EXPECT_TRUE(features->calls.empty());

  Connect();
  Click(Panel().BeeRace());
  Click(Panel().Tournament());
  // From here the same two clicks must lead to the running events and no longer to their start
  // popups.
  features->raceStarted = true;
  features->tournamentStarted = true;
  Click(Panel().BeeRace());
  Click(Panel().Tournament());
  // "race start" and "tournament info" are the names recorded for a click; an automatic offer
  // would have been recorded under another name.
  EXPECT_EQ(features->calls,
            (std::vector<std::string>{"race start", "tournament info", "race", "tournament leaderboard"}));
}

TEST_F(ModeButtonsPanelTest, AnOpenProfileButtonOpensTheProfileAndPlantsDoNothing) {
  // The highest of the start levels, at which all five buttons are open.
  SetLevel(kPlantsStart);
  ShowMenu();
  Click(Panel().Plants());
  EXPECT_EQ(LastPopup(), "");
  Click(Panel().Profile());
  EXPECT_EQ(LastPopup(), "ProfilePopup");
}

}  // namespace
}  // namespace shelltest
