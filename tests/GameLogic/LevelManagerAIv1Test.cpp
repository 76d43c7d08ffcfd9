// Tests of the manager whose board side comes from a small neural network.
#include "GameLogic/LevelManagerAIv1.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "ComposeFixture.h"
#include "GameLogic/LevelComposer.h"
#include "engine/Log.h"
#include "shell/ShellAnalyticsSources.h"

namespace {

// A model whose output is Σ weight × input over the named inputs.
std::string LinearModel(const std::vector<std::pair<std::string, double>>& terms, double bias = 0) {
  std::string inputs, weights;
  // Both lists are filled in one pass because a weight belongs to the input at the same index. The
  // result is a single linear layer with one output.
  for (const auto& [name, weight] : terms) {
    inputs += (inputs.empty() ? "" : ",") + std::string(R"({"name":")") + name + "\"}";
    // std::to_string writes plain decimals without an exponent, so even the bias of 1e12 stays a
    // valid JSON number.
    weights += (weights.empty() ? "" : ",") + std::to_string(weight);
  }
  return R"({"format":"ffn-1","inputs":[)" + inputs + R"(],"layers":[{"activation":"linear","weights":[[)" +
         weights + "]],\"bias\":[" + std::to_string(bias) + "]}]}";
}

// Lets a test swap the model file in the fixture's folder and read the resulting side. The manager
// lives as long as the test, so a test that changes the model after a successful load creates a
// new manager.
class LevelManagerAIv1Test : public composetest::ComposeFixture {
 protected:
  void UseModel(const std::string& text) {
    Folder().Write("resources/Model/model_v1.json", text);
    // Without clearing the cache, a model text read earlier could be served in place of the new
    // file.
    engine::Resources::ClearCache();
  }
  // Deletes the file and clears the cache, since a cached copy could otherwise hide that the model
  // is gone.
  void RemoveModel() {
    std::filesystem::remove(Folder().Path() / "resources/Model/model_v1.json");
    engine::Resources::ClearCache();
  }
  // Stores no record itself: a test that wants the model asked must first store one for
  // globalLevel − 1, otherwise the static side comes back.
  int SideAt(int globalLevel) {
    AtGlobalLevel(globalLevel);
    return manager_.GetLevelDescriptor(FirstPack())->BoardDimen();
  }

  LevelManagerAIv1 manager_;
};

TEST_F(LevelManagerAIv1Test, TheShippedModelPassesTheSelfCheck) {
  // The self-check reports its outcome through the log, so the capture has to exist before Test()
  // runs. Success is logged at the Error level too, which is why the level alone does not tell the
  // result.
  engine::LogCapture capture;
  LevelManagerAIv1::Test();
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Success recommendations"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Recommendations: 8,6,7,9,5,6,8,5,4,8,8"));
  EXPECT_FALSE(capture.Contains("Wrong recommendations"));
}

TEST_F(LevelManagerAIv1Test, ThePreviousRecordTheSidesAndTheSessionTimeReachTheModelAsInTheReferenceCases) {
  struct Case {
    bool reset;
    int words, mistakes, maxMistakes, accepted, filled, globalLevel;
    float sinceLoad, avgLength;
    int inputTime, acceptedInputTime, levelTime;
    std::vector<int> sides;
    int expected;
  };
  // The self-check's Russian cases; each side lies inside the band of its level's static side.
  const std::vector<Case> cases = {
      {false, 9, 0, 0, 11, 0, 17, 1369, 5.4444447f, 62, 106, 106, {6, 5, 6, 7}, 8},
      {false, 4, 2, 2, 5, 1, 8, 542, 4, 18, 19, 41, {6, 4, 6, 3}, 6},
      {false, 8, 4, 3, 18, 6, 66, 1304, 6.125f, 125, 290, 567, {8, 6, 8, 9}, 7},
      {false, 14, 0, 0, 18, 1, 93, 990, 5.785714f, 94, 125, 131, {9, 8, 6, 6}, 9},
      {false, 6, 5, 2, 10, 0, 16, 9.7f, 6, 51, 74, 118, {5, 8, 7, 8}, 5},
      {false, 6, 0, 0, 7, 0, 15, 1461, 6, 64, 76, 76, {5, 7, 6, 4}, 6},
      {false, 15, 8, 2, 19, 0, 137, 3811, 5.4f, 181, 204, 395, {9, 6, 9, 7}, 8},
      {false, 6, 4, 1, 16, 4, 15, 3879, 6, 41, 215, 370, {6, 8, 5, 6}, 5},
      {false, 6, 0, 0, 6, 0, 5, 381, 4.1666665f, 49, 49, 49, {4, 3, 4, 5}, 4},
      {false, 8, 2, 1, 9, 1, 109, 10706, 4.5f, 79, 85, 103, {8, 9, 8, 9}, 8},
  };
  // The clock holds a reference to this variable, so assigning it in the loop changes the session
  // time without installing a new source.
  float sinceLoad = 0;
  struct SceneClock : ShellAnalyticsSources {
    explicit SceneClock(const float& seconds) : seconds(seconds) {}
    float SecondsSinceSceneLoad() override { return seconds; }
    const float& seconds;
  };
  AnalyticsSources::Use(std::make_shared<SceneClock>(sinceLoad));
  // The cases share one manager and one store. Level 15 occurs twice, and its second case replaces
  // the record of level 14 before asking again.
  for (const Case& c : cases) {
    PlayedLevelData record;
    record.isWasActionTimeReset = c.reset;
    record.wordCount = c.words;
    record.mistakesAmount = c.mistakes;
    record.maxMistakeStrike = c.maxMistakes;
    record.acceptedWordsCount = c.accepted;
    record.alreadyFilledAcceptedWords = c.filled;
    record.avgWordLength = c.avgLength;
    record.levelWordsInputTime = c.inputTime;
    record.acceptedWordsInputTime = c.acceptedInputTime;
    // The model sees the record of the level before the requested one, hence the − 1. The level
    // time is passed beside the record, not set in it.
    StoreRecord(c.globalLevel - 1, c.levelTime, record);
    LevelComposer::SetPreviousGeneratedLevelsDimens(c.sides);
    sinceLoad = c.sinceLoad;
    // The band must not alter these results: level 17 has the static side 6 and the band 5 to 8,
    // so the expected 8 is still the model's own answer.
    EXPECT_EQ(SideAt(c.globalLevel), c.expected) << "global level " << c.globalLevel;
  }
}

TEST_F(LevelManagerAIv1Test, TheRecommendationIsKeptInTheBandAroundTheStaticSide) {
  struct Band {
    int staticDimen, lower, upper;
  };
  // The band is not symmetric: side 6 allows one step down and two up, side 8 two down and one up,
  // and side 3 none down.
  for (const Band& b :
       {Band{3, 3, 4}, Band{4, 3, 5}, Band{5, 4, 6}, Band{6, 5, 8}, Band{7, 5, 9}, Band{8, 6, 9}}) {
    EXPECT_EQ(LevelManagerAIv1::Band(b.staticDimen), std::make_pair(b.lower, b.upper)) << b.staticDimen;
  }

  // This model returns the latest previous side unchanged, so a test picks the recommendation by
  // setting that side.
  UseModel(LinearModel({{"previous_first", 1}}));
  struct Case {
    int globalLevel, recommended, side;
  };
  // Static sides: 4 at level 1–4 (the model is not asked), 5 at 5–12, 6 at 13–26, 8 from 47.
  for (const Case& c : {Case{4, 9, 4}, Case{5, 1, 4}, Case{5, 9, 6}, Case{13, 12, 8}, Case{13, 7, 7},
                        Case{60, 12, 9}, Case{60, 2, 6}, Case{60, 7, 7}}) {
    // Without this record the manager would return the static side and the band would go untested.
    // At level 5 the static side 5 has the band 4 to 6, so 1 is raised to 4 and 9 is lowered to 6;
    // at level 13 a 7 lies inside 5 to 8 and stays.
    StoreRecord(c.globalLevel - 1, 100);
    LevelComposer::SetPreviousGeneratedLevelsDimens({c.recommended});
    EXPECT_EQ(SideAt(c.globalLevel), c.side) << c.globalLevel << " asked " << c.recommended;
  }
}

TEST_F(LevelManagerAIv1Test, MissingSidesEnterAsZeroAndTheOutputIsRoundedHalfToEven) {
  // Powers of ten give each side its own decimal digit, so the output shows which side reached
  // which input.
  UseModel(LinearModel(
      {{"previous_first", 1}, {"previous_second", 10}, {"previous_third", 100}, {"previous_fourth", 1000}}));
  auto recommend = [&](std::vector<int> sides) {
    return manager_.GetRecommendation("ru", false, 1, 0, 0, 1, 0, 10, 0, 3, 1, 1, 1, sides);
  };
  EXPECT_EQ(recommend({}), 0);
  engine::LogCapture capture;
  // 2 × 1 + 3 × 10 = 32, with the two absent sides adding nothing. GetRecommendation returns the
  // raw number; the band is applied elsewhere.
  EXPECT_EQ(recommend({2, 3}), 32);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "GetRecommendation for lvl 10: 32"));
  // The fifth side has no input: 1 + 20 + 300 + 4000 = 4321.
  EXPECT_EQ(recommend({1, 2, 3, 4, 5}), 4321);

  UseModel(LinearModel({{"avg_length", 1}}));
  // A new manager is used because manager_ has already worked with the previous model.
  LevelManagerAIv1 fresh;
  // 2.5 and 3.5 are exact in binary, so both are true ties. Rounding halves up would turn 2.5 into
  // 3; rounding to even gives 2 and 4.
  EXPECT_EQ(fresh.GetRecommendation("ru", false, 1, 0, 0, 1, 0, 10, 0, 2.5f, 1, 1, 1, {}), 2);
  EXPECT_EQ(fresh.GetRecommendation("ru", false, 1, 0, 0, 1, 0, 10, 0, 3.5f, 1, 1, 1, {}), 4);
}

// Codes are compared with case: "pt-br" is known, while "pt-BR" and "RU" get −1, the same value as
// a code outside the list.
TEST_F(LevelManagerAIv1Test, LanguagesAreEncodedExactlyWithTheLowerCasePortugueseKey) {
  struct Case {
    const char* code;
    float value;
  };
  for (const Case& c : {Case{"ru", 1}, Case{"pt-br", 2}, Case{"en", 3}, Case{"id", 4}, Case{"de", 5},
                        Case{"pt-BR", -1}, Case{"RU", -1}, Case{"", -1}, Case{"frk", -1}}) {
    EXPECT_EQ(LevelManagerAIv1::EncodeLanguage(c.code), c.value) << c.code;
  }
  UseModel(LinearModel({{"lang", 1}}, 10));
  UseLanguage("pt-BR");
  StoreRecord(29, 100);
  EXPECT_EQ(SideAt(30), 9) << "the interface's Portuguese code enters as −1 (10 − 1)";
}

TEST_F(LevelManagerAIv1Test, WithoutAPreviousRecordTheStaticSideStaysAndCrashReportingGetsALogLine) {
  UseModel(LinearModel({{"previous_first", 1}}));
  // If the model were asked, its 9 would be cut to 8, the top of the band for static side 6; the
  // expected 6 therefore shows that it had no say.
  LevelComposer::SetPreviousGeneratedLevelsDimens({9});
  EXPECT_EQ(SideAt(17), 6);
  // A missing record is reported as a log line and not as an exception, unlike a model that fails.
  EXPECT_EQ(CrashReports("Log"),
            std::vector<std::string>{"prevData == null while getting in recommendation. Global level: 17"});
  EXPECT_TRUE(CrashReports("RecordException").empty());
}

TEST_F(LevelManagerAIv1Test, AMissingOrFailingModelIsReportedAndTheStaticSideUsedUntilItLoads) {
  RemoveModel();
  // Records for the levels before 4 and 30 exist, so the fallbacks below come from the model and
  // not from a missing record.
  StoreRecord(3, 100);
  StoreRecord(29, 100);
  LevelComposer::SetPreviousGeneratedLevelsDimens({9});
  engine::LogCapture quiet;
  EXPECT_EQ(SideAt(4), 4) << "level 4 never asks the model";
  EXPECT_TRUE(CrashReports("RecordException").empty());

  EXPECT_EQ(SideAt(30), 7);
  EXPECT_EQ(CrashReports("RecordException"),
            std::vector<std::string>{"Error while processing NN recommendation"});

  UseModel(R"({"format":"ffn-1","inputs":[{"name":"lang"}],"layers":[]})");
  EXPECT_EQ(SideAt(30), 7) << "a malformed model is a load failure";
  UseModel(LinearModel({{"previous_first", 1}}));
  // The same manager succeeds here after two failed loads, so a failure must not be remembered as
  // final. The 9 is the top of the band for static side 7.
  EXPECT_EQ(SideAt(30), 9) << "a failed load is tried again";

  // 1e12 is far above the largest 32-bit int. Clamping such an output would give 9, so the
  // expected 7 shows that it is rejected as a failure.
  UseModel(LinearModel({{"previous_first", 1}}, 1e12));
  LevelManagerAIv1 overflowing;
  AtGlobalLevel(30);
  EXPECT_EQ(overflowing.GetLevelDescriptor(FirstPack())->BoardDimen(), 7)
      << "an output beyond the integer range";
  // The three reports are the removed model, the malformed model and the overflow; level 4 and the
  // successful load add none.
  EXPECT_EQ(CrashReports("RecordException").size(), 3u);
}

}  // namespace
