// Tests of the bee race engine: the new race's draws, the pace base, the lazy opponents, ranking, the finish
// rule, the player's levels and the stored records.
#include "BeeMeta/BeeMetaManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BeeRaceFixture.h"
#include "engine/Log.h"
#include "engine/ScriptedRandom.h"
#include "game/EndGameDialog.h"
#include "game/GameDialog.h"
#include "shell/DataManager.h"

namespace beetest {
namespace {

using engine::ScriptedRandom;

using BeeMetaManagerTest = BeeRaceFixture;

// Drives the static race engine from outside and checks its data, events, log lines and sent
// analytics. Opponents are drawn inside Prepare(), so a script must be filled before that call; a
// race in a chosen state is instead stored as JSON and read back by a new run. Wait() moves the
// clock without running frames, and the opponents advance when the engine is next asked. Looping
// tests share one store, so a row overwrites the records or moves on to later levels.
TEST_F(BeeMetaManagerTest, ANewRaceDrawsNamesAvatarsAndPacesInOrder) {
  int prepared = 0;
  engine::Subscription counting = BeeMetaManager::OnMetaPrepared().Subscribe([&] { ++prepared; });
  ScriptedRandom script({10, 0, 1, 0, 0.5,    // male list, "Adam"
                         10, 0, 2, 1, 0.5,    // male again: "Adam" is gone, so "Ben"
                         60, 1, 0, 0, 1.0,    // female list, "Beth"
                         99, 0, 0, 1, 1.4});  // female, "Alice"
  Prepare();

  ASSERT_EQ(script.Remaining(), 0u);
  const auto& calls = script.Calls();
  ASSERT_EQ(calls.size(), 20u);
  // The opponents spread evenly from slowest to fastest: the low bound climbs from 0.25 to 0.6 and
  // the high one from 0.7 to 1.4, in thirds. For the second opponent that is 0.25 + 0.35 / 3 =
  // 0.366667 and 0.7 + 0.7 / 3 = 0.933333.
  const double bounds[4][2] = {{0.25, 0.7}, {0.366667, 0.933333}, {0.483333, 1.166667}, {0.6, 1.4}};
  for (int i = 0; i < 4; ++i) {
    // An opponent takes five draws, in the order list roll, name index, symbol, background, speed,
    // so the third one starts at call 10.
    const int at = i * 5;
    EXPECT_EQ(calls[at].max, 100);
    EXPECT_EQ(calls[at + 2].max, 3) << "symbols";
    EXPECT_EQ(calls[at + 3].max, 2) << "backgrounds";
    EXPECT_EQ(calls[at + 4].kind, ScriptedRandom::Kind::Real);
    EXPECT_NEAR(calls[at + 4].min, bounds[i][0], 1e-5);
    EXPECT_NEAR(calls[at + 4].max, bounds[i][1], 1e-5);
  }
  EXPECT_EQ(calls[1].max, 3) << "three male names";
  EXPECT_EQ(calls[6].max, 2) << "one male name taken";

  const MetaData& race = *BeeMetaManager::MetaData();
  ASSERT_EQ(race.FakePlayers.size(), 4u);
  const std::vector<std::string> names = {"Adam", "Ben", "Beth", "Alice"};
  // Without play records the pace base is 20 s, and the first level falls due at that base divided
  // by the drawn speed: 20 / 0.5 = 40 and 20 / 1.0 = 20.
  const std::vector<float> due = {40, 40, 20, 20 / 1.4f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(race.FakePlayers[i].ID, i + 1);
    EXPECT_EQ(race.FakePlayers[i].PlayerInfo.Name, names[i]);
    EXPECT_FLOAT_EQ(race.FakePlayers[i].TimeToReachLevel, due[i]);
  }
  EXPECT_EQ(race.FakePlayers[1].PlayerInfo.Symbol, 2);
  EXPECT_EQ(race.FakePlayers[1].PlayerInfo.Background, 1);
  EXPECT_TRUE(BeeMetaManager::MetaStarted());
  EXPECT_EQ(prepared, 1);
  ASSERT_EQ(Sent("bee_race_started").size(), 1u);
  // The event carries the race count from before this start, while the counter checked next has
  // already moved on to 1.
  EXPECT_NE(Sent("bee_race_started")[0].find(R"("race_index":0)"), std::string::npos);
  EXPECT_EQ(DataManager::BeeRacePlayed(), 1);
  EXPECT_TRUE(BeeMetaManager::PlayerData()->IsPlayer);
}

// Names are not repeated within a race, so short lists run out. With both empty, the name is a
// fixed word followed by the opponent's ID, and no index is drawn. Such an opponent takes four
// values instead of five, and one draw too many or too few would put the rest of the script out of
// step.
TEST_F(BeeMetaManagerTest, AnEmptyNicknameListGivesWayToTheOtherThenToThePlayerWord) {
  UseLanguage("ru");
  ScriptedRandom script({10, 0, 0, 0, 0.5,  // "Олег", the only male name
                         10, 0, 0, 0, 0.5,  // no male name left: "Ольга"
                         60, 0, 0, 0.5,     // none left at all: no index drawn
                         10, 0, 0, 0.6});
  Prepare();
  std::vector<std::string> names;
  for (const FakePlayerData& opponent : BeeMetaManager::MetaData()->FakePlayers) {
    names.push_back(opponent.PlayerInfo.Name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Олег", "Ольга", "player3", "player4"}));
  EXPECT_EQ(script.Remaining(), 0u);
}

// The due time is a base divided by the speed, so a low bound of 0 could make it infinite and a
// negative one could put it in the past. Both settings are replaced by their defaults, 0.25 for
// the first opponent and 0.6 for the last.
TEST_F(BeeMetaManagerTest, BoundsWithoutAPositivePaceFallBackToTheDefaults) {
  SetRemote("bee_race_slow_player_low", "slow");  // reads as 0
  SetRemote("bee_race_fast_player_low", "-1");
  engine::LogCapture log;
  ScriptedRandom script({10, 0, 0, 0, 0.25, 10, 0, 0, 0, 0.5, 10, 0, 0, 0, 0.5, 10, 0, 0, 0, 0.6});
  Prepare();
  EXPECT_NEAR(script.Calls()[4].min, 0.25, 1e-6);
  EXPECT_NEAR(script.Calls()[19].min, 0.6, 1e-6);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "give no positive pace"));
  for (const FakePlayerData& opponent : BeeMetaManager::MetaData()->FakePlayers) {
    EXPECT_TRUE(std::isfinite(opponent.TimeToReachLevel));
  }
}

struct WidthCase {
  const char* table;
  int boardDimen;
  float factor;
  bool error;
};

// A table is taken or refused as a whole: with 3:2,3:4 the size 3 yields 1, not the 2 of its first
// pair. A size missing from a well-formed table also yields 1 but logs nothing, so the log is what
// tells the two outcomes apart.
TEST_F(BeeMetaManagerTest, BoardSizeFactorsComeFromTheRemoteTable) {
  const WidthCase cases[] = {
      {"3:29.27,4:9.34,5:4.72,6:2.97,7:1.81,8:1.23,9:1", 4, 9.34f, false},
      {" 3 : 2.5 , 4:1.5", 3, 2.5f, false},
      {"3:2", 7, 1, false},     // a missing size counts once
      {"3:2,3:4", 3, 1, true},  // a repeated size
      {"3-2", 3, 1, true},      // no pair
      {"3:abc", 3, 1, true},    // a bad number
      {"3:2,", 3, 1, true},     // an empty pair
  };
  for (const WidthCase& c : cases) {
    SetRemote("bee_race_width_compensation", c.table);
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(BeeMetaManager::GetBoardDimenCompensation(c.boardDimen), c.factor) << c.table;
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Error while parsing! "), c.error) << c.table;
  }
}

struct MedianCase {
  std::vector<std::pair<int, int>> records;  // level time, board side
  float median;
};

// Times are multiplied by their board's factor and sorted from longest to shortest, and the entry
// at half the count is taken. In the fourth row 10 s on a side of 5 becomes 10 * 4.72 = 47.2, and
// index 1 of the three is 40. In the last row the seven recent times are three of 40 and four of
// 30, so index 3 is 30.
TEST_F(BeeMetaManagerTest, ThePaceBaseIsTheMiddleOfTheRecentCompensatedTimes) {
  const MedianCase cases[] = {
      {{{100, 9}, {200, 9}}, 20},                   // under three records
      {{{100, 9}, {50, 9}, {30, 9}, {80, 9}}, 50},  // index 2 of 100, 80, 50, 30
      {{{10, 9}, {12, 9}, {15, 9}}, 20},            // the floor
      {{{10, 5}, {30, 9}, {40, 9}}, 40},            // 47.2, 40, 30
      {{{10, 5}, {30, 12}, {25, 12}}, 30},          // a size outside the table counts once
      // Only the last seven levels count: with the four older ones the middle would be 40.
      {{{900, 9},
        {900, 9},
        {900, 9},
        {900, 9},
        {30, 9},
        {30, 9},
        {30, 9},
        {30, 9},
        {40, 9},
        {40, 9},
        {40, 9}},
       30},
  };
  // Each case plays further on, so the records of the cases before lie outside its last seven levels.
  int next = 0;
  for (const MedianCase& c : cases) {
    next += 20;
    AtGlobalLevel(next);
    int level = next - 1;
    // Walked backwards, so that the last listed record lands on the level just before the current
    // one. In the second row next is 40, and its four records fill levels 36 to 39 in their listed
    // order.
    for (auto it = c.records.rbegin(); it != c.records.rend(); ++it) {
      StoreRecord(level--, it->first, it->second);
    }
    EXPECT_FLOAT_EQ(BeeMetaManager::TimeMedian(), c.median) << c.records.size() << " records";
  }
}

// Levels 7 to 9 hold 37, 38 and 39 s. With no usable factor the times stay as they are and the
// middle is 38. The same bad table is reported once for each of the three records, not once per
// call.
TEST_F(BeeMetaManagerTest, EveryUnparsableFactorIsLoggedAndCountsOnce) {
  AtGlobalLevel(10);
  for (int g = 7; g < 10; ++g) {
    StoreRecord(g, 30 + g, 5);
  }
  SetRemote("bee_race_width_compensation", "5:x");
  engine::LogCapture log;
  EXPECT_FLOAT_EQ(BeeMetaManager::TimeMedian(), 38);
  int errors = 0;
  for (const engine::LogLine& line : log.Lines()) {
    errors += line.text.starts_with("Error while parsing! ");
  }
  EXPECT_EQ(errors, 3);
}

// Opponents advance when FakePlayerLevelReached() compares the elapsed time with their due times.
// It repeats this until the next due time lies ahead and returns whether anyone advanced, so the
// call right after the start returns false.
TEST_F(BeeMetaManagerTest, OpponentsCatchUpEveryLevelThatFellDueMeanwhile) {
  ScriptedRandom script({10, 0, 0, 0, 0.5, 10, 0, 0, 0, 0.5, 10, 0, 0, 0, 1.0, 10, 0, 0, 0, 1.0});
  Prepare();  // due at 40, 40, 20, 20 s
  EXPECT_FALSE(BeeMetaManager::FakePlayerLevelReached());

  // At 55 s the two fast ones solved their first (20 s) and second (20 + 20 + 10 = 50 s) levels.
  Wait(55);
  // One value for each level about to be solved: one for each of the two slow opponents and two
  // for each of the fast ones.
  script.Add({0.5, 0.5, 1.0, 1.0, 1.0, 1.0});
  const std::size_t before = script.Calls().size();
  EXPECT_TRUE(BeeMetaManager::FakePlayerLevelReached());
  const auto& race = BeeMetaManager::MetaData()->FakePlayers;
  EXPECT_EQ(race[0].LevelsFinished, 1);
  EXPECT_EQ(race[2].LevelsFinished, 2);
  // The elapsed time is the full 55 s, not the 50 s at which the second level fell due. The next
  // level is due at 80 s, so the catching up stops here.
  EXPECT_FLOAT_EQ(race[2].TimeElapsed, 55);
  EXPECT_FLOAT_EQ(race[2].TimeToReachLevel, 80);
  // One new speed per solved level, drawn within the opponent's own bounds.
  ASSERT_EQ(script.Calls().size() - before, 6u);
  EXPECT_NEAR(script.Calls()[before].min, 0.25, 1e-6);
  EXPECT_NEAR(script.Calls()[before].max, 0.7, 1e-6);

  // Hours later every remaining level is caught up at once, each opponent finishing once.
  int finished = 0;
  engine::Subscription counting = BeeMetaManager::OnRaceFinishedEvent().Subscribe([&] { ++finished; });
  Wait(3 * 3600);
  // More values than needed, so that the leftover shows how many were drawn. 0.7 lies within the
  // bounds of all four opponents; for the slowest it is the upper bound.
  script.Add(std::vector<double>(20, 0.7));
  EXPECT_TRUE(BeeMetaManager::FakePlayerLevelReached());
  // Levels 2 to 4 of the first two and 3 and 4 of the others drew a speed; a finishing level draws none.
  EXPECT_EQ(script.Remaining(), 10u);
  for (const FakePlayerData& opponent : BeeMetaManager::MetaData()->FakePlayers) {
    EXPECT_EQ(opponent.LevelsFinished, 5);
    EXPECT_FLOAT_EQ(opponent.TimeElapsed, 55 + 3 * 3600);
  }
  EXPECT_EQ(Sent("bee_race_oppo_finished").size(), 4u);
  EXPECT_EQ(finished, 1);
  // Asking again with nothing left to solve reports no advance, and neither this call nor
  // IsFinished() may repeat the finish events.
  EXPECT_FALSE(BeeMetaManager::FakePlayerLevelReached());
  EXPECT_TRUE(BeeMetaManager::IsFinished());
  EXPECT_EQ(Sent("bee_race_oppo_finished").size(), 4u);
  EXPECT_EQ(finished, 1);
}

// IDs follow the list from 1, and the player is 0. ID 2 leads with three levels, ID 3 follows with
// two levels in 90 s, and the player ties with ID 1 at two levels and 100 s. Places count from
// zero, so the player's is 2.
TEST_F(BeeMetaManagerTest, RankingOrdersByLevelsThenTimeAndGivesExactTiesToThePlayer) {
  StoreRace({{2, 100}, {3, 200}, {2, 90}, {0, 0}}, 2, 100, 300);
  std::vector<int> ids;
  for (const BeePlayerData& p : BeeMetaManager::GetSortedPlayersList()) {
    ids.push_back(p.ID);
  }
  EXPECT_EQ(ids, (std::vector<int>{2, 3, 0, 1, 4}));
  EXPECT_EQ(BeeMetaManager::PlayerData()->CurrentPlace, 2);
  // The stored opponents take the same order but leave the player out, so index and place differ
  // behind the player: ID 1 sits at index 2 with place 3.
  const auto& stored = BeeMetaManager::MetaData()->FakePlayers;
  EXPECT_EQ(stored[0].ID, 2);
  EXPECT_EQ(stored[2].CurrentPlace, 3);

  // The ranking is stored: a new run reads the same order and places.
  NewRun();
  EXPECT_EQ(BeeMetaManager::MetaData()->FakePlayers[1].ID, 3);
  EXPECT_EQ(BeeMetaManager::PlayerData()->CurrentPlace, 2);
}

struct FinishCase {
  const char* name;
  std::vector<int> opponentLevels;
  int playerLevels;
  double elapsed;
  bool finished;
};

// Any one of three conditions decides a race: the player at five levels, three of the four
// opponents there, or 840 minutes gone. The last two rows pin that limit one second to either side
// of 840 * 60 = 50400 s.
TEST_F(BeeMetaManagerTest, TheFinishRuleTakesThePlayerTheDurationAndThreeOpponents) {
  const FinishCase cases[] = {
      {"player at the goal", {0, 0, 0, 0}, 5, 60, true},
      {"three opponents at the goal", {5, 5, 5, 0}, 0, 60, true},
      {"two opponents", {5, 5, 4, 0}, 4, 60, false},
      {"duration over", {0, 0, 0, 0}, 0, 840 * 60 + 1, true},
      {"duration not yet over", {0, 0, 0, 0}, 0, 840 * 60 - 1, false},
  };
  for (const FinishCase& c : cases) {
    std::vector<std::pair<int, float>> opponents;
    for (int levels : c.opponentLevels) {
      opponents.emplace_back(levels, 10.0f);
    }
    StoreRace(opponents, c.playerLevels, 10, c.elapsed);
    EXPECT_EQ(BeeMetaManager::IsFinished(), c.finished) << c.name;
    if (c.finished) {
      // A decided race has no time left, even where the clock would still give some: the first row
      // has used just 60 of its 50400 s.
      EXPECT_EQ(BeeMetaManager::TimerTime(), 0) << c.name;
    } else {
      EXPECT_NEAR(BeeMetaManager::TimerTime(), 840 * 60 - c.elapsed, 0.01) << c.name;
    }
  }
}

TEST_F(BeeMetaManagerTest, ThePlayerCountsLevelsUntilTheRaceIsDecided) {
  StoreRace({{5, 10}, {5, 10}, {0, 0}, {0, 0}}, 3, 100, 600);
  int reached = 0;
  engine::Subscription counting = BeeMetaManager::OnLevelReached().Subscribe([&] { ++reached; });
  GameDialog::OnLevelSolvedEvent().Invoke();
  EXPECT_EQ(BeeMetaManager::PlayerData()->LevelsFinished, 4);
  // The stored 100 s gives way to the time since the race started, 600 s. After the 30 s wait the
  // finish event therefore carries 630.
  EXPECT_FLOAT_EQ(BeeMetaManager::PlayerData()->TimeElapsed, 600);
  EXPECT_EQ(reached, 1);
  EXPECT_TRUE(Sent("bee_race_finished").empty());

  Wait(30);
  GameDialog::OnLevelSolvedEvent().Invoke();
  EXPECT_EQ(BeeMetaManager::PlayerData()->LevelsFinished, 5);
  ASSERT_EQ(Sent("bee_race_finished").size(), 1u);
  EXPECT_NE(Sent("bee_race_finished")[0].find(R"("participating_duration":630)"), std::string::npos);

  // Decided: a further level changes nothing.
  GameDialog::OnLevelSolvedEvent().Invoke();
  EXPECT_EQ(BeeMetaManager::PlayerData()->LevelsFinished, 5);
  EXPECT_EQ(reached, 2);
}

// Three opponents at the goal have already decided the race, so the solved event is ignored. The
// player stays at 4, although one more level would have reached the goal.
TEST_F(BeeMetaManagerTest, ALostRaceCannotTurnIntoAWin) {
  StoreRace({{5, 10}, {5, 10}, {5, 10}, {0, 0}}, 4, 100, 600);
  GameDialog::OnLevelSolvedEvent().Invoke();
  EXPECT_EQ(BeeMetaManager::PlayerData()->LevelsFinished, 4);
  EXPECT_TRUE(Sent("bee_race_finished").empty());
}

// The race record goes, while the player's record stays with its name and with its counters back
// at zero. Reading it in a new run shows that the reset reached the store and not just memory.
TEST_F(BeeMetaManagerTest, ClosingARaceKeepsThePlayerButNotTheProgress) {
  StoreRace({{1, 10}, {0, 0}, {0, 0}, {0, 0}}, 3, 100, 600);
  int cleared = 0;
  engine::Subscription counting = BeeMetaManager::OnRaceDataCleared().Subscribe([&] { ++cleared; });
  BeeMetaManager::EndMetaRace();
  EXPECT_FALSE(BeeMetaManager::MetaStarted());
  EXPECT_FALSE(BeeMetaManager::IsMetaPrepared());
  EXPECT_EQ(BeeMetaManager::TimerTime(), 0);
  EXPECT_EQ(cleared, 1);
  NewRun();
  ASSERT_TRUE(BeeMetaManager::PlayerData());
  EXPECT_EQ(BeeMetaManager::PlayerData()->PlayerInfo.Name, "Me");
  EXPECT_EQ(BeeMetaManager::PlayerData()->LevelsFinished, 0);
  EXPECT_EQ(BeeMetaManager::PlayerData()->TimeElapsed, 0);
}

// Due times such as 20 / 0.3 = 66.67 have no short decimal form, so the exact comparison below
// fails if the record's text rounds them.
TEST_F(BeeMetaManagerTest, RecordsRoundTripAndFollowTheLanguageOfTheirKeys) {
  ScriptedRandom script({10, 0, 0, 0, 0.3, 10, 0, 0, 0, 0.5, 10, 0, 0, 0, 0.7, 10, 0, 0, 0, 0.9});
  Prepare();
  const MetaData before = *BeeMetaManager::MetaData();
  NewRun();
  const MetaData& after = *BeeMetaManager::MetaData();
  EXPECT_EQ(after.StartTime.Ticks(), before.StartTime.Ticks());
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(after.FakePlayers[i].TimeToReachLevel, before.FakePlayers[i].TimeToReachLevel);
    EXPECT_EQ(after.FakePlayers[i].PlayerInfo, before.FakePlayers[i].PlayerInfo);
  }
  UseLanguage("ru");
  // The language code ends the record's key, so no race is found under ru, while the one under en
  // stays stored and comes back with the language.
  EXPECT_FALSE(BeeMetaManager::MetaStarted());
  EXPECT_FALSE(BeeMetaManager::IsMetaPrepared());
  UseLanguage("en");
  EXPECT_TRUE(BeeMetaManager::IsMetaPrepared());
}

// A record that cannot be parsed counts as no race, and its text is copied to a key with a suffix
// so that it is not lost. The single error shows that the later reads do not report it again.
TEST_F(BeeMetaManagerTest, AnUnreadableRecordReadsAsNoneAndIsKeptAside) {
  const std::string key = std::string(BeeMetaManager::MetaDataKey) + "en";
  Store().SetString(key, "{not json");
  engine::LogCapture log;
  NewRun();
  EXPECT_FALSE(BeeMetaManager::MetaStarted());
  EXPECT_FALSE(BeeMetaManager::IsFinished());
  EXPECT_EQ(Store().GetString(key + "_unreadable"), "{not json");
  int errors = 0;
  for (const engine::LogLine& line : log.Lines()) {
    errors += line.level == engine::LogLevel::Error;
  }
  EXPECT_EQ(errors, 1);
}

// With nothing stored, the last offer reads as level 15. A gap of 15 levels is then first reached
// at level 30: 29 - 15 = 14 falls short, 30 - 15 = 15 is enough.
TEST_F(BeeMetaManagerTest, TheFirstAutomaticOfferWaitsForLevelThirty) {
  EXPECT_EQ(BeeMetaManager::LastOfferShowedGlobalLevel(), 15);
  EXPECT_LT(29 - BeeMetaManager::LastOfferShowedGlobalLevel(), 15);
  EXPECT_GE(30 - BeeMetaManager::LastOfferShowedGlobalLevel(), 15);
  BeeMetaManager::SetLastOfferShowedGlobalLevel(40);
  EXPECT_EQ(BeeMetaManager::LastOfferShowedGlobalLevel(), 40);
}

// The end-of-level event leaves its two values with the engine under the language current at that
// moment. Another language, which has had no such event, reads 0 as the number.
TEST_F(BeeMetaManagerTest, TheEndOfLevelValuesAreCachedPerLanguage) {
  BeeMetaManager::Initialize();
  EndGameDialog::OnEndGameShowProcessed().Invoke("en_000003", 7);
  EXPECT_EQ(BeeMetaManager::GetCachedEndLevelData(), (std::pair<std::string, int>{"en_000003", 7}));
  UseLanguage("ru");
  EXPECT_EQ(BeeMetaManager::GetCachedEndLevelData().second, 0);
}

}  // namespace
}  // namespace beetest
