// The star tournament as the player meets it: the button's faces and routing, star banking, the leaderboard's
// rows, pinned tile and scrolling, the result popup's payment, and a tournament ending under open views.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "TournamentFixture.h"
#include "TournamentMeta/FinishTournamentPopup.h"
#include "TournamentMeta/LeaderbordTile.h"
#include "TournamentMeta/TournamentButton.h"
#include "TournamentMeta/TournamentLeaderboard.h"
#include "TournamentMeta/TournamentMetaMain.h"
#include "engine/Button.h"
#include "engine/HttpRouteTable.h"
#include "engine/Popup.h"
#include "engine/PopupManager.h"
#include "engine/RectTransform.h"
#include "engine/ScriptedInput.h"
#include "engine/Text.h"
#include "engine/Widgets.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/ProfileDialog.h"
#include "shell/TouchBlocker.h"
#include "support/EventScreens.h"

namespace tournamenttest {
namespace {

// The views read the static state of TournamentMetaManager and DataManager, so a test first sets
// the bank and stores a tournament, then builds or opens a view, lets run time pass and reads the
// widgets back. Places are kept from 0 and shown from 1. The player's rank comes from the star
// bank: with a bank of 5, each bot holding 10 stars stands ahead.
class TournamentViewsTest : public TournamentFixture {
 protected:
  TournamentViewsTest() {
    // The texts the tests expect come from the en column: place_symbol with 61 reads "Place 61",
    // tournament_finish_info with 1 reads "You are 1".
    Folder().Write("resources/Localization/terms.csv",
                   "Term,ru,en\nplayer,Игрок,Player\nnew,Новый,New!\ntimer_finished_trnm,Конец,Over\n"
                   "timer_h_m,{0} ч {1} мин,{0}h {1}m\ntimer_m_s,{0} мин {1} с,{0}m {1}s\n"
                   "place_symbol,Место {0},Place {0}\ntournament_finish_info,Место {0},You are {0}\n"
                   "take,Забрать,Claim\nits_clear,Понятно,Got it\n");
    testing_support::LinkShippedAssets(Folder());
    NewRun();
    // "Me" is the name by which the tests recognise the player's row. The profile counts as
    // configured because the leaderboard otherwise puts the profile popup over itself; the test
    // about that switches it back off.
    DataManager::SetPlayerInfo(PlayerInfo("Me", 0, 0));
    DataManager::SetUserProfileConfigured(true);
  }

  // A test that skips this is offline, and the button then opens NoConnectionPopup whatever else
  // is set.
  void Connect() { testing_support::ConnectScreens(Run(), routes_, Now().ToUnixMilliseconds()); }
  // Bots that never advance: `ahead` of them with 10 stars, the rest with none.
  static std::vector<nlohmann::json> Bots(int count, int ahead) {
    std::vector<nlohmann::json> bots;
    for (int id = 1; id <= count; ++id) {
      // Ids start at 1 and the leading ones get the stars: Bots(3, 2) gives 10, 10 and 0, so a
      // player with 5 banked stars ranks between the second and third bot, at place index 2.
      bots.push_back(Bot(id, id <= ahead ? 10 : 0, 1e9F, {}));
    }
    return bots;
  }
  // Each call makes a new menu object and a new button on it, so the button starts from the state
  // stored at that moment. A test that changes the state and wants a first reading of it makes
  // another button.
  TournamentButton& MakeButton() {
    engine::Button& face = engine::Widgets::CreateButton(engine::GameObject::Create("Menu"), "Trophy", "");
    return TournamentButton::Create(face.gameObject(), &face);
  }
  static std::string LastPopup() { return testing_support::LastPopupName(); }
  // A second of run time goes by between showing a popup and pressing in it, and between closing
  // one and asking which popup is last.
  void Settle() { Run().RunFor(1.0); }

  std::shared_ptr<engine::HttpRouteTable> routes_ = std::make_shared<engine::HttpRouteTable>();
};

TEST_F(TournamentViewsTest, TheButtonTurnsFromNewToTheCountdownToTheResultWithinItsOwnReading) {
  // No tournament is stored yet, which is the state the "New!" face stands for.
  TournamentButton& fresh = MakeButton();
  EXPECT_EQ(fresh.Timer().TimerLabel()->GetText(), "New!");
  EXPECT_EQ(fresh.PlaceText().GetText(), "");
  EXPECT_FALSE(fresh.PlaceText().gameObject().Parent()->ActiveSelf()) << "no empty place badge";

  DataManager::SetStarsBank(5);
  // The tournament has 40 seconds left, so the countdown reads "0m " and some seconds. The 5
  // banked stars fall between two bots with 10 and one with 0, which is index 2, shown as 3.
  StoreTournament(Bots(3, 2), 3600, 40);
  // The button shows the stored place, so the ranking has to be done before it is made.
  TournamentMetaManager::SortPlayers();
  TournamentButton& running = MakeButton();
  // rfind with position 0 is a starts-with check. The seconds are left out because they depend on
  // when the label was read.
  EXPECT_EQ(running.Timer().TimerLabel()->GetText().rfind("0m ", 0), 0u)
      << running.Timer().TimerLabel()->GetText();
  EXPECT_EQ(running.PlaceText().GetText(), "3");
  EXPECT_FALSE(TournamentMetaManager::HasTournamentResultToReward());

  // The next second's reading passes the finish: the tournament ends inside it and no record is left to read.
  At(Now().AddSeconds(41));
  // Slightly over a second guarantees that one of the button's once-a-second readings falls after
  // the finish.
  Run().RunFor(1.1);
  EXPECT_FALSE(TournamentMetaManager::IsMetaLoaded());
  ASSERT_TRUE(TournamentMetaManager::HasTournamentResultToReward());
  EXPECT_EQ(running.Timer().TimerLabel()->GetText(), "Over");
  EXPECT_EQ(running.PlaceText().GetText(), "3") << "the final place, counted from 1";
  // Further readings find no tournament record, the same as before joining, and must not turn the
  // face back to "New!".
  Run().RunFor(2);
  EXPECT_EQ(running.Timer().TimerLabel()->GetText(), "Over");
}

TEST_F(TournamentViewsTest, TheButtonOpensWhatTheTournamentStateCallsFor) {
  struct Case {
    const char* state;
    bool connected;
    int startLevel;
    bool joined;
    bool result;
    const char* popup;
  };
  const std::vector<Case> cases{
      {"no connection", false, 1, false, false, "NoConnectionPopup"},
      {"locked", true, 50, false, false, "LockedPopup"},
      {"result waiting", true, 1, false, true, "FinishTournamentPopup"},
      {"joined", true, 1, true, false, "TournamentLeaderboardPopup"},
      {"not joined", true, 1, false, false, "TournamentInfoPopup"},
  };
  // Every pass sets up its state anew and makes its own button, so a popup can be traced to that
  // one state.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    if (c.joined) {
      StoreTournament(Bots(3, 1), 60, 7200);
    } else {
      NewRun();
    }
    DataManager::SetTournamentStartLevel(c.startLevel);
    if (c.connected) {
      Connect();
    }
    if (c.result) {
      // A result pairs the day of the year on which the tournament started with the place counted
      // from 0.
      TournamentMetaManager::SetCachedTournamentResults({{62, 4}});
    }
    TournamentButton& button = MakeButton();
    button.OnTournamentButtonClicked();
    EXPECT_EQ(LastPopup(), c.popup);
    EXPECT_EQ(button.gameObject().ActiveSelf(), !c.result) << "the button hides while its result shows";
    // Only the offline case reports an error, exactly once, and the report names the button as its
    // context.
    if (!c.connected) {
      const std::vector<std::string> sent = Sent("error_internet_unavailable");
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_NE(sent[0].find("Context: TournamentButton;"), std::string::npos) << sent[0];
    }
    // Both stored records go, so that the tournament of the joined case is not found by the not
    // joined case that follows it.
    Store().DeleteKey(std::string(TournamentMetaManager::MetaDataKey));
    Store().DeleteKey(std::string(TournamentMetaManager::PlayerDataKey));
  }
}

TEST_F(TournamentViewsTest, TheMenuWidgetBanksTheLevelStarsASecondAfterItShows) {
  // Zero stars is the edge case: the bank and the events must stay as they were. It runs before
  // the case with 4, so its count of no events cannot include that case's moves.
  for (int stars : {0, 4}) {
    SCOPED_TRACE(stars);
    StoreTournament(Bots(3, 2), 60, 7200);
    Connect();
    DataManager::SetStarsBank(7);
    DataManager::SetLevelStars(stars);
    // This first ranking counts the bank of 7 alone, below two bots with 10, hence index 2. The
    // level stars play no part until they are banked.
    TournamentMetaManager::SortPlayers();
    ASSERT_EQ(TournamentMetaManager::PlayerData()->CurrentPlace, 2);
    TournamentButton& button = MakeButton();
    engine::GameObject& menu = engine::GameObject::Create("Menu widget");
    menu.AddComponent<TournamentMetaMain>().Setup({&button});
    // The waits of 0.9 and 0.2 seconds lie on either side of the one-second mark, which pins the
    // delay from both directions.
    Run().RunFor(0.9);
    EXPECT_EQ(DataManager::LevelStars(), stars) << "nothing moves before the second";
    Run().RunFor(0.2);
    EXPECT_EQ(DataManager::LevelStars(), 0);
    EXPECT_EQ(DataManager::StarsBank(), 7 + stars);
    // With 0 level stars the bank stays at 7 and the place at 3; with 4 it becomes 11, passes both
    // bots at 10 and takes place 1. The place changes only if the ranking is redone after the
    // banking.
    const int expectedPlace = stars > 3 ? 1 : 3;
    EXPECT_EQ(TournamentMetaManager::PlayerData()->CurrentPlace + 1, expectedPlace)
        << "ranked with the new stars";
    std::size_t moves = 0;
    for (const std::string& change : Sent("resource_change")) {
      moves += change.find(R"("purpose":"stars_moved_to_bank")") != std::string::npos ? 1 : 0;
    }
    // One banking sends two resource changes with this purpose, and with nothing to move none is
    // sent.
    EXPECT_EQ(moves, stars > 0 ? 2u : 0u);
  }
}

TEST_F(TournamentViewsTest, RowsShowPrizesByPlaceAndThePlayersColours) {
  struct Case {
    int place;
    int prize;  // the shown prize object (0..2, 3 the small one), or -1
    const char* amount;
  };
  // Places count from 0. The first three have a prize object each, indexes 3 to 9 share the small
  // one with differing amounts, and from index 10 on there is no prize.
  const std::vector<Case> cases{{0, 0, "+1000"}, {1, 1, "+500"}, {2, 2, "+250"}, {3, 3, "+150"},
                                {9, 3, "+50"},   {10, -1, ""},   {57, -1, ""}};
  engine::GameObject& list = engine::GameObject::Create("List");
  // One tile serves all the cases in turn, so anything Init failed to reset from the previous
  // participant would show up in the next check.
  LeaderbordTile& tile = LeaderbordTile::Create(list, "Tile");
  for (const Case& c : cases) {
    for (bool player : {false, true}) {
      SCOPED_TRACE(std::to_string(c.place) + (player ? " player" : " bot"));
      TournamentPlayerData participant(player ? 0 : 5, PlayerInfo(player ? "Me" : "Bot5", 0, 0), player, 12,
                                       0);
      participant.CurrentPlace = c.place;
      // The bank holds the same 12 stars as the participant, so the star text is 12 for the player
      // and for a bot alike.
      DataManager::SetStarsBank(12);
      tile.Init(participant);
      EXPECT_EQ(tile.NameText().GetText(), player ? "Me" : "Bot5");
      EXPECT_EQ(tile.StarsText().GetText(), "12");
      EXPECT_EQ(tile.PlaceText().GetText(), std::to_string(c.place + 1));
      // The place number is filled in for everyone but visible only from the fourth place on,
      // index 3.
      EXPECT_EQ(tile.PlaceText().gameObject().ActiveSelf(), c.place > 2);
      for (int i = 0; i < 4; ++i) {
        // With a prize of -1 no index matches, so all four objects have to be hidden.
        EXPECT_EQ(tile.Prize(i).ActiveSelf(), i == c.prize) << "prize object " << i;
      }
      if (c.prize >= 0) {
        EXPECT_EQ(tile.PrizeText(c.prize).GetText(), c.amount);
      }
      // Player and bot alternate on the same tile, so Init has to write all four colours both
      // ways. On the player's row the star background takes the default row background instead of
      // its usual colour.
      if (player) {
        EXPECT_EQ(tile.Background().Color(), LeaderbordTile::kPlayerBackground);
        EXPECT_EQ(tile.Outline().Color(), LeaderbordTile::kPlayerOutline);
        EXPECT_EQ(tile.StarOutline().Color(), LeaderbordTile::kPlayerOutline);
        EXPECT_EQ(tile.StarBackground().Color(), LeaderbordTile::kDefaultBackground);
      } else {
        EXPECT_EQ(tile.Background().Color(), LeaderbordTile::kDefaultBackground);
        EXPECT_EQ(tile.Outline().Color(), LeaderbordTile::kDefaultBackground);
        EXPECT_EQ(tile.StarOutline().Color(), LeaderbordTile::kStarBackground);
        EXPECT_EQ(tile.StarBackground().Color(), LeaderbordTile::kStarBackground);
      }
    }
  }
}

TEST_F(TournamentViewsTest, ALongNameShrinksToEndBeforeTheRowsPrize) {
  engine::GameObject& canvas = engine::Widgets::CreateCanvas("Canvas").gameObject();
  LeaderbordTile& tile =
      LeaderbordTile::Create(engine::Widgets::CreateElement(canvas, "List").gameObject(), "Tile");
  // Corner 0 is the lower left and corner 2 the upper right, which together span the object's
  // rectangle in world space. Name and prize can then be compared although they have different
  // parents.
  const auto rect = [](const engine::GameObject& object) {
    const auto corners = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return engine::Rect::MinMax(corners[0], corners[2]);
  };
  // The longest shipped nickname, and one a player could choose.
  for (const char* name : {"Константин К.", "Superlongnickname_2026"}) {
    SCOPED_TRACE(name);
    TournamentPlayerData participant(5, PlayerInfo(name, 0, 0), false, 12, 0);
    // The first place shows prize object 0, the one measured below.
    participant.CurrentPlace = 0;
    tile.Init(participant);
    // The sizes are read a frame after Init, once the layout has run with the new name.
    Run().Step();
    const engine::Text& text = tile.NameText();
    // Two checks make the claim together: the text fits its own box, and the box ends left of the
    // prize. Either alone would let a long name run into the trophy.
    EXPECT_LE(text.PreferredWidth(), rect(text.gameObject()).width);
    EXPECT_LE(rect(text.gameObject()).x + rect(text.gameObject()).width, rect(tile.Prize(0)).x)
        << "the name ends before the trophy";
  }
}

TEST_F(TournamentViewsTest, AReusedRowShowsTheAvatarOfWhoeverItShowsNow) {
  engine::GameObject& list = engine::GameObject::Create("List");
  LeaderbordTile& tile = LeaderbordTile::Create(list, "Tile");
  // (name, background, symbol) of who the row shows in turn.
  const std::vector<std::tuple<std::string, int, int>> shown{
      {"A", 0, 0}, {"B", 0, 0}, {"C", 1, 2}, {"D", 0, 1}};
  // The sequence covers a new player with the same avatar (B), both parts changing (C), and a
  // background going back while the symbol takes another value (D). C has to show the sprites "b1"
  // and "s2".
  for (const auto& [name, background, symbol] : shown) {
    PlayerInfo info;
    info.Name = name;
    info.Background = background;
    info.Symbol = symbol;
    SCOPED_TRACE(info.Name);
    TournamentPlayerData participant(3, info, false, 0, 0);
    tile.Init(participant);
    EXPECT_EQ(tile.Avatar().SymbolImage()->SpriteName(), "s" + std::to_string(info.Symbol));
    EXPECT_EQ(tile.Avatar().BackgroundImage()->SpriteName(), "b" + std::to_string(info.Background));
  }
}

TEST_F(TournamentViewsTest, ThePinnedTileLimitAndScrollTargetFollowThePlayersRow) {
  struct Case {
    int index;
    int tiles;
    float limit;
    float target;
  };
  // A row step of 132 in a view 1000 high.
  const std::vector<Case> cases{{0, 100, -868, -368},     // the first row: half a view above the list
                                {50, 100, 5732, 6232},    // a middle row in the middle of the view
                                {98, 100, 12068, 12200},  // one of the last rows: the list's end
                                {99, 100, 12200, 12200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // The limit is the row's far edge less the view's height: for index 50, 51 * 132 - 1000 =
    // 5732. For the first row it is negative, 132 - 1000 = -868.
    EXPECT_FLOAT_EQ(TournamentLeaderboard::PinnedLimit(132, c.index, 1000), c.limit);
    // The target puts the row's far edge at half the view, capped at the list's end. Index 50
    // gives 51 * 132 - 500 = 6232; index 98 would give 12568 and is held to 100 * 132 - 1000 =
    // 12200. There is no cap at the start, so index 0 gives -368.
    EXPECT_FLOAT_EQ(TournamentLeaderboard::ScrollTarget(132, c.index, 1000, c.tiles), c.target);
  }
}

TEST_F(TournamentViewsTest, TheLeaderboardListsEveryoneAndPinsThePlayerUntilTheRowIsScrolledTo) {
  DataManager::SetStarsBank(5);
  // Sixty bots hold 10 stars against the player's 5, so the player's row has index 60 and the
  // title says 61. The bots and the player together make the 100 rows.
  StoreTournament(Bots(TournamentMetaManager::Bots, 60), 60, 7200);
  Connect();
  TournamentLeaderboard::Show();
  TournamentLeaderboard* board = TournamentLeaderboard::Instance();
  ASSERT_NE(board, nullptr);
  Settle();
  ASSERT_EQ(board->Tiles().size(), 100u);
  EXPECT_EQ(board->PlayerTileIndex(), 60);
  EXPECT_EQ(board->PlaceText().GetText(), "Place 61");
  EXPECT_EQ(board->Tiles()[60]->NameText().GetText(), "Me");
  EXPECT_EQ(board->PinnedTile().NameText().GetText(), "Me");
  EXPECT_TRUE(board->PinnedTile().gameObject().ActiveSelf()) << "the player's row is below the view";

  board->OnFixedPlayerTilePressed();
  // One frame lets the scroll begin, so the next check sees the list in motion.
  Run().Step();
  EXPECT_FALSE(board->ScrollView().Vertical()) << "scrolling is off while the list moves";
  // The margin of 0.1 seconds carries the run past the end of the scroll, when dragging is allowed
  // again.
  Run().RunFor(TournamentLeaderboard::kScrollSeconds + 0.1);
  EXPECT_TRUE(board->ScrollView().Vertical());
  EXPECT_FALSE(board->PinnedTile().gameObject().ActiveSelf()) << "the row is in view";
  const auto tiles = board->Tiles();
  EXPECT_EQ(tiles.size(), 100u) << "rows are made once and reused";
  // Filling a list that is already filled must reuse its rows; adding new ones would leave 200.
  board->Fill();
  EXPECT_EQ(board->Tiles().size(), 100u);
}

TEST_F(TournamentViewsTest, WithoutAProfileTheLeaderboardAsksForItAndClosingThatClosesTheBoard) {
  StoreTournament(Bots(3, 1), 60, 7200);
  Connect();
  // This undoes what the fixture's constructor set, and has to come before Show.
  DataManager::SetUserProfileConfigured(false);
  TournamentLeaderboard::Show();
  // The profile popup is looked for only after two frames, as it opens on top of the board and not
  // in its place.
  Run().Step(2);
  EXPECT_EQ(LastPopup(), "ProfilePopup");
  Settle();
  ASSERT_NE(ProfileDialog::Instance(), nullptr);
  // The dialog is closed without a profile being configured, so the board under it has to go as
  // well and no popup may remain.
  ProfileDialog::Instance()->OnClosePressed();
  Settle();
  EXPECT_EQ(LastPopup(), "");
  // A closed board may be gone or merely hidden; either counts as closed.
  EXPECT_TRUE(TournamentLeaderboard::Instance() == nullptr ||
              TournamentLeaderboard::Instance()->IsNotVisible());
}

TEST_F(TournamentViewsTest, AResultPaysARewardedPlaceOnceAndClosesAnUnrewardedOne) {
  Connect();
  // The count of tournaments played comes back in the reward event as participation_Index.
  DataManager::SetTournamentsPlayed(2);
  const int coins = DataManager::Coins();
  // Two results wait at once, so the checks can tell that closing one popup removes its own result
  // and leaves the other.
  TournamentMetaManager::SetCachedTournamentResults({{62, 0}, {69, 11}});
  FinishTournamentPopup::Show({62, 0});
  FinishTournamentPopup* first = FinishTournamentPopup::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->InfoText().GetText(), "You are 1");
  EXPECT_TRUE(first->RewardObject(0).ShownObject().ActiveSelf());
  EXPECT_EQ(first->RewardObject(0).QuantityText().GetText(), "+1000");
  EXPECT_FALSE(first->StarImage().ActiveSelf());
  EXPECT_EQ(first->ButtonText().GetText(), "Claim");
  Settle();
  first->OnButtonPressed();
  // The second press lands while the popup is still on its way out. It must not pay again: the
  // coins grow by 1000, not 2000, and one reward event is sent.
  first->OnButtonPressed();
  EXPECT_EQ(DataManager::Coins(), coins + 1000);
  EXPECT_EQ(TournamentMetaManager::CachedTournamentResults(), (TournamentResults{{69, 11}}));
  std::vector<std::string> rewards = Sent("event_reward_gained");
  ASSERT_EQ(rewards.size(), 1u);
  for (const char* part : {R"("place":0)", R"("reward":1000)", R"("participation_Index":2)",
                           R"("event_name":"star_tournament")"}) {
    EXPECT_NE(rewards[0].find(part), std::string::npos) << part << " in " << rewards[0];
  }
  EXPECT_NE(Sent("resource_change").back().find(R"("purpose":"tournament_reward")"), std::string::npos);
  Settle();

  // Index 11 is the twelfth place, outside the ten with prizes, so the popup shows the star and
  // the place in the reward's stead, and the button only confirms.
  FinishTournamentPopup::Show({69, 11});
  FinishTournamentPopup* twelfth = FinishTournamentPopup::Instance();
  EXPECT_TRUE(twelfth->StarImage().ActiveSelf());
  EXPECT_EQ(twelfth->PlaceText().GetText(), "Place 12");
  EXPECT_EQ(twelfth->ButtonText().GetText(), "Got it");
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(twelfth->RewardObject(i).ShownObject().ActiveSelf());
  }
  Settle();
  twelfth->OnButtonPressed();
  EXPECT_FALSE(TournamentMetaManager::HasTournamentResultToReward());
  rewards = Sent("event_reward_gained");
  // The list still holds the event of the first popup. A place without a prize is reported too,
  // with a reward of 0, while the coins stay as they were.
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_NE(rewards[1].find(R"("place":11)"), std::string::npos) << rewards[1];
  EXPECT_NE(rewards[1].find(R"("reward":0)"), std::string::npos) << rewards[1];
  EXPECT_EQ(DataManager::Coins(), coins + 1000);
}

TEST_F(TournamentViewsTest, TheBackKeyLeavesARewardedResultToBeOfferedAgain) {
  Connect();
  // Index 3 is the first place that uses the small prize object, so there is a reward that could
  // be lost.
  TournamentMetaManager::SetCachedTournamentResults({{62, 3}});
  FinishTournamentPopup::Show({62, 3});
  EXPECT_TRUE(FinishTournamentPopup::Instance()->RewardObject(3).ShownObject().ActiveSelf());
  Settle();
  // Escape closes the popup without going through its button: nothing is paid or reported, and the
  // result stays cached.
  engine::ScriptedInput::Key(engine::KeyCode::Escape);
  Settle();
  EXPECT_EQ(LastPopup(), "");
  EXPECT_EQ(TournamentMetaManager::CachedTournamentResults(), (TournamentResults{{62, 3}}));
  EXPECT_TRUE(Sent("event_reward_gained").empty());
}

TEST_F(TournamentViewsTest, ALeaderboardOpenAcrossTheEndClosesAndTheResultWaits) {
  DataManager::SetStarsBank(5);
  // The finish is 1.5 seconds away, so the 3 seconds run below cross it with the board open.
  StoreTournament(Bots(5, 2), 3600, 1.5);
  Connect();
  TournamentLeaderboard::Show();
  ASSERT_EQ(LastPopup(), "TournamentLeaderboardPopup");
  Run().RunFor(3);
  EXPECT_EQ(LastPopup(), "");
  // The result carries the day on which the tournament started, an hour back, which near midnight
  // is not today's. The place is index 2, since two bots with 10 stars beat the bank of 5.
  EXPECT_EQ(TournamentMetaManager::CachedTournamentResults(),
            (TournamentResults{{Now().AddSeconds(-3600).DayOfYear(), 2}}));
}

}  // namespace
}  // namespace tournamenttest
