// The bee race as the player meets it: the button's routing, the start popup's texts and counting, the race
// popup's running and decided forms with the prize claim, a lane's strip, and the end-of-level road.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BeeMeta/BeeButton.h"
#include "BeeMeta/BeeMeta.h"
#include "BeeMeta/BeeMetaManager.h"
#include "BeeMeta/EventButtonFace.h"
#include "BeeMeta/RaceDialog.h"
#include "BeeMeta/RacingBeeUnit.h"
#include "BeeMeta/StartDialog.h"
#include "BeeRaceFixture.h"
#include "engine/Button.h"
#include "engine/HttpRouteTable.h"
#include "engine/Localization.h"
#include "engine/Popup.h"
#include "engine/PopupManager.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Widgets.h"
#include "lang/StringHash.h"
#include "shell/DataManager.h"
#include "shell/TouchBlocker.h"
#include "support/EventScreens.h"

namespace beetest {
namespace {

// Shows the race's screens over a stored race and checks what they display, send and pay. The
// usual order is to store a race, which starts a new run, then Connect(), then show the popup,
// then Settle() so that transitions end before the next tap. Connect() takes its server time from
// the same wall clock that dates the stored race, so elapsed times agree. Whatever a new run sets
// back, such as the start level, has to be set after the race is stored.
class BeeRaceViewsTest : public BeeRaceFixture {
 protected:
  BeeRaceViewsTest() {
    Folder().Write("resources/Localization/terms.csv",
                   "Term,ru,en\nplayer,Игрок,Player\ncoins,монет,coins\ntake,Забрать,Claim\nOK,ОК,OK\n"
                   "bee_race_info,Пройди {0},Solve {0} levels\nbee_race_end_message,Место {0},Place {0}\n"
                   "timer_finished_race,Конец,Race over\nplay_small,Играть,Play\n");
    testing_support::LinkShippedAssets(Folder());
    // The base has already started a run with its own shorter term list. This one starts with the
    // texts and linked assets prepared above, and the profile is set again after it.
    NewRun();
    DataManager::SetPlayerInfo(PlayerInfo("Me", 0, 0));
    DataManager::SetUserProfileConfigured(true);
  }

  void Connect() {
    testing_support::ConnectScreens(Run(), routes_,
                                    lang::DateTime(Run().Clock().UtcTicks()).ToUnixMilliseconds());
  }
  // A decided race in which the player, at the goal, is at `place`.
  void StoreDecidedRace(int place) {
    std::vector<std::pair<int, float>> opponents;
    for (int i = 0; i < 4; ++i) {
      // Opponents numbered below place reach the goal in 50 s against the player's 100 and so rank
      // ahead; the others have one level and rank behind. For place 2 that puts two ahead, which
      // makes the player's zero-based place 2.
      opponents.emplace_back(i < place ? 5 : 1, i < place ? 50.0F : 10.0F);
    }
    StoreRace(opponents, 5, 100, 200);
  }
  static std::string LastPopup() { return testing_support::LastPopupName(); }
  // Lets transitions end and touches come back.
  void Settle() { Run().RunFor(1.0); }

  std::shared_ptr<engine::HttpRouteTable> routes_ = std::make_shared<engine::HttpRouteTable>();
};

TEST_F(BeeRaceViewsTest, TheButtonOpensWhatTheRaceStateCallsFor) {
  struct Case {
    const char* state;
    bool connected;
    int startLevel;
    int decidedPlace;  // -1: no race; 9: a running race
    bool finishShown;
    const char* popup;
  };
  const std::vector<Case> cases{
      {"no connection", false, 1, -1, false, "NoConnectionPopup"},
      {"locked", true, 50, -1, false, "LockedPopup"},
      {"idle", true, 1, -1, false, "StartPopup"},
      {"running", true, 1, 9, false, "RacePopup"},
      {"decided", true, 1, 2, false, "RacePopup"},
      {"decided and shown", true, 1, 2, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // 9 would also pass the test for a decided place, so the running race has to be picked out
    // first.
    if (c.decidedPlace == 9) {
      StoreRace({{1, 10}, {1, 10}, {0, 0}, {0, 0}}, 1, 20, 100);
    } else if (c.decidedPlace >= 0) {
      StoreDecidedRace(c.decidedPlace);
    } else {
      NewRun();
    }
    // Starting a run puts the start level back to 1, so the locked case can set its 50 only after
    // the run has begun.
    DataManager::SetBeeRaceStartLevel(c.startLevel);
    if (c.connected) {
      Connect();
    }
    BeeMetaManager::SetIsFinishDialogShowed(c.finishShown);
    engine::Button& face = engine::Widgets::CreateButton(engine::GameObject::Create("Menu"), "Bee", "");
    BeeButton& button = BeeButton::Create(face.gameObject(), &face);
    button.OnBeeButtonClicked();
    EXPECT_EQ(LastPopup(), c.popup);
    if (!c.connected) {
      const std::vector<std::string> sent = Sent("error_internet_unavailable");
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_NE(sent[0].find("Context: BeeButton; Syncer: condition 'ConnectedMillis < ConnectedPingTime' is "
                             "false"),
                std::string::npos)
          << sent[0];
    }
    // New runs read the same store, so without this a case that expects no race would find the one
    // stored before it.
    Store().DeleteKey(std::string(BeeMetaManager::MetaDataKey) + "en");
    Store().DeleteKey(std::string(BeeMetaManager::PlayerDataKey) + "en");
  }
}

// Hours run on past a day instead of wrapping, so 90000 s reads as 25 hours. Fractions of a second
// are cut, not rounded: 3725.9 s is 1 hour, 2 minutes and 5 seconds.
TEST_F(BeeRaceViewsTest, TheStartPopupCountsTotalHoursAndEachOffer) {
  EXPECT_EQ(StartDialog::DurationText(50400), "14:00:00");
  EXPECT_EQ(StartDialog::DurationText(90000), "25:00:00");
  EXPECT_EQ(StartDialog::DurationText(3725.9F), "01:02:05");

  SetRemote("bee_race_timer_minutes", "1500");
  SetRemote("bee_race_levels_count", "7");
  NewRun();
  AtGlobalLevel(12);
  DataManager::SetBeeRacePlayed(3);
  StartDialog::Show(true);
  ASSERT_NE(StartDialog::Instance(), nullptr);
  EXPECT_EQ(StartDialog::Instance()->DurationLabel().GetText(), "25:00:00");
  EXPECT_EQ(StartDialog::Instance()->RulesLabel().GetText(), "Solve 7 levels");
  StartDialog::Show(false);
  // The automatic offer raises both counters and the manual one just the total. The second event
  // therefore has offer index 2 while its automatic index is still 1.
  EXPECT_EQ(DataManager::BeeRaceOffersShowed(), 2);
  EXPECT_EQ(DataManager::BeeRaceAutoOffersShowed(), 1);
  EXPECT_EQ(BeeMetaManager::LastOfferShowedGlobalLevel(), 12);
  const std::vector<std::string> offers = Sent("bee_race_offer");
  ASSERT_EQ(offers.size(), 2u);
  for (const char* part : {R"("offer_index":1)", R"("offer_auto_index":1)", R"("offer_type":"auto")",
                           R"("race_index":3)", R"("session_uuid")"}) {
    EXPECT_NE(offers[0].find(part), std::string::npos) << part << " in " << offers[0];
  }
  for (const char* part : {R"("offer_index":2)", R"("offer_auto_index":1)", R"("offer_type":"manually")"}) {
    EXPECT_NE(offers[1].find(part), std::string::npos) << part << " in " << offers[1];
  }
}

// The race is prepared from the popup, which may be hidden or destroyed a second later; either is
// accepted. What counts is that the race exists by then, so its preparation must not end with the
// popup.
TEST_F(BeeRaceViewsTest, StartingPreparesARaceThatOutlivesThePopup) {
  StartDialog::Show(false);
  Settle();
  StartDialog::Instance()->PrepareRace();
  Settle();
  EXPECT_TRUE(BeeMetaManager::MetaStarted());
  EXPECT_TRUE(StartDialog::Instance() == nullptr || StartDialog::Instance()->IsNotVisible());
}

TEST_F(BeeRaceViewsTest, TheRacesTitleAndPrizesKeepToTheirPlacesInTheLongestLanguages) {
  Folder().Write("resources/Localization/terms.csv",
                 "Term,ru,de,en\nlocked_popup_bee_race,Пчелиные гонки,Bienenrennen,Bee race\n"
                 "coins,монет,Münzen,coins\n");
  // Drops what was loaded from the earlier term list, so that the longer words written above are
  // the ones measured.
  engine::Resources::ClearCache();
  StoreRace({{2, 30}, {1, 10}, {0, 0}, {3, 40}}, 1, 20, 100);
  Connect();
  const auto rect = [](const engine::GameObject& object) {
    // Corners 0 and 2 lie opposite each other, which is enough to build the rectangle. World space
    // lets parts under different parents be compared.
    const auto corners = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return engine::Rect::MinMax(corners[0], corners[2]);
  };
  const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  for (const char* language : {"ru", "de"}) {
    SCOPED_TRACE(language);
    engine::Localization::SetCurrentLanguageCode(language);
    RaceDialog::Show();
    RaceDialog* race = RaceDialog::Instance();
    ASSERT_NE(race, nullptr);
    std::map<std::string, const engine::GameObject*> parts;
    for (const engine::RectTransform* child :
         race->gameObject().GetComponentsInChildren<engine::RectTransform>(true)) {
      // Inactive parts are included, and emplace keeps the first part met under a repeated name.
      // The names needed are checked before use, because operator[] would add a null pointer for a
      // missing one.
      parts.emplace(child->gameObject().Name(), &child->gameObject());
    }
    ASSERT_TRUE(parts.count("Title") && parts.count("Timer") && parts.count("Panel"));
    const engine::Text& title = *parts["Title"]->GetComponent<engine::Text>();
    EXPECT_LE(title.PreferredWidth(), rect(title.gameObject()).width) << "one line";
    EXPECT_FALSE(overlap(rect(title.gameObject()), rect(*parts["Timer"])));
    const engine::Rect panel = rect(*parts["Panel"]);
    for (int i = 0; i < 3; ++i) {
      const engine::Text& prize = race->PrizeText(i);
      SCOPED_TRACE(prize.GetText());
      EXPECT_LE(prize.PreferredWidth(), rect(prize.gameObject()).width);
      EXPECT_LE(rect(prize.gameObject()).x + rect(prize.gameObject()).width, panel.x + panel.width);
      // The third prize has no neighbour after it. The others are held against the next prize's
      // parent, not just its text, so they must stay clear of that whole group's rectangle.
      if (i < 2) {
        EXPECT_FALSE(overlap(rect(prize.gameObject()), rect(*race->PrizeText(i + 1).gameObject().Parent())))
            << "clear of the next prize";
      }
    }
    race->OnExitClicked();
    Settle();
  }
}

TEST_F(BeeRaceViewsTest, TheEventFacesLongestWordsFitTheirPillAndBadgeAtAFontNoLargerThanBuilt) {
  engine::Button& button = engine::Widgets::CreateButton(engine::GameObject::Create("Menu"), "Bee", "");
  const EventButtonFace face = EventButtonFace::Create(button.gameObject());
  engine::Text& label = *face.timer.TimerLabel();
  // Read before any text is set, as the yardstick for the loop: a long text may be fitted by
  // shrinking the font, but not below 0.6 of this size and never by enlarging it.
  const float built = label.FontSize();
  for (const char* text : {"Гонка окончена", "13 Std. 59 Min.", "Играть"}) {
    SCOPED_TRACE(text);
    face.timer.SetCustomText(text);
    Settle();
    EXPECT_LE(label.PreferredWidth(), label.rectTransform().Size().x);
    EXPECT_LE(label.FontSize(), built);
    EXPECT_GE(label.FontSize(), 0.6F * built) << "still readable";
  }
  face.placeText.SetText("100");
  Settle();
  EXPECT_LE(face.placeText.PreferredWidth(), face.placeText.rectTransform().Size().x)
      << "a three-digit place";
}

TEST_F(BeeRaceViewsTest, ARunningRaceShowsEveryLaneAndItsExitOnlyCloses) {
  StoreRace({{2, 30}, {1, 10}, {0, 0}, {3, 40}}, 1, 20, 100);
  Connect();
  RaceDialog::Show();
  RaceDialog* race = RaceDialog::Instance();
  ASSERT_NE(race, nullptr);
  EXPECT_EQ(race->PlayerLane().Data().PlayerInfo.Name, "Me");
  EXPECT_EQ(race->PlayerLane().LevelsText().GetText(), "1/5");
  // By levels and then time, the opponents with 3 and 2 levels lead, then comes the one with 1
  // level in 10 s, then the player with 1 level in 20 s. Counted from zero that is place 3.
  EXPECT_EQ(race->PlayerLane().Data().CurrentPlace, 3);
  std::vector<int> hashes;
  for (int i = 0; i < RaceDialog::kOpponents; ++i) {
    hashes.push_back(lang::StringHash::Of(race->OpponentLane(i).Data().PlayerInfo.Name));
  }
  EXPECT_TRUE(std::is_sorted(hashes.begin(), hashes.end()))
      << "lanes follow the nickname hash, not the place";
  EXPECT_EQ(race->PrizeText(0).GetText(), "200 coins");
  EXPECT_EQ(race->PrizeText(2).GetText(), "50 coins");
  EXPECT_EQ(race->InfoText().GetText(), "Solve 5 levels");
  EXPECT_FALSE(race->PlayerLane().ClaimButton().ActiveSelf());
  EXPECT_TRUE(race->PlayerLane().Medal().gameObject().ActiveSelf());
  Settle();
  race->OnExitClicked();
  Settle();
  EXPECT_EQ(LastPopup(), "");
  EXPECT_TRUE(BeeMetaManager::MetaStarted()) << "the exit of a running race only closes the popup";
  // The mark belongs to a decided race. Once it is set the button no longer opens a decided race,
  // so setting it here would hide the result later.
  EXPECT_FALSE(BeeMetaManager::IsFinishDialogShowed());
}

// Places count from zero in the data and from one in the text. The first three earn 200, 100 and
// 50 coins, and the last two nothing, so for them the exit closes the race without a claim.
TEST_F(BeeRaceViewsTest, ADecidedRacePaysItsPlaceOnceThenOffersANewRace) {
  struct Case {
    int place;
    int prize;
  };
  for (const Case& c : std::vector<Case>{{0, 200}, {1, 100}, {2, 50}, {3, 0}, {4, 0}}) {
    SCOPED_TRACE(c.place);
    StoreDecidedRace(c.place);
    Connect();
    DataManager::SetBeeRacePlayed(4);
    // Taken anew for each case, so the payment is checked as a difference, whatever earlier cases
    // have added to the balance.
    const int coins = DataManager::Coins();
    RaceDialog::Show();
    RaceDialog* race = RaceDialog::Instance();
    ASSERT_NE(race, nullptr);
    EXPECT_TRUE(BeeMetaManager::IsFinishDialogShowed());
    EXPECT_EQ(race->InfoText().GetText(), "Place " + std::to_string(c.place + 1));
    const RacingBeeUnit& lane = race->PlayerLane();
    EXPECT_EQ(lane.ClaimButton().ActiveSelf(), c.prize > 0);
    EXPECT_EQ(lane.EndPrize().gameObject().ActiveSelf(), c.prize > 0);
    EXPECT_TRUE(lane.EndMedal().gameObject().ActiveSelf());
    EXPECT_FALSE(lane.Medal().gameObject().ActiveSelf());
    if (c.prize > 0) {
      EXPECT_FLOAT_EQ(lane.Tile().SizeDelta().x, lane.LargeTileWidth());
    }
    Settle();

    race->OnExitClicked();
    // The first tap claims the prize and blocks touches. If this one claimed again, the coin total
    // and the single reward event expected below would both be off.
    race->OnExitClicked();  // a second tap inside the claim's touch block
    if (c.prize > 0) {
      EXPECT_TRUE(TouchBlocker::IsLocked());
    }
    // Catches the claim midway, with the button gone and the tile between its large and medium
    // widths. The 1.7 s that follow let the payment and the closing of the race finish.
    Run().RunFor(0.3);
    if (c.prize > 0) {
      EXPECT_FALSE(lane.ClaimButton().ActiveSelf());
      EXPECT_LT(lane.Tile().SizeDelta().x, lane.LargeTileWidth()) << "the tile shrinks back";
      EXPECT_GT(lane.Tile().SizeDelta().x, lane.MediumTileWidth());
    }
    Run().RunFor(1.7);
    EXPECT_EQ(DataManager::Coins(), coins + c.prize);
    EXPECT_FALSE(BeeMetaManager::MetaStarted()) << "the race is closed";
    const std::vector<std::string> rewards = Sent("bee_race_reward_gained");
    // Counts the events of this case's run alone: places 3 and 4 expect none, although the cases
    // before them were paid.
    ASSERT_EQ(rewards.size(), c.prize > 0 ? 1u : 0u);
    if (c.prize > 0) {
      for (const std::string& part :
           {"\"place\":" + std::to_string(c.place), "\"reward\":" + std::to_string(c.prize),
            std::string(R"("race_index":4)"), std::string(R"("currency":"coin")")}) {
        EXPECT_NE(rewards[0].find(part), std::string::npos) << part << " in " << rewards[0];
      }
      const std::vector<std::string> changes = Sent("resource_change");
      ASSERT_FALSE(changes.empty());
      EXPECT_NE(changes.back().find(R"("purpose":"bee_race_reward")"), std::string::npos) << changes.back();
    }
    Settle();
    EXPECT_EQ(LastPopup(), "StartPopup") << "a new race is offered as the race popup closes";
  }
}

TEST_F(BeeRaceViewsTest, ALaneStripJumpsWithoutLevelsAndGrowsToItsTargetOtherwise) {
  for (int levels : {0, 2}) {
    SCOPED_TRACE(levels);
    StoreRace({{1, 10}, {1, 10}, {0, 0}, {0, 0}}, levels, 20, 100);
    Connect();
    RaceDialog::Show();
    const RacingBeeUnit& lane = RaceDialog::Instance()->PlayerLane();
    const float start = lane.Strip().SizeDelta().x;
    const float room = RacingBeeUnit::kLaneWidth - lane.Strip().AnchoredPosition().x - start;
    // Each level is worth a fifth of the free room, as the goal is five. With two levels the strip
    // begins at start + room / 5 and ends at start + room * 2 / 5; with none, the target is the
    // start width itself.
    const float target = start + room * static_cast<float>(levels) / 5;
    // After two frames a jump is complete, while a growing strip has hardly moved. The tolerance
    // below allows it a tenth of one level's width.
    Run().Step(2);
    if (levels == 0) {
      EXPECT_FLOAT_EQ(lane.Strip().SizeDelta().x, target);
    } else {
      const float from = start + room * static_cast<float>(levels - 1) / 5;
      EXPECT_NEAR(lane.Strip().SizeDelta().x, from, room / 5 * 0.1F) << "it starts a level behind";
      Run().RunFor(RacingBeeUnit::kStripSeconds + 0.1);
      EXPECT_FLOAT_EQ(lane.Strip().SizeDelta().x, target);
    }
  }
}

TEST_F(BeeRaceViewsTest, TheRoadRanksItsMarkersAndItsEndFliesIntoTheRacePopup) {
  StoreRace({{2, 30}, {1, 10}, {0, 0}, {3, 40}}, 1, 20, 100);
  Connect();
  BeeMeta& road = BeeMeta::Create(engine::GameObject::Create("End of level"));
  road.gameObject().SetActive(true);
  Run().RunFor(0.4);
  ASSERT_EQ(road.Markers().size(), 5u);
  EXPECT_TRUE(road.BoardFilled());
  EXPECT_FLOAT_EQ(road.FadeGroup().Alpha(), 1);
  EXPECT_EQ(road.Markers()[0]->LevelsText().GetText(), "3/5") << "marker 0 shows the leader";
  // Markers follow the ranking, unlike the popup's lanes, so the player at place 3 is found at
  // index 3, behind three opponents.
  EXPECT_EQ(road.Markers()[3]->NameText().GetText(), "Me");
  EXPECT_TRUE(road.RoadAnimator().IsInState("beeidle"));

  // The flight begins about half a second after this call: not yet at 0.45 s, but under way at
  // 0.55 s with touches locked. The race popup follows later, still absent at 2.35 s and open at
  // 2.65 s, so a change to either delay has to keep within these windows.
  road.EndGame();
  Run().RunFor(0.45);
  EXPECT_FALSE(road.RoadAnimator().IsInState("fly"));
  Run().RunFor(0.1);
  EXPECT_TRUE(road.RoadAnimator().IsInState("fly"));
  EXPECT_TRUE(TouchBlocker::IsLocked());
  Run().RunFor(1.8);
  EXPECT_EQ(LastPopup(), "");
  Run().RunFor(0.3);
  EXPECT_EQ(LastPopup(), "RacePopup");
}

}  // namespace
}  // namespace beetest
