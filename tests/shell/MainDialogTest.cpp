// The main menu: what a show sets on screen, the play button, and the one deferred popup a visit brings.
#include <gtest/gtest.h>

#include <stdexcept>

#include "MainMenuFixture.h"
#include "core/RCManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "lang/DateTime.h"
#include "shell/ResourceItem.h"

namespace shelltest {
namespace {

class MainDialogTest : public MainMenuFixture {
 protected:
  // The menu's object at that path of names below it, active or not.
  engine::GameObject& Object(const std::string& path) const {
    // Walks down from the menu one name at a time: "Header/Title" first finds Header among the
    // menu's children, then Title among Header's. Where siblings share a name, the first one is
    // taken.
    engine::GameObject* object = &menu->gameObject();
    std::size_t start = 0;
    while (object != nullptr && start < path.size()) {
      // Past the last slash find answers npos, and the minimum turns that into the end of the
      // path.
      const std::size_t end = std::min(path.find('/', start), path.size());
      const std::string name = path.substr(start, end - start);
      engine::GameObject* parent = object;
      // Cleared before the search, so a name that matches no child leaves null, which ends the
      // loop and leads to the exception.
      object = nullptr;
      for (engine::GameObject* child : parent->Children()) {
        if (child->Name() == name) {
          object = child;
          break;
        }
      }
      start = end + 1;
    }
    if (object == nullptr) {
      // The path is part of the message, so a renamed object fails the test by name instead of
      // through a null pointer.
      throw std::runtime_error("the menu has no object " + path);
    }
    return *object;
  }
  std::string TextOf(const std::string& path) const {
    // Inactive objects are searched too, so the text of a hidden view can be read.
    return Object(path).GetComponentInChildren<engine::Text>(true)->GetText();
  }
  engine::Button& PlayButton() const { return *Object("Play").GetComponent<engine::Button>(); }
};

TEST_F(MainDialogTest, AShowFillsTheMenuAndPaysWhatAFinishedVideoLeftPending) {
  SetLevel(5);
  DataManager::SetWordsCollected(137);
  // The reward has to be pending before the menu is shown, as the show is what pays it out. The
  // balance is read below, while it is still unpaid.
  DataManager::SetItemPendingDelivery(ResourceItem::Coin, 60, "video_ads_reward");
  const int coins = DataManager::Coins();

  ShowMenu();
  WaitForDeferredPopup();

  EXPECT_EQ(menu->GetComponent<engine::View>()->Visibility(), engine::VisibilityState::Visible);
  EXPECT_EQ(TextOf("Header/Title"), engine::Localization::Translate("kvx_game_title"));
  EXPECT_EQ(TextOf("Words collected/Count"), "137");
  // Stored levels count from zero, so level 5 is announced as 6.
  EXPECT_EQ(TextOf("Play/Label"), engine::Localization::Format("Level N", 6));
  EXPECT_EQ(DataManager::Coins(), coins + 60);
  EXPECT_TRUE(Object("Regular view").ActiveSelf());
  EXPECT_FALSE(Object("Plant view").ActiveSelf());
  EXPECT_TRUE(PlayButton().Interactable());
  // Paid once: a second show finds nothing pending.
  ShowMenu();
  EXPECT_EQ(DataManager::Coins(), coins + 60);

  // While shown the collected words follow each change of the coins, which extra words bring along.
  DataManager::SetWordsCollected(140);
  DataManager::SetCoins(DataManager::Coins() + 3);
  EXPECT_EQ(TextOf("Words collected/Count"), "140");
}

TEST_F(MainDialogTest, ACorruptStoredSphereColourReadsAsTheDefaultAndTheShowGoesOn) {
  // The stored name is that of the background now on screen, so the show tries to reapply the
  // stored colour and meets the unreadable text.
  store->SetString("LastBackgroundSprite", StaticBackground::Instance()->activeBackground()->SpriteName());
  store->SetString("LastBackgroundSpriteColor", "not a colour");
  store->SetString("LastSphereColors", "#$%");
  // The offer is the sign that the show ran to its end: it comes last, after the sphere has dealt
  // with the bad values.
  features->tournamentPossible = true;
  // Capturing starts before the show, since the warning is written during it.
  engine::LogCapture capture;

  ShowMenu();
  WaitForDeferredPopup();

  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "\"not a colour\" is no colour"));
  EXPECT_EQ(TextOf("Header/Title"), engine::Localization::Translate("kvx_game_title"));
  EXPECT_EQ(features->calls, std::vector<std::string>{"tournament offer"});
}

TEST_F(MainDialogTest, FromThePlantStartLevelThePlantViewTakesThePackListsPlace) {
  SetLevel(kPlantsStart);
  ShowMenu();

  EXPECT_FALSE(Object("Regular view").ActiveSelf());
  EXPECT_TRUE(Object("Plant view").ActiveSelf());
  EXPECT_FALSE(PlayButton().Interactable());
  // Past the bee race's start level the plant view's bee button is set up too.
  EXPECT_EQ(features->calls, (std::vector<std::string>{"plant view", "bee button"}));

  // Until the plant view exists the menu stays regular, so the level can still be played.
  features->plantView = false;
  // Cleared so that the empty list checked at the end speaks for the second show alone.
  features->calls.clear();
  ShowMenu();
  EXPECT_TRUE(Object("Regular view").ActiveSelf());
  EXPECT_FALSE(Object("Plant view").ActiveSelf());
  EXPECT_TRUE(PlayButton().Interactable());
  EXPECT_TRUE(features->calls.empty());
}

TEST_F(MainDialogTest, PlayOpensTheGameOnTheLastUnlockedPackAndTheLabelFollowsTheLevel) {
  SetLevel(9);
  ShowMenu();
  // Pressed right after the show, before the deferred popup is due, so opening the game is the one
  // call recorded.
  PlayButton().Press();
  EXPECT_EQ(features->calls, std::vector<std::string>{"game " + PacksDataManager::LastUnlockedPackId()});
  EXPECT_EQ(PacksDataManager::LastUnlockedPackId(), *PacksDataManager::GetPackId(2));

  // The label rewrites itself every second while shown.
  SetLevel(10);
  // A little over a second lets the label rewrite itself once without another show.
  scenario.RunFor(1.1);
  EXPECT_EQ(TextOf("Play/Label"), engine::Localization::Format("Level N", 11));
}

TEST_F(MainDialogTest, TheHeadersGearOpensTheSettingsAndItsCoinsTheShop) {
  ShowMenu();
  Object("Header/Settings").GetComponent<engine::Button>()->Press();
  // The popup is given half a second to open before it is looked up; the same goes for the shop
  // below.
  scenario.RunFor(0.5);
  EXPECT_EQ(LastPopup(), "SettingsPopup");
  Object("Header/Coins").GetComponent<engine::Button>()->Press();
  scenario.RunFor(0.5);
  EXPECT_EQ(LastPopup(), "ShopPopup");
}

TEST_F(MainDialogTest, TheFirstStartTutorialOpensTheFirstPackAndTheDeferredPopupStillComes) {
  features->firstTutorial = true;
  features->tournamentPossible = true;
  ShowMenu();
  // The game opens during the show itself. The list is not cleared afterwards, so the later check
  // also proves the order of the two calls.
  EXPECT_EQ(features->calls, std::vector<std::string>{"game " + *PacksDataManager::GetPackId(0)});
  WaitForDeferredPopup();
  EXPECT_EQ(features->calls,
            (std::vector<std::string>{"game " + *PacksDataManager::GetPackId(0), "tournament offer"}));
}

TEST_F(MainDialogTest, TheDeferredPopupIsTheFirstDueInPriorityOrder) {
  struct Case {
    const char* what;
    int level;
    std::function<void(ScriptedMenuFeatures&)> script;
    std::vector<std::string> shown;
  };
  // Makes the popups of every kind due at once. The cases then switch off those at the top one
  // after another, and the next in line has to appear.
  const auto everything = [](ScriptedMenuFeatures& n) {
    n.plantTutorial = n.changePlant = n.plantOffer = true;
    n.raceFinished = true;
    n.tournamentResult = n.tournamentPossible = true;
  };
  const std::vector<Case> cases{
      {"a plant tutorial holds back every other popup", kPlantsStart, everything, {"plant tutorial"}},
      {"then the change-plant popup",
       kPlantsStart,
       [&](ScriptedMenuFeatures& n) {
         // The full script runs first and the exception after it; the other way round it would set
         // the flag again.
         everything(n);
         n.plantTutorial = false;
       },
       {"change plant"}},
      {"then the plant offer",
       kPlantsStart,
       [&](ScriptedMenuFeatures& n) {
         everything(n);
         n.plantTutorial = n.changePlant = false;
       },
       {"plant offer"}},
      {"plant popups are not asked outside plant mode", kPlantsStart - 1, everything, {"race"}},
      {"a race result already shown in this run gives way to the tournament result",
       40,
       [&](ScriptedMenuFeatures& n) {
         everything(n);
         // The race is still finished, but its result was already seen in this run, so it must not
         // hold back the tournament's.
         n.finishDialogShowed = true;
       },
       {"tournament result"}},
      {"the tournament offer once nothing else is due",
       40,
       [](ScriptedMenuFeatures& n) { n.tournamentPossible = true; },
       {"tournament offer"}},
      {"no tournament offer while one runs",
       40,
       [](ScriptedMenuFeatures& n) {
         n.tournamentPossible = true;
         n.tournamentStarted = true;
       },
       {}},
      {"the race offer needs a connection", 40, [](ScriptedMenuFeatures&) {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    *features = ScriptedMenuFeatures();
    SetLevel(c.level);
    // The answers are scripted before the show, so the show and its deferred popup see the same
    // state.
    c.script(*features);
    ShowMenu();
    // In plant mode the show itself records calls, such as the plant view. Clearing after it
    // leaves just what the deferred popup adds.
    features->calls.clear();
    WaitForDeferredPopup();
    EXPECT_EQ(features->calls, c.shown);
  }
}

TEST_F(MainDialogTest, TheRaceOfferComesEveryFifteenLevelsWhileConnectedAndNoRaceRuns) {
  // Without a connection no race offer would come, and the cases expecting none would pass for the
  // wrong reason.
  Connect();
  struct Case {
    int level;
    int lastOffer;
    bool running;
    bool offered;
  };
  // 40 - 25 = 15 levels is enough and 40 - 26 = 14 is not. The third case has the distance but a
  // race is running. In the last the distance is above 100 levels by far, so the level below the
  // race's start is what prevents the offer.
  const std::vector<Case> cases{{40, 25, false, true},
                                {40, 26, false, false},
                                {40, 25, true, false},
                                {kBeeRaceStart - 2, -100, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", last offer " + std::to_string(c.lastOffer));
    SetLevel(c.level);
    features->lastRaceOfferLevel = c.lastOffer;
    features->raceStarted = c.running;
    ShowMenu();
    features->calls.clear();
    WaitForDeferredPopup();
    EXPECT_EQ(features->calls,
              c.offered ? std::vector<std::string>{"race offer"} : std::vector<std::string>{});
  }
}

TEST_F(MainDialogTest, ASecondShowWithinTheSecondBringsOneDeferredPopup) {
  // A piggy bank due at every call: only its own popup would record that it was shown.
  DataManager::SetPiggyCoins(RCManager::GetInt(RCManager::PIG_COIN_BOARDER, 0));
  // Days of the year count from 1, so a last showing on day 0 makes the offer due on any date.
  DataManager::SetPiggyOfferLastShowedDayOfYear(0);
  MainDialog::Show(false);
  scenario.RunFor(0.6);
  MainDialog::Show(false);
  scenario.RunFor(0.6);
  // This is 1.2 seconds after the first show but 0.6 after the second. The first show's popup
  // would have come by now, so the second show must have restarted the wait.
  EXPECT_TRUE(features->calls.empty());
  scenario.RunFor(0.5);
  // 1.1 seconds after the second show its popup has come; the two further seconds below show that
  // no other follows.
  EXPECT_EQ(features->calls, std::vector<std::string>{"piggy bank"});
  scenario.RunFor(2);
  EXPECT_EQ(features->calls, std::vector<std::string>{"piggy bank"});
}

class PiggyBankOfferTest : public MainDialogTest {
 protected:
  // Coins at the threshold, last shown at level 20 on 1 March; the interval is the default 10 levels.
  PiggyBankOfferTest() {
    DataManager::SetPiggyCoins(RCManager::GetInt(RCManager::PIG_COIN_BOARDER, 0));
    DataManager::SetPiggyOfferLastShowedLevel(20);
    // 1 March 2026 is day 60: 31 + 28 + 1.
    DataManager::SetPiggyOfferLastShowedDayOfYear(lang::DateTime(2026, 3, 1).DayOfYear());
  }
  // Sets the date and the level, shows the menu and waits for its popup. The answer is true when
  // the piggy bank was the one thing recorded, so a different popup counts as no offer.
  bool Offered(int level, lang::DateTime today) {
    // Without an offset the local day is the UTC day. Noon, set below, keeps the seconds that pass
    // during the wait well away from midnight.
    scenario.Clock().SetUtcOffset({});
    scenario.Clock().SetUtcTicks(today.AddHours(12).Ticks());
    SetLevel(level);
    features->calls.clear();
    ShowMenu();
    WaitForDeferredPopup();
    return features->calls == std::vector<std::string>{"piggy bank"};
  }
};

TEST_F(PiggyBankOfferTest, IsDueAfterTheLevelIntervalOrOnALaterDayOfTheYear) {
  struct Case {
    const char* what;
    int level;
    lang::DateTime today;
    bool offered;
  };
  // The level has to be more than 10 past the last showing: 30 - 20 = 10 is not enough, 31 - 20 =
  // 11 is. Otherwise the day number decides, and it is compared without the year: 2 March is day
  // 61, above 60, while 2 January is day 2.
  const std::vector<Case> cases{
      {"level 30 on the same day", 30, lang::DateTime(2026, 3, 1), false},
      {"level 31 on the same day", 31, lang::DateTime(2026, 3, 1), true},
      {"level 30 the day after", 30, lang::DateTime(2026, 3, 2), true},
      {"level 30 after the turn of the year: day 2 is below day 60", 30, lang::DateTime(2027, 1, 2), false},
      {"level 31 after the turn of the year", 31, lang::DateTime(2027, 1, 2), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The scripted popup does not record that it was shown, so the stored level 20 and day 60 hold
    // for all cases.
    EXPECT_EQ(Offered(c.level, c.today), c.offered);
  }
}

TEST_F(PiggyBankOfferTest, IsNeverDueBelowTheCoinThreshold) {
  // One coin short. At level 40 in June both the level interval and the day would allow the offer,
  // so the coins alone hold it back.
  DataManager::SetPiggyCoins(RCManager::GetInt(RCManager::PIG_COIN_BOARDER, 0) - 1);
  EXPECT_FALSE(Offered(40, lang::DateTime(2026, 6, 1)));
}

}  // namespace
}  // namespace shelltest
