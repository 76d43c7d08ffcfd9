// Tests of the star tournament engine: its schedule, the bots' generation, sessions and catch-up, the
// ranking, the end with its result, the rewards, the stars of found words and the stored records.
#include "TournamentMeta/TournamentMetaManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TournamentFixture.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ScriptedRandom.h"
#include "game/GameDialog.h"

namespace tournamenttest {
namespace {

using engine::ScriptedRandom;
using TM = TournamentMetaManager;

class TournamentMetaManagerTest : public TournamentFixture {};

int WarningsWith(const engine::LogCapture& log, std::string_view fragment) {
  int count = 0;
  for (const engine::LogLine& line : log.Lines()) {
    count += line.text.find(fragment) != std::string::npos ? 1 : 0;
  }
  return count;
}

TEST_F(TournamentMetaManagerTest, TheScheduleFollowsTheListedDaysOnTheLocalCalendarAndTheServerClock) {
  struct Case {
    const char* days;
    int timerDays;
    lang::DateTime local;
    int serverAheadSeconds;
    lang::DateTime start;  // MinValue for none
    bool running;
  };
  const lang::DateTime none = lang::DateTime::MinValue();
  const Case cases[] = {
      // The Tuesday tournament is the current one on a Tuesday, the Sunday one still on Monday.
      {"sun,tue,thu,sat", 2, lang::DateTime(2026, 3, 3, 10, 0, 0), 0, lang::DateTime(2026, 3, 3), true},
      {"sun,tue,thu,sat", 2, lang::DateTime(2026, 3, 2, 10, 0, 0), 0, lang::DateTime(2026, 3, 1), true},
      // Wednesday is spelled "wen"; case and spaces do not matter.
      {"wed,fri", 2, lang::DateTime(2026, 3, 4, 10, 0, 0), 0, none, false},
      {"wen", 2, lang::DateTime(2026, 3, 4, 10, 0, 0), 0, lang::DateTime(2026, 3, 4), true},
      {" WEN , Fri", 2, lang::DateTime(2026, 3, 4, 10, 0, 0), 0, lang::DateTime(2026, 3, 4), true},
      // A finished tournament stays the current one for 3 hours, without running.
      {"wen", 2, lang::DateTime(2026, 3, 6, 2, 59, 0), 0, lang::DateTime(2026, 3, 4), false},
      {"wen", 2, lang::DateTime(2026, 3, 6, 3, 0, 0), 0, none, false},
      // The start comes from the local calendar, the finish test from the server clock: on a local Monday
      // evening the server's Tuesday has begun, but the Tuesday tournament is not the current one yet.
      {"tue", 2, lang::DateTime(2026, 3, 2, 23, 0, 0), 2 * 3600, none, false},
      // The server's clock ahead of the device ends a tournament earlier than the device's would.
      {"wen", 1, lang::DateTime(2026, 3, 4, 23, 0, 0), 2 * 3600, lang::DateTime(2026, 3, 4), false},
      // No day named at all: the default days, with a warning.
      {"xyz,,foo", 2, lang::DateTime(2026, 3, 2, 10, 0, 0), 0, lang::DateTime(2026, 3, 1), true},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    SetRemote("trnm_week_days", c.days);
    SetRemote("trnm_timer_days", std::to_string(c.timerDays));
    At(c.local);
    ServerAhead(c.serverAheadSeconds);
    const std::string label = std::string(c.days) + " at " + c.local.ToString("o");
    EXPECT_EQ(TM::RunningTournamentStartDateTime(), c.start) << label;
    EXPECT_EQ(TM::IsRunning(), c.running) << label;
    if (c.start != none) {
      EXPECT_EQ(TM::RunningTournamentFinishDateTime(), c.start.AddDays(c.timerDays)) << label;
      EXPECT_FLOAT_EQ(TM::RunningTournamentTimerSeconds(),
                      static_cast<float>((c.start.AddDays(c.timerDays) - Now()).TotalSeconds()))
          << label;
    }
    EXPECT_EQ(TM::CheckTournamentPossibility(), c.running) << label;
  }
  SetRemote("trnm_week_days", "Sat, SUN,wed,mon");
  engine::LogCapture log;
  EXPECT_EQ(TM::WeekDays(), (std::vector<int>{6, 0, 1}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'wed' is unknown"));
}

TEST_F(TournamentMetaManagerTest, TheLockAndAJoinDecideWhetherTheTournamentIsPossible) {
  AtGlobalLevel(5);
  DataManager::SetTournamentStartLevel(7);
  EXPECT_TRUE(TM::IsTournamentLocked());
  EXPECT_FALSE(TM::CheckTournamentPossibility());
  DataManager::SetTournamentStartLevel(6);
  EXPECT_FALSE(TM::IsTournamentLocked());
  EXPECT_TRUE(TM::CheckTournamentPossibility());

  // A joined player keeps the tournament possible whatever the calendar says.
  SetRemote("trnm_week_days", "fri");
  EXPECT_FALSE(TM::CheckTournamentPossibility());
  EXPECT_FALSE(TM::NeedToShowButton());
  Store().SetString(std::string(TM::PlayerDataKey), R"({"ID":0,"IsPlayer":true})");
  EXPECT_TRUE(TM::MetaStarted());
  EXPECT_TRUE(TM::CheckTournamentPossibility());
}

TEST_F(TournamentMetaManagerTest, TheBotsGetTheirBoundsNamesSessionsAndTheRecordItsTimes) {
  engine::Random::InitState(7);
  int prepared = 0;
  engine::Subscription counting = TM::OnMetaPrepared().Subscribe([&] { ++prepared; });
  Prepare();

  ASSERT_TRUE(TM::IsMetaLoaded());
  EXPECT_TRUE(TM::MetaStarted());
  EXPECT_TRUE(TM::MetaPrepared());
  EXPECT_EQ(prepared, 1);
  const TournamentMetaData& record = *TM::TournamentMetaData();
  ASSERT_EQ(record.FakePlayers.size(), 99u);
  struct Expected {
    int id;
    float low;
    float high;
  };
  for (const Expected& e :
       {Expected{1, 0.01184f, 0.3194f}, Expected{50, 0.06469f, 1.169f}, Expected{99, 0.19502f, 2.935f}}) {
    const TournamentFakePlayerData& bot = record.FakePlayers[e.id - 1];
    EXPECT_EQ(bot.ID, e.id);
    EXPECT_NEAR(bot.LowBoarder, e.low, 5e-5) << e.id;
    EXPECT_NEAR(bot.HighBoarder, e.high, 5e-4) << e.id;
    EXPECT_EQ(bot.StarsReceived(), 0);
    EXPECT_FALSE(bot.IsPlayer);
    // Fewer than 3 played levels: no pace base, so the first level is due at once.
    EXPECT_EQ(bot.TimeToReachStar, 0);
  }
  // Five listed names first, then the fallback names; none repeats.
  std::set<std::string> names;
  for (const TournamentFakePlayerData& bot : record.FakePlayers) {
    names.insert(bot.PlayerInfo.Name);
  }
  EXPECT_EQ(names.size(), 99u);
  EXPECT_TRUE(names.count("Adam") && names.count("Beth") && names.count("player99"));

  EXPECT_EQ(record.StartTime, Now().AddSeconds(-60));
  EXPECT_EQ(record.FinishTime, TM::RunningTournamentFinishDateTime());
  EXPECT_EQ(DataManager::TournamentsPlayed(), 1);
  const std::vector<std::string> started = Sent("event_started");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_NE(started[0].find(R"("participation_Index":1)"), std::string::npos) << started[0];
  EXPECT_NE(started[0].find(R"("event_name":"star_tournament")"), std::string::npos) << started[0];
}

TEST_F(TournamentMetaManagerTest, SessionWindowsFollowTheTimeLeftAtGeneration) {
  // Two sessions a day, so each session's window is known: the first of day 0 in [0, 5), every other one
  // at the day's base plus a draw in its half of the day's length.
  SetRemote("trnm_bot_sessions_per_day_range", "2,2");
  SetRemote("trnm_week_days", "wen");
  struct Case {
    const char* label;
    int timerDays;
    lang::DateTime local;
    std::vector<std::pair<int, int>> windows;
  };
  const Case cases[] = {
      {"36 h", 2, lang::DateTime(2026, 3, 4, 12, 0, 0), {{0, 5}, {360, 720}}},
      {"60 h", 3, lang::DateTime(2026, 3, 4, 12, 0, 0), {{0, 5}, {720, 1440}, {720, 1080}, {1080, 1440}}},
      {"20 h", 2, lang::DateTime(2026, 3, 5, 4, 0, 0), {{0, 5}, {600, 1200}}},
      // Whole days left: the last day has no minutes of its own, so its sessions all start at 0.
      {"48 h", 3, lang::DateTime(2026, 3, 5, 0, 0, 0), {{0, 5}, {720, 1440}, {0, 1}, {0, 1}}},
  };
  for (const Case& c : cases) {
    SetRemote("trnm_timer_days", std::to_string(c.timerDays));
    // Half a minute early, so that the frames of the preparation leave the time left at its whole minutes.
    At(c.local.AddSeconds(-30));
    TM::ClearTournamentData();
    engine::Random::InitState(11);
    Prepare();
    ASSERT_TRUE(TM::TournamentMetaData().has_value()) << c.label;
    for (const TournamentFakePlayerData& bot : TM::TournamentMetaData()->FakePlayers) {
      ASSERT_EQ(bot.SessionIntervals.size(), c.windows.size()) << c.label;
      for (std::size_t i = 0; i < c.windows.size(); ++i) {
        const SessionInterval& session = bot.SessionIntervals[i];
        EXPECT_GE(session.StartMinutes, c.windows[i].first) << c.label << " session " << i;
        EXPECT_LT(session.StartMinutes, c.windows[i].second) << c.label << " session " << i;
        EXPECT_GE(session.EndMinutes - session.StartMinutes, 10) << c.label;
        EXPECT_LE(session.EndMinutes - session.StartMinutes, 30) << c.label;
      }
    }
  }
}

TEST_F(TournamentMetaManagerTest, BotsEarnStarsOnlyInsideTheirSessions) {
  SetRemote("trnm_intermediate_time", "20");
  // Bot 1: its only session starts at minute 10, so nothing yet after 5 minutes.
  // Bot 2: due at 0, session from minute 2: the due time snaps to the session's start, one level at 120 s.
  // Bot 3: a level at 50 s in [0, 1] min carries its next due time (70 s) into [1, 3] unsnapped: levels at
  // 70, 90 and 110 s there.
  StoreTournament(
      {Bot(1, 0, 0, {{10, 20}}), Bot(2, 0, 0, {{2, 4}, {30, 40}}), Bot(3, 0, 50, {{0, 1}, {1, 3}})},
      /*startedSecondsAgo=*/130, /*finishInSeconds=*/86400);
  // The stars of each level; a speed between equal bounds takes no draw.
  ScriptedRandom script({3,             // bot 2 at 120 s
                         3, 3, 3, 3});  // bot 3 at 50, 70, 90 and 110 s
  EXPECT_TRUE(TM::FakePlayerLevelReached());
  EXPECT_EQ(script.Remaining(), 0u);
  std::map<int, const TournamentFakePlayerData*> bots;
  for (const TournamentFakePlayerData& bot : TM::TournamentMetaData()->FakePlayers) {
    bots[bot.ID] = &bot;
  }
  EXPECT_EQ(bots[1]->StarsReceived(), 0);
  EXPECT_EQ(bots[1]->TimeToReachStar, 0);
  EXPECT_EQ(bots[2]->StarsReceived(), 3);
  EXPECT_EQ(bots[2]->TimeToReachStar, 140);
  EXPECT_EQ(bots[3]->StarsReceived(), 12);
  EXPECT_EQ(bots[3]->TimeToReachStar, 130);
  // With fewer than 3 played levels each level gives 3 stars: a draw in [3, 4).
  for (const ScriptedRandom::Call& call : script.Calls()) {
    if (call.kind == ScriptedRandom::Kind::Integer) {
      EXPECT_EQ(call.min, 3);
      EXPECT_EQ(call.max, 4);
    }
  }
  // Ranked by stars: bot 3, bot 2, the player (0 banked) above bot 1 with equal stars.
  EXPECT_EQ(TM::TournamentMetaData()->FakePlayers[0].ID, 3);
  EXPECT_EQ(TM::PlayerData()->CurrentPlace, 2);

  // Nothing more is due: no draw, nothing saved.
  EXPECT_FALSE(TM::FakePlayerLevelReached());
}

TEST_F(TournamentMetaManagerTest, TheWordsMedianSetsTheStarsOfABotLevel) {
  StoreTournament({Bot(1, 0, 0, {{0, 100}})}, 61, 86400);
  AtGlobalLevel(10);
  for (int level = 3; level < 10; ++level) {
    PlayedLevelData record;
    record.wordCount = level < 6 ? 6 : 8;  // 4 levels of 8 words, 3 of 6: the middle is 8
    StoreRecord(level, 40, record);
  }
  EXPECT_EQ(TM::WordsCountMedian(), 8);
  EXPECT_FLOAT_EQ(TM::TimeMedian(), 40);
  ScriptedRandom script({7, 9});
  EXPECT_TRUE(TM::FakePlayerLevelReached());
  EXPECT_EQ(TM::TournamentMetaData()->FakePlayers[0].StarsReceived(), 16);
  ASSERT_EQ(script.Calls().size(), 4u) << "two levels: their stars and speeds";
  EXPECT_EQ(script.Calls()[0].min, 7);
  EXPECT_EQ(script.Calls()[0].max, 10);
  // Levels due at 0 and 60 s (the pace base of 40 s over a speed of 1, plus 20 s).
  EXPECT_EQ(TM::TournamentMetaData()->FakePlayers[0].TimeToReachStar, 120);
}

TEST_F(TournamentMetaManagerTest, AStepThatDoesNotMoveTheDueTimeBecomesTwentySeconds) {
  SetRemote("trnm_intermediate_time", "0");
  StoreTournament({Bot(1, 0, 0, {{0, 10}}), Bot(2, 0, 0, {{0, 10}})}, 100, 86400);
  engine::LogCapture log;
  ScriptedRandom script(std::vector<double>(10, 3));
  ASSERT_NO_THROW(TM::FakePlayerLevelReached());
  // Levels at 0, 20, 40, 60 and 80 s for each bot; one warning for the whole catch-up.
  EXPECT_EQ(TM::TournamentMetaData()->FakePlayers[0].StarsReceived(), 15);
  EXPECT_EQ(TM::TournamentMetaData()->FakePlayers[0].TimeToReachStar, 100);
  EXPECT_EQ(WarningsWith(log, "is used"), 1);
}

TEST_F(TournamentMetaManagerTest, TheEndCatchesTheBotsUpToTheFinishRanksCachesAndClears) {
  DataManager::SetStarsBank(50);
  DataManager::SetLevelStars(4);
  DataManager::SetTournamentsPlayed(3);
  // Bot 1 is due 10 s before the finish, which passed an hour ago: one level counts, none after the finish.
  const double length = 2 * 86400;
  StoreTournament({Bot(1, 48, static_cast<float>(length - 10), {{0, 2 * 1440}}), Bot(2, 60, 1e9, {})},
                  length + 3600, -3600);
  const int day = TM::TournamentMetaData()->StartTime.DayOfYear();
  TM::SetCachedTournamentResults({{day, 7}, {day + 1, 2}});
  int rewarded = 0;
  engine::Subscription counting = TM::OnTournamentRewarded().Subscribe([&] { ++rewarded; });
  ScriptedRandom script({3});

  EXPECT_EQ(TM::TimerTime(), 0);
  EXPECT_EQ(script.Remaining(), 0u);
  // Bot 2 (60), bot 1 (51), the player (50): place 2, replacing the day's earlier result in its place.
  EXPECT_EQ(TM::CachedTournamentResults(), (TournamentResults{{day, 2}, {day + 1, 2}}));
  const std::vector<std::string> finished = Sent("event_finished");
  ASSERT_EQ(finished.size(), 1u);
  for (const char* part : {R"("place":2)", R"("participating_duration":172800)", R"("participation_Index":3)",
                           R"("event_name":"star_tournament")"}) {
    EXPECT_NE(finished[0].find(part), std::string::npos) << finished[0];
  }
  EXPECT_FALSE(Store().HasKey(TM::MetaDataKey));
  EXPECT_FALSE(Store().HasKey(TM::PlayerDataKey));
  EXPECT_FALSE(TM::MetaStarted() || TM::MetaPrepared() || TM::IsMetaLoaded());
  EXPECT_EQ(DataManager::StarsBank(), 0);
  EXPECT_EQ(DataManager::LevelStars(), 0);
  EXPECT_EQ(rewarded, 0);

  // The results outlive the run, in their order.
  NewRun();
  EXPECT_EQ(TM::CachedTournamentResults(), (TournamentResults{{day, 2}, {day + 1, 2}}));
  TM::RemoveRewardedDataFromCache(day);
  TM::RemoveRewardedDataFromCache(400);
  EXPECT_EQ(TM::CachedTournamentResults(), (TournamentResults{{day + 1, 2}}));
  EXPECT_EQ(rewarded, 0) << "the listener belonged to the last run";
  engine::Subscription again = TM::OnTournamentRewarded().Subscribe([&] { ++rewarded; });
  TM::RemoveRewardedDataFromCache(400);
  EXPECT_EQ(rewarded, 1);
}

TEST_F(TournamentMetaManagerTest, ReadingsWithoutARecordGiveTheEndedValuesWithAWarning) {
  engine::LogCapture log;
  EXPECT_EQ(TM::ElapsedTime(), 0);
  EXPECT_EQ(TM::TimerTime(), 0);
  EXPECT_TRUE(TM::IsFinished());
  EXPECT_EQ(WarningsWith(log, "without a tournament"), 3);
  EXPECT_TRUE(Sent("event_finished").empty());
}

TEST_F(TournamentMetaManagerTest, AJoinNeverPreparedGetsTheRunningFinishOrIsClearedWhenNoneRuns) {
  DataManager::SetLevelStars(5);
  Store().SetString(std::string(TM::PlayerDataKey), R"({"ID":0,"IsPlayer":true})");
  SetRemote("trnm_week_days", "fri");
  NewRun();
  engine::LogCapture log;
  int prepared = 0;
  engine::Subscription counting = TM::OnMetaPrepared().Subscribe([&] { ++prepared; });
  Prepare();
  EXPECT_FALSE(TM::MetaStarted());
  EXPECT_FALSE(TM::MetaPrepared());
  EXPECT_FALSE(TM::HasTournamentResultToReward());
  EXPECT_EQ(DataManager::LevelStars(), 0);
  EXPECT_EQ(prepared, 0);

  Store().SetString(std::string(TM::PlayerDataKey), R"({"ID":0,"IsPlayer":true})");
  SetRemote("trnm_week_days", "tue");
  NewRun();
  Prepare();
  ASSERT_TRUE(TM::IsMetaLoaded());
  EXPECT_EQ(TM::TournamentMetaData()->FinishTime, lang::DateTime(2026, 3, 5));
}

TEST_F(TournamentMetaManagerTest, RewardsFollowTheRemoteListUpToTheTenthPlace) {
  const int expected[] = {1000, 500, 250, 150, 100, 50, 50, 50, 50, 50, 0, 0};
  for (int place = 0; place < 12; ++place) {
    EXPECT_EQ(TM::GetRewardAmount(place), expected[place]) << place;
  }
  EXPECT_EQ(TM::GetRewardAmount(-1), 0);
  engine::LogCapture log;
  SetRemote("trnm_reward", "700, x ,300");
  EXPECT_EQ(TM::GetRewardAmount(1), 300);
  EXPECT_EQ(TM::GetRewardAmount(9), 300);
  EXPECT_TRUE(log.Contains("' x ' is no number"));
  SetRemote("trnm_reward", "none");
  EXPECT_EQ(TM::GetRewardAmount(0), 1000);
}

TEST_F(TournamentMetaManagerTest, AFoundWordEarnsALevelStarOnlyWhileTheTournamentIsPossible) {
  struct Case {
    const char* label;
    int startLevel;
    const char* days;
    int stars;
  };
  const Case cases[] = {{"locked", 50, "tue", 0}, {"not running", 1, "fri", 0}, {"running", 1, "tue", 1}};
  for (const Case& c : cases) {
    DataManager::SetLevelStars(0);
    DataManager::SetTournamentStartLevel(c.startLevel);
    SetRemote("trnm_week_days", c.days);
    GameDialog::OnLevelWordSubmitted().Invoke(engine::Vector2{1, 2});
    EXPECT_EQ(DataManager::LevelStars(), c.stars) << c.label;
    EXPECT_EQ(TM::MetaStarted(), c.stars > 0) << c.label << ": the first star joins";
  }
  // A joined player earns stars after the calendar has moved on.
  SetRemote("trnm_week_days", "fri");
  GameDialog::OnLevelWordSubmitted().Invoke(engine::Vector2{1, 2});
  EXPECT_EQ(DataManager::LevelStars(), 2);
}

TEST_F(TournamentMetaManagerTest, TheRecordsRoundTripWithTheBotsStarsAndNotThePlayers) {
  DataManager::SetStarsBank(5);
  Store().SetString(
      std::string(TM::MetaDataKey),
      R"({"fakeplayers":[{"id":4,"playerinfo":{"name":"Zoe","symbol":2},"starsreceived":42,)"
      R"("lowboarder":0.5,"highboarder":0.75,"timetoreachstar":12.5,"unknown":1,)"
      R"("sessionintervals":[{"startminutes":3,"endminutes":17}]}],)"
      R"("finishtime":"2026-03-05T00:00:00.0000000","starttime":"2026-03-03T09:59:00.1234567"})");
  Store().SetString(std::string(TM::PlayerDataKey),
                    R"({"ID":0,"PlayerInfo":{"Name":"Me"},"IsPlayer":true,"StarsReceived":999})");
  NewRun();
  ASSERT_TRUE(TM::IsMetaLoaded());
  EXPECT_EQ(TM::PlayerData()->StarsReceived(), 5);
  const TournamentFakePlayerData& bot = TM::TournamentMetaData()->FakePlayers.at(0);
  EXPECT_EQ(bot.StarsReceived(), 42);
  EXPECT_EQ(bot.PlayerInfo.Name, "Zoe");
  EXPECT_EQ(bot.PlayerInfo.Symbol, 2);
  EXPECT_EQ(bot.HighBoarder, 0.75f);
  EXPECT_EQ(bot.TimeToReachStar, 12.5f);
  EXPECT_EQ(bot.SessionIntervals, (std::vector<SessionInterval>{{3, 17}}));
  EXPECT_EQ(TM::TournamentMetaData()->StartTime.ToString("o"), "2026-03-03T09:59:00.1234567");

  TM::SaveData();
  TM::SavePlayerData();
  NewRun();
  EXPECT_EQ(TM::TournamentMetaData()->FakePlayers.at(0).StarsReceived(), 42);
  EXPECT_EQ(TM::TournamentMetaData()->StartTime.ToString("o"), "2026-03-03T09:59:00.1234567");
  EXPECT_NE(Store().GetString(TM::PlayerDataKey).find(R"("StarsReceived":5)"), std::string::npos);
}

TEST_F(TournamentMetaManagerTest, AnUnreadableStoredRecordReadsAsNoneAndIsKeptAside) {
  Store().SetString(std::string(TM::MetaDataKey), "{broken");
  Store().SetString(std::string(TM::CachedResultsKey), "[1,2]");
  engine::LogCapture log;
  NewRun();
  EXPECT_FALSE(TM::MetaPrepared());
  EXPECT_FALSE(TM::HasTournamentResultToReward());
  EXPECT_EQ(Store().GetString(std::string(TM::MetaDataKey) + "_unreadable"), "{broken");
  EXPECT_EQ(Store().GetString(std::string(TM::CachedResultsKey) + "_unreadable"), "[1,2]");
}

TEST_F(TournamentMetaManagerTest, TheOfferAndLeaderboardMarksBelongToTheCurrentTournament) {
  EXPECT_FALSE(TM::IsCurrentTournamentInfoShowed());
  TM::SetIsCurrentTournamentInfoShowed(true);
  EXPECT_TRUE(TM::IsCurrentTournamentInfoShowed());
  EXPECT_EQ(Store().GetInt(TM::OfferShowedKey, 0), lang::DateTime(2026, 3, 3).DayOfYear());
  EXPECT_FALSE(TM::IsCurrentTournamentLeaderboardShowed());
  // The Thursday tournament is a new one.
  At(lang::DateTime(2026, 3, 5, 10, 0, 0));
  EXPECT_FALSE(TM::IsCurrentTournamentInfoShowed());
  TM::SetIsCurrentTournamentLeaderboardShowed(true);
  TM::SetIsCurrentTournamentInfoShowed(false);
  EXPECT_EQ(Store().GetInt(TM::OfferShowedKey, 0), -1);
  EXPECT_TRUE(TM::IsCurrentTournamentLeaderboardShowed());
}

TEST_F(TournamentMetaManagerTest, TheDebugPanelsStarsGoToTheBank) {
  TM::AddStarsToPlayersBank(100);
  EXPECT_EQ(DataManager::StarsBank(), 100);
}

}  // namespace
}  // namespace tournamenttest
