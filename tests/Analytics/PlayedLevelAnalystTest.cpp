// Tests of the statistics collector of one level.
#include "Analytics/PlayedLevelAnalyst.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "Analytics/PlayedLevelsDataManager.h"
#include "Analytics/SpecialPlayedLevelAnalyst.h"
#include "AnalyticsTestSupport.h"
#include "engine/JsonFields.h"
#include "engine/Process.h"
#include "engine/Time.h"

namespace {

using services::CallValue;

class PlayedLevelAnalystTest : public analytics_test::AnalyticsTest {
 protected:
  void SetUp() override {
    AnswerDependencyCheck();
    // Init comes before an analyst is made, because a new analyst takes its number of tries from
    // the stored plays.
    PlayedLevelsDataManager::Init();
  }

  // Pack "p" and level 2 within it give the storage key "p_2" used below. The words are Cyrillic,
  // so their letter and byte counts differ.
  static PlayedLevelAnalyst Analyst(int globalLevel = 7, std::string pack = "p") {
    PlayedLevelAnalyst analyst(std::move(pack), 2, globalLevel, "lm_2", "", LevelDescriptor(5, {3, 5}, 3, 1),
                               {"кот", "слон", "ёж"});
    analyst.FillLevelDataAnalytic({"кот", "слон", "ёж"});
    return analyst;
  }
  // Real time passes between two entries, without frames.
  void Wait(double seconds) { scenario_.AdvanceRealTime(seconds); }
  static PlayedLevelData Built(PlayedLevelAnalyst& analyst) {
    analyst.Build();
    return analyst.GetGameData();
  }
};

TEST_F(PlayedLevelAnalystTest, ANewPlayHasAFreshIdNoTriesAndTheLevelsWordStatistics) {
  PlayedLevelAnalyst first = Analyst();
  PlayedLevelAnalyst second = Analyst();
  const PlayedLevelData& record = first.GetGameData();
  EXPECT_TRUE(std::regex_match(record.gameId, std::regex("[0-9a-f]{32}"))) << record.gameId;
  EXPECT_NE(record.gameId, second.GetGameData().gameId);
  EXPECT_EQ(record.tries, 0);
  EXPECT_EQ(record.wordCount, 3);
  // The words have 3, 4 and 2 letters, and 9 / 3 = 3; counting their UTF-8 bytes would give 18 / 3
  // = 6.
  EXPECT_FLOAT_EQ(record.avgWordLength, 3.0f) << "letters, not bytes";

  PlayedLevelAnalyst empty = Analyst();
  // Filling again replaces the earlier figures. Without words the average is set to 0 instead of 0
  // / 0, which is NaN.
  empty.FillLevelDataAnalytic({});
  EXPECT_EQ(empty.GetGameData().wordCount, 0);
  EXPECT_EQ(empty.GetGameData().avgWordLength, 0.0f) << "never a value JSON cannot hold";
}

TEST_F(PlayedLevelAnalystTest, GapsCountInWholeSecondsAndALongGapCountsAsThirty) {
  struct Case {
    double gap;
    int counted;
    bool reset;
  };
  // Fractions of a second are cut, so 2.9 counts as 2. 180 seconds still count in full, while 200
  // is over the limit: it counts as 30 and sets the reset flag.
  for (const Case& c :
       {Case{2.9, 2, false}, Case{180.0, 180, false}, Case{200, 30, true}, Case{5, 5, false}}) {
    PlayedLevelAnalyst analyst = Analyst();
    Wait(c.gap);
    analyst.LetterBonusUsed();
    analyst.InputMistake("xyz");
    PlayedLevelData record = Built(analyst);
    EXPECT_EQ(record.levelTime, c.counted) << c.gap;
    EXPECT_EQ(record.isWasActionTimeReset, c.reset) << c.gap;
  }
}

TEST_F(PlayedLevelAnalystTest, AcceptedWordsMistakesAndStreaksAreCounted) {
  PlayedLevelAnalyst analyst = Analyst();
  // The streak reaches 3 here, and the level word that follows ends it. The two later mistakes
  // start a new streak of 2, so the maximum stays 3 while the sum is 5.
  for (const char* word : {"aa", "bb", "cc"}) {
    Wait(1);
    analyst.InputMistake(word);
  }
  Wait(4);
  analyst.InputLevelWord("кот");
  Wait(2);
  analyst.InputMistake("dd");
  analyst.InputMistake("ee");
  Wait(3);
  analyst.InputLevelWordWrongPosition("слон");
  // The same word again counts as already filled: it raises neither the accepted words nor their
  // input time, and sends no event. Its 6 seconds go only into the level time: 3 + 4 + 2 + 3 + 6 =
  // 18.
  Wait(6);
  analyst.InputLevelWordWrongPosition("слон");
  analyst.InputAcceptedWord("дом");
  analyst.InputAlreadyFilledAcceptedWord("дом");

  PlayedLevelData record = Built(analyst);
  EXPECT_EQ(record.mistakesAmount, 5);
  EXPECT_EQ(record.maxMistakeStrike, 3);
  EXPECT_EQ(record.acceptedWordsCount, 3);
  EXPECT_EQ(record.acceptedWordsInputTime, 4 + 3);
  EXPECT_EQ(record.levelWordsInputTime, 4);
  EXPECT_EQ(record.alreadyFilledAcceptedWords, 2);
  EXPECT_EQ(record.levelTime, 18);
  EXPECT_EQ(record.levelWords, (std::vector<std::string>{"кот", "слон", "ёж"}));
  EXPECT_EQ(Names(FirebaseEvents()),
            (std::vector<std::string>{"input_mistake", "input_mistake", "input_mistake", "input_level_word",
                                      "input_mistake", "input_mistake", "input_level_word_wrong_position",
                                      "input_accepted_word"}));
}

TEST_F(PlayedLevelAnalystTest, AnEntryEventCarriesTheCountedTimeBeforeTheEntry) {
  PlayedLevelAnalyst analyst = Analyst();
  Wait(5);
  analyst.InputLevelWord("кот");
  Wait(3);
  analyst.WordBonusUsed();
  auto events = FirebaseEvents();
  EXPECT_EQ(ParameterNames(events[0]),
            (std::vector<std::string>{"game_id", "pack_id", "level_number_in_pack", "global_level",
                                      "level_tries", "word", "level_time"}));
  // The event is sent with the total as it was before the entry's own gap: 0 for the first, after
  // 5 seconds, and 5 for the second, at 8 seconds.
  EXPECT_EQ(*events[0].Argument("level_time"), CallValue(int64_t{0}));
  EXPECT_EQ(*events[0].Argument("word"), CallValue(std::string("кот")));
  EXPECT_EQ(*events[1].Argument("level_time"), CallValue(int64_t{5}));
}

TEST_F(PlayedLevelAnalystTest, TheClockSurvivesTheTickCountWrappingAndGoingBack) {
  Wait(2147483.0);  // the 32-bit millisecond count is 647 ms short of wrapping
  PlayedLevelAnalyst wrapping = Analyst();
  // Five seconds carry the 32-bit count past its maximum to -2147479296, yet the difference must
  // still come out as 5000 ms.
  Wait(5);
  wrapping.InputMistake("aa");
  EXPECT_EQ(Built(wrapping).levelTime, 5);
  EXPECT_FALSE(Built(wrapping).isWasActionTimeReset);

  PlayedLevelAnalyst restored = Analyst();
  nlohmann::json saved = engine::ToJson(restored);
  // The saved time lies ten minutes ahead of the clock, so the gap is negative; it counts as 0 and
  // the restored 40 seconds stay.
  saved["lastActionTime"] = int64_t{engine::Time::TickCount()} + 600000;  // saved before a device restart
  saved["levelTime"] = 40;
  ASSERT_TRUE(engine::FromJson(saved, restored));
  restored.InputMistake("aa");
  EXPECT_EQ(Built(restored).levelTime, 40) << "a gap that went back counts as none";
}

TEST_F(PlayedLevelAnalystTest, ALevelResumedInTheNextRunMeasuresTheGapOnTheDevicesUptime) {
  PlayedLevelAnalyst analyst = Analyst();
  Wait(100);
  analyst.InputMistake("aa");
  const std::string saved = engine::ToJsonText(analyst);

  engine::Process::Reset();  // the player quits; an hour later the game starts again
  Wait(3600);
  engine::Process::Reset();
  AnswerDependencyCheck();
  PlayedLevelsDataManager::Init();
  Wait(10);
  PlayedLevelAnalyst resumed;
  ASSERT_TRUE(engine::FromJsonText(saved, resumed));
  resumed.InputMistake("bb");
  // The gap is 3600 + 10 seconds, far over 180, so it counts as 30 on top of the saved 100.
  EXPECT_EQ(Built(resumed).levelTime, 130);
  EXPECT_TRUE(Built(resumed).isWasActionTimeReset);

  scenario_.Clock().RestartDevice();
  Wait(10);
  resumed.InputMistake("cc");
  EXPECT_EQ(Built(resumed).levelTime, 130) << "after a device restart the count went back: no time";
}

TEST_F(PlayedLevelAnalystTest, ARestoredCollectorContinuesFromItsSavedCountersUnbuilt) {
  PlayedLevelAnalyst analyst = Analyst();
  Wait(3);
  analyst.InputLevelWordWrongPosition("слон");
  analyst.Build();
  const std::string saved = engine::ToJsonText(analyst);
  EXPECT_EQ(saved.find("_isDataBuilt"), std::string::npos);
  // Only the text before "gameData" is compared, since the record after it holds the random game
  // id.
  EXPECT_EQ(saved.substr(0, saved.find("\"gameData\"")),
            R"({"acceptedWordsCount":1,"acceptedWordsInputTime":3,"alreadyFilledAcceptedWords":0,)"
            R"("currentMistakeStrike":0,)");

  PlayedLevelAnalyst restored;
  ASSERT_TRUE(engine::FromJsonText(saved, restored));
  // The built flag is not saved, so Send without a new Build records an exception, even though the
  // saved analyst was built.
  restored.Send();
  EXPECT_EQ(Calls("crashlytics", "RecordException").size(), 1u) << "a restore is not built";
  Wait(2);
  restored.InputLevelWordWrongPosition("слон");
  PlayedLevelData record = Built(restored);
  // The restored analyst still knows that this word was found, and adds 2 seconds to the saved 3.
  EXPECT_EQ(record.alreadyFilledAcceptedWords, 1);
  EXPECT_EQ(record.levelTime, 5);
  EXPECT_EQ(record.gameId, analyst.GetGameData().gameId);
}

TEST_F(PlayedLevelAnalystTest, LevelCompleteIsNamedAtTheMilestones) {
  struct Case {
    int globalLevel;
    std::vector<std::string> events;
  };
  // The cases below 100, 0 and -3 included, get "lvl_complete_" with their number, while 64 and
  // 256 get "level_complete_" with theirs. Thus 64 sends both, 256 only the second, and 100
  // neither.
  for (const Case& c :
       {Case{0, {"level_complete", "lvl_complete_0"}}, Case{99, {"level_complete", "lvl_complete_99"}},
        Case{100, {"level_complete"}}, Case{64, {"level_complete", "lvl_complete_64", "level_complete_64"}},
        Case{256, {"level_complete", "level_complete_256"}},
        Case{-3, {"level_complete", "lvl_complete_-3"}}}) {
    PlayedLevelAnalyst analyst = Analyst(c.globalLevel);
    analyst.Build();
    const std::size_t before = FirebaseEvents().size();
    analyst.Send();
    std::vector<std::string> sent = Names(FirebaseEvents());
    sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(sent, c.events) << c.globalLevel;
  }
}

TEST_F(PlayedLevelAnalystTest, OnlyTheFirstBuiltPlayOfALevelIsStored) {
  PlayedLevelAnalyst unbuilt = Analyst();
  // Without Build the play is not stored and an exception is recorded instead.
  unbuilt.Save();
  EXPECT_EQ(PlayedLevelsDataManager::GetPlayedLevelDataById("p_2"), nullptr);
  EXPECT_EQ(Calls("crashlytics", "RecordException").size(), 1u);

  PlayedLevelAnalyst first = Analyst();
  Wait(4);
  first.InputLevelWord("кот");
  first.Build();
  first.Save();
  const std::string stored = store_->GetString(PlayedLevelsDataManager::StorageKey);

  PlayedLevelAnalyst again = Analyst();
  // The play saved above is what raises tries from 0 to 1. This second play has a level time of 0,
  // and saving it must leave the stored 4 seconds as they are.
  EXPECT_EQ(again.GetGameData().tries, 1);
  again.Build();
  again.Send();
  again.Save();
  EXPECT_EQ(store_->GetString(PlayedLevelsDataManager::StorageKey), stored);
  EXPECT_EQ(PlayedLevelsDataManager::GetPlayedLevelDataById("p_2")->levelTime, 4);
  auto events = FirebaseEvents();
  ASSERT_EQ(Names(events).back(), "lvl_complete_7");
  ASSERT_EQ(Names(events).end()[-2], "level_complete");
  EXPECT_EQ(*events.end()[-2].Argument("level_tries"), CallValue(int64_t{1}))
      << "the later play still reports";
}

TEST_F(PlayedLevelAnalystTest, ASpecialGameKeepsItsFixedIdAndCountsAsTheFirstLevel) {
  // The analyst gets a fixed id instead of 32 random hex digits and counts as level 0, hence the
  // key "day_5_0" and the event "lvl_complete_0".
  SpecialPlayedLevelAnalyst daily(SpecialPlayedLevelAnalyst::DAILY_GAME_GAME_ID, "daily_lm",
                                  LevelDescriptor(6, {3, 6}, 2, 0), "day_5");
  daily.Build();
  daily.Send();
  const PlayedLevelData& record = daily.GetGameData();
  EXPECT_EQ(record.gameId, "daily_game");
  EXPECT_EQ(record.LocalLevelId(), "day_5_0");
  EXPECT_EQ(Names(FirebaseEvents()), (std::vector<std::string>{"level_complete", "lvl_complete_0"}));
}

TEST_F(PlayedLevelAnalystTest, AFakeBuildCountsEveryWordFoundInTheGivenTime) {
  PlayedLevelAnalyst analyst = Analyst();
  analyst.InputMistake("zz");
  // FakeBuild discards what was entered: the mistake is gone, the 3 level words count as accepted,
  // and the given 75 seconds fill both times. It also counts as built, so Save stores the play
  // without a call to Build.
  analyst.FakeBuild(75);
  analyst.Save();
  const PlayedLevelData* stored = PlayedLevelsDataManager::GetPlayedLevelDataById("p_2");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->levelTime, 75);
  EXPECT_EQ(stored->levelWordsInputTime, 75);
  EXPECT_EQ(stored->acceptedWordsCount, 3);
  EXPECT_EQ(stored->mistakesAmount, 0);
}

}  // namespace
