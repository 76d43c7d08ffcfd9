// Tests of DataManagerStartup.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Analytics/PlayedLevelData.h"
#include "engine/Log.h"
#include "shell/DataManager.h"
#include "shell/PlayerDataFixture.h"
#include "shell/PlayerDataSources.h"

namespace {

// Drives DataManager::Init against a test store and a clock set by hand, then reads the results
// through DataManager's getters or straight from the store. The first Init of a run counts the
// start, works out the day sequence and session id, upgrades older data and writes the running
// version. Two upgrades are also called on their own, to check their rules apart from Init. The
// last tests cover the leaderboard day, which turns at 07:00 UTC and not with the game day. What a
// test stores must be in place before Init, and a second start within a test needs NewRun first.
class DataManagerStartupTest : public shelltest::PlayerDataFixture {
 protected:
  // Tests that set no time of their own run at noon on 10 March 2024, well clear of the turn of
  // the game day at three.
  DataManagerStartupTest() { SetLocal(lang::DateTime(2024, 3, 10, 12, 0, 0), 3); }
  // A start of the program at this local time of the device.
  void StartAt(lang::DateTime local) {
    // NewRun lets Init work again while the store keeps its values, which is why StartedAmount
    // goes on counting. The clock is set before Init because Init takes the session id and the
    // game day from it.
    NewRun();
    SetLocal(local, 3);
    DataManager::Init();
  }
  static PlayedLevelData Record(const std::string& pack, int level, int tries) {
    PlayedLevelData record;
    record.packId = pack;
    record.levelNumber = level;
    record.tries = tries;
    record.packWord = "";  // as every record read back from the store
    return record;
  }
};

// An empty store gives a sequence of 1 although the key DaysPlayedSequence is never written, so
// the getter supplies that 1 itself. The day number counts from 1 January 1970: 19723 days to the
// start of 2024, plus 31, 29 and 9, makes 19792.
TEST_F(DataManagerStartupTest, FirstInstallCountsOneStartAndUpgradesNothing) {
  engine::LogCapture log;
  DataManager::Init();
  EXPECT_TRUE(DataManager::Initialized());
  EXPECT_EQ(DataManager::StartedAmount(), 1);
  EXPECT_EQ(DataManager::DaysPlayedSequence(), 1);
  EXPECT_EQ(DataManager::LastPlayedDay(), 19792);
  EXPECT_EQ(Store().GetString("DataVersion"), "0.1.0");
  EXPECT_EQ(DataManager::GameSessionID(), std::to_string(lang::DateTime(2024, 3, 10, 12, 0, 0).Ticks()));
  EXPECT_FALSE(Store().HasKey("DaysPlayedSequence"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DataManagerStartupTest, InitRunsOncePerRun) {
  DataManager::Init();
  DataManager::Init();
  EXPECT_EQ(DataManager::StartedAmount(), 1);
  // Only a new run counts another start. The clock has moved to 13:00, so the session id, made of
  // the ticks of the start time, differs from the one of 12:00.
  StartAt(lang::DateTime(2024, 3, 10, 13, 0, 0));
  EXPECT_EQ(DataManager::StartedAmount(), 2);
  EXPECT_NE(DataManager::GameSessionID(), std::to_string(lang::DateTime(2024, 3, 10, 12, 0, 0).Ticks()));
}

// Each start is compared with the game day of the start before it: the same day keeps the
// sequence, the next day adds one, a gap sets it back to 1. The last step goes from 12 March's
// game day to 15 March's, hence 1 and day 19797. The five starts and the first Init make 6.
TEST_F(DataManagerStartupTest, DaySequenceFollowsGameDaysThatTurnAtThree) {
  DataManager::Init();
  struct Start {
    lang::DateTime local;
    int sequence;
  };
  for (const Start& start : {Start{lang::DateTime(2024, 3, 11, 2, 59, 0), 1},    // still 10 March's game day
                             Start{lang::DateTime(2024, 3, 11, 3, 0, 0), 2},     // the next game day
                             Start{lang::DateTime(2024, 3, 11, 22, 0, 0), 2},    // the same day again
                             Start{lang::DateTime(2024, 3, 13, 2, 0, 0), 3},     // 12 March's game day
                             Start{lang::DateTime(2024, 3, 15, 9, 0, 0), 1}}) {  // a day skipped
    SCOPED_TRACE(start.local.ToString());
    StartAt(start.local);
    EXPECT_EQ(DataManager::DaysPlayedSequence(), start.sequence);
  }
  EXPECT_EQ(DataManager::StartedAmount(), 6);
  EXPECT_EQ(DataManager::LastPlayedDay(), 19797);
}

TEST_F(DataManagerStartupTest, OlderDataRunsTheUpgradesInOrder) {
  struct Case {
    const char* stored;
    int startsBefore;
    bool records146;  // whether the played-level records were de-duplicated
    int sequence;
  };
  for (const Case& c :
       {Case{"1.4.0", 11, true, 4}, Case{"1.4.9", 5, false, 2}, Case{"1.4.5.9", 3, true, 1},
        Case{"1.5", 11, false, 7}, Case{"1.5.0", 11, false, 7}, Case{"2.0.1", 11, false, 7}}) {
    SCOPED_TRACE(c.stored);
    // Empties the store so that no case sees the records, version or day left by the one before
    // it.
    Store().DeleteAll();
    NewRun();
    Store().SetString("DataVersion", c.stored);
    Store().SetInt("StartedAmount", c.startsBefore);
    Store().SetInt("DaysPlayedSequence", 7);
    // Both records are of the same pack and level, so de-duplication leaves one and its absence
    // leaves two.
    DataManager::SavePlayedLevelsData({Record("ru_000001", 0, 1), Record("ru_000001", 0, 3)});

    DataManager::Init();
    EXPECT_EQ(DataManager::LoadPlayedLevelsData()->size(), c.records146 ? 1u : 2u);
    EXPECT_EQ(DataManager::DaysPlayedSequence(), c.sequence);
    EXPECT_EQ(DataManager::DataVersion(), "0.1.0");
    EXPECT_EQ(DataManager::StartedAmount(), c.startsBefore + 1);
  }
}

// The leading letter makes the version unreadable. No upgrade is guessed at: the sequence stays 7,
// the old text moves to a key of its own, and the running version still takes its place.
TEST_F(DataManagerStartupTest, UnreadableDataVersionUpgradesNothingAndIsKept) {
  Store().SetString("DataVersion", "v1.4");
  Store().SetInt("DaysPlayedSequence", 7);
  engine::LogCapture log;
  DataManager::Init();
  EXPECT_EQ(DataManager::DaysPlayedSequence(), 7);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "DataVersion"));
  EXPECT_EQ(Store().GetString("DataVersion_unreadable"), "v1.4");
  EXPECT_EQ(DataManager::DataVersion(), "0.1.0");
}

// Records are grouped by pack and level. Level 0 has tries of 2, 5 and 5, so a 5 wins, and of the
// two equal ones the earlier is kept. Its result comes before level 1's, although b1 was saved
// ahead of it.
TEST_F(DataManagerStartupTest, UpgradeTo146KeepsTheFirstRecordWithTheMostTries) {
  PlayedLevelData a2 = Record("ru_000001", 0, 2);
  PlayedLevelData b1 = Record("ru_000001", 1, 1);
  PlayedLevelData a5 = Record("ru_000001", 0, 5);
  // The two records with five tries differ only in gameId, which is what tells the winner of the
  // tie.
  a5.gameId = "first five";
  PlayedLevelData a5again = Record("ru_000001", 0, 5);
  a5again.gameId = "second five";
  DataManager::SavePlayedLevelsData({a2, b1, a5, a5again});

  DataManager::UpgradeDataFormatToVer146();
  const std::vector<PlayedLevelData> kept = *DataManager::LoadPlayedLevelsData();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].gameId, "first five");
  EXPECT_EQ(kept[0].tries, 5);
  EXPECT_EQ(kept[1], b1);
}

TEST_F(DataManagerStartupTest, UpgradeTo146KeepsTheTextOfRecordsItCannotReadAside) {
  DataManager::SavePlayedLevelsData({Record("ru_000001", 0, 2)});
  std::string text = Store().GetString("playedLevelData");
  // Puts two elements that are not records at the head of the array. The trailing comma keeps the
  // text well formed before the record that follows.
  text.insert(text.find('[') + 1, R"(7,"lost",)");
  Store().SetString("playedLevelData", text);

  DataManager::UpgradeDataFormatToVer146();
  EXPECT_EQ(DataManager::LoadPlayedLevelsData()->size(), 1u);
  // The whole original text is kept aside, not just the elements that could not be read.
  EXPECT_EQ(Store().GetString("playedLevelData_unreadable"), text);
}

TEST_F(DataManagerStartupTest, UpgradeTo150DerivesTheSequenceFromStarts) {
  // The starts 5, 1 and 8 give half their number, rounded down: 2, 0 and 4. The 11 gives 4 as
  // well, not 5.
  for (auto [starts, sequence] : {std::pair{11, 4}, std::pair{5, 2}, std::pair{1, 0}, std::pair{8, 4}}) {
    DataManager::SetStartedAmount(starts);
    DataManager::UpgradeDataFormatToVer150();
    EXPECT_EQ(DataManager::DaysPlayedSequence(), sequence) << starts;
  }
}

TEST_F(DataManagerStartupTest, RunningVersionComesFromItsSource) {
  // Only the version is overridden. The source must be in use before Init, which stores what it
  // returns, and the stored 1.5.2 is already past both upgrades.
  struct Version160 : PlayerDataSources {
    std::string ApplicationVersion() override { return "1.6.0"; }
  };
  PlayerDataSources::Use(std::make_shared<Version160>());
  Store().SetString("DataVersion", "1.5.2");
  DataManager::Init();
  EXPECT_EQ(Store().GetString("DataVersion"), "1.6.0");
}

// Before seven the day still belongs to the previous date, so 06:59:59 on the 10th gives seven
// o'clock on the 9th. Seven itself already opens the new day.
TEST_F(DataManagerStartupTest, LeaderboardDayStartsAtSevenUtc) {
  SetUtc(lang::DateTime(2024, 3, 10, 6, 59, 59));
  EXPECT_EQ(DataManager::GetResetDateTimeInUtc(), lang::DateTime(2024, 3, 9, 7, 0, 0));
  EXPECT_EQ(DataManager::GetResetDateTimeInUtc().Kind(), lang::DateTimeKind::Utc);
  SetUtc(lang::DateTime(2024, 3, 10, 7, 0, 0));
  EXPECT_EQ(DataManager::GetResetDateTimeInUtc(), lang::DateTime(2024, 3, 10, 7, 0, 0));
  SetUtc(lang::DateTime(2024, 3, 10, 23, 0, 0));
  EXPECT_EQ(DataManager::GetResetDateTimeInUtc(), lang::DateTime(2024, 3, 10, 7, 0, 0));
}

TEST_F(DataManagerStartupTest, TodaysScoreLastsUntilTheNextSevenUtc) {
  EXPECT_FALSE(DataManager::HasTodayScore());
  SetUtc(lang::DateTime(2024, 3, 10, 7, 30, 0));
  DataManager::SaveScorePublishDate();
  EXPECT_EQ(Store().GetString("ScorePublishUtcTicks"),
            std::to_string(lang::DateTime(2024, 3, 10, 7, 30, 0).Ticks()));
  SetUtc(lang::DateTime(2024, 3, 11, 6, 59, 0));
  // A new run makes the answer come from the stored ticks. At 06:59 on the 11th the day began on
  // the 10th at 07:00, before the publish at 07:30, so the score still counts; one minute later
  // the day begins after it.
  NewRun();
  EXPECT_TRUE(DataManager::HasTodayScore());
  SetUtc(lang::DateTime(2024, 3, 11, 7, 0, 0));
  EXPECT_FALSE(DataManager::HasTodayScore());
  // Text that is not a tick count is answered as no score.
  Store().SetString("ScorePublishUtcTicks", "tomorrow");
  EXPECT_FALSE(DataManager::HasTodayScore());
}

}  // namespace
