// Tests of the play record of one completed level.
#include "Analytics/PlayedLevelData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Analytics/PlayedLevelDataCollection.h"

namespace {

// Hands out a fresh record by value, so a test may change packWord or avgWordLength without
// touching what another test sees. The pack word is left unset here, which the storage and
// analytics tests treat differently.
PlayedLevelData SampleRecord() {
  // The two neighbouring integers are easy to swap: 5 ends up as levelNumber and 17 as
  // globalLevel. WordSizeLimits takes the minimum first, although the stored text writes
  // maxWordSize before minWordSize.
  PlayedLevelData record("p3", 5, 17, std::nullopt, "0123456789abcdef0123456789abcdef", 1, "lm_2",
                         LevelDescriptor(6, WordSizeLimits(3, 7), 4, 11));
  // The nine numbers set from here on differ from one another, so two fields exchanged by the
  // writer would change the expected text.
  record.acceptedWordsInputTime = 40;
  record.acceptedWordsCount = 6;
  record.avgWordLength = 4.5f;
  record.levelTime = 52;
  record.maxMistakeStrike = 2;
  record.alreadyFilledAcceptedWords = 1;
  record.levelWordsInputTime = 35;
  record.mistakesAmount = 3;
  record.wordCount = 4;
  record.isWasActionTimeReset = true;
  record.levelWords = {"кот", "слон"};
  return record;
}

TEST(PlayedLevelDataTest, TheStoredFormKeepsTheMemberOrderAndValueForms) {
  // The comparison is on the exact text, so renaming, reordering or reformatting a stored member
  // fails here. The unset pack word is written as an empty string, not as null or a missing
  // member.
  EXPECT_EQ(
      engine::ToJsonText(PlayedLevelDataCollection({SampleRecord()})),
      R"({"_playedLevelDataArray":[{"packId":"p3","acceptedWordsInputTime":40,"acceptedWordsCount":6,)"
      R"("gameId":"0123456789abcdef0123456789abcdef","avgWordLength":4.5,"levelTime":52,)"
      R"("maxMistakeStrike":2,"alreadyFilledAcceptedWords":1,"levelWordsInputTime":35,"mistakesAmount":3,)"
      R"("wordCount":4,"isWasActionTimeReset":true,"levelWords":["кот","слон"],"globalLevel":17,)"
      R"("levelNumber":5,"tries":1,"levelDescriptor":{"boardDimen":6,"wordSizeLimits":{"maxWordSize":7,)"
      R"("minWordSize":3},"difficultyGradation":4,"wordListSeedSalt":11},"levelManagerId":"lm_2",)"
      R"("packWord":""}]})");
}

TEST(PlayedLevelDataTest, ATextWrittenReadsBackToTheSameRecordWithTheUnsetPackWordEmpty) {
  PlayedLevelData record = SampleRecord();
  // 10/3 has no finite decimal form, so equality after reading proves that enough digits are
  // written to restore the same float.
  record.avgWordLength = 10.0f / 3.0f;
  PlayedLevelDataCollection read;
  ASSERT_TRUE(engine::FromJsonText(engine::ToJsonText(PlayedLevelDataCollection({record})), read));
  // Storage has no form for an unset pack word, so the expected record is adjusted, after the text
  // was written, to the empty string that comes back.
  record.packWord = "";
  EXPECT_EQ(read.collection(), std::vector<PlayedLevelData>{record});
}

TEST(PlayedLevelDataTest, AnUnsetPackWordIsSentAbsentAndAStoredOneAsText) {
  PlayedLevelData record = SampleRecord();
  // The entry itself must exist even when unset: Find is dereferenced, and only the value is
  // absent.
  EXPECT_TRUE(record.AnalyticParam().Find("pack_word")->IsAbsent());
  // An empty string counts as a set value and is sent as text, so a record read back from storage
  // no longer reports its pack word as absent.
  record.packWord = "";
  EXPECT_EQ(*record.AnalyticParam().Find("pack_word"), AnalyticValue(""));
  record.packWord = "слово";
  EXPECT_EQ(*record.AnalyticParam().Find("pack_word"), AnalyticValue("слово"));
}

TEST(PlayedLevelDataTest, TheLevelCompleteMapHasItsTwentyTwoParametersInOrderWithTheFlagAsText) {
  AnalyticParameters parameters = SampleRecord().AnalyticParam();
  std::vector<std::string> names;
  for (const auto& entry : parameters) {
    names.push_back(entry.first);
  }
  // Comparing whole vectors checks the order and the number of parameters as well as the names.
  EXPECT_EQ(names, (std::vector<std::string>{"global_level",
                                             "board_dimen",
                                             "word_size_min",
                                             "word_size_max",
                                             "difficulty_gradation",
                                             "word_list_seed",
                                             "level_manager_id",
                                             "level_number_in_pack",
                                             "pack_id",
                                             "pack_word",
                                             "level_tries",
                                             "game_id",
                                             "accepted_words_input_time",
                                             "accepted_words_count",
                                             "avg_word_length",
                                             "level_time",
                                             "max_mistake_strike",
                                             "mistakes_amount",
                                             "word_count",
                                             "already_filled_accepted_words",
                                             "level_words_input_time",
                                             "is_was_action_time_reset"}));
  // The flag is sent as the text True, with a capital letter, while the stored form uses a JSON
  // boolean.
  EXPECT_EQ(*parameters.Find("is_was_action_time_reset"), AnalyticValue("True"));
  EXPECT_EQ(*parameters.Find("word_size_min"), AnalyticValue(3));
  EXPECT_EQ(*parameters.Find("word_size_max"), AnalyticValue(7));
  EXPECT_EQ(*parameters.Find("avg_word_length"), AnalyticValue(4.5f));
}

TEST(PlayedLevelDataTest, TheLocalIdJoinsPackAndLevelNumber) {
  EXPECT_EQ(PlayedLevelData::GetLocalLevelId("p3", 5), "p3_5");
  // An empty pack id or a negative level is joined like any other value and not rejected.
  EXPECT_EQ(PlayedLevelData::GetLocalLevelId("", -2), "_-2");
  // The id is built from levelNumber 5, not from globalLevel 17.
  EXPECT_EQ(SampleRecord().LocalLevelId(), "p3_5");
}

}  // namespace
