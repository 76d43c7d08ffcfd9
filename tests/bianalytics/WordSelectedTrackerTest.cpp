// The words-selected tracker: found words with their mistakes and seconds, the level-complete payload,
// ignored calls, resumes across runs, added fields, and a file that does not read.
#include "bianalytics/WordsSelected/WordSelectedTrackerBuilder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "bianalytics/BiUserDir.h"
#include "bianalytics/Records/EventJsonConverter.h"
#include "engine/Scenario.h"

namespace Orvalle::BiAnalytics {
namespace {

using bianalytics::testing::EmptiedBiFolder;

struct Fixture {
  Fixture() : folder(EmptiedBiFolder("BI/WordsSelectedStates")) {}

  std::shared_ptr<IWordSelectedTracker> Build() {
    return WordSelectedTrackerBuilder::Create()
        .SetExceptionFunc([this](DataStorage::LogTag, std::exception_ptr e) {
          failures.push_back(DataStorage::ExceptionMessage(e));
        })
        .Build();
  }
  std::string FileText() const {
    std::ifstream in(folder / "WordSelectedState");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The words of the level-complete payload.
  static std::string Completed(IWordSelectedTracker& tracker) {
    BiDictionary payload;
    payload.Set("level", 3);
    tracker.ApplyCompleteEvent(payload);
    return EventJsonConverter::ConvertDataToJSon(BiValue(payload));
  }

  std::filesystem::path folder;
  std::vector<std::string> failures;
  engine::Scenario run;
};

TEST(WordSelectedTrackerTest, FoundWordsCarryTheirMistakesAndSecondsWithHalvesToEven) {
  Fixture f;
  auto tracker = f.Build();
  tracker->OnLevelStart("7");
  f.run.AdvanceRealTime(12.5);
  tracker->WordWrong();
  tracker->WordWrong();
  tracker->OnWordFound("CAT");
  f.run.AdvanceRealTime(13.5);
  tracker->OnWordFound("DOG");
  f.run.AdvanceRealTime(2);
  tracker->OnLevelPause();
  f.run.AdvanceRealTime(500);  // paused: not counted
  tracker->WordWrong();        // ignored while paused
  tracker->OnLevelResume("7");
  f.run.AdvanceRealTime(1);
  tracker->WordWrong();
  tracker->OnWordFound("OWL");
  EXPECT_EQ(
      Fixture::Completed(*tracker),
      "{\"level\":3,\"words_selected\":["
      "{\"word_name\":\"CAT\",\"word_number\":1,\"mistakes_from_previous\":2,\"time_from_previous\":12},"
      "{\"word_name\":\"DOG\",\"word_number\":2,\"mistakes_from_previous\":0,\"time_from_previous\":14},"
      "{\"word_name\":\"OWL\",\"word_number\":3,\"mistakes_from_previous\":1,\"time_from_previous\":3}]}");
  // The level's record is gone and the tracker ignores calls again.
  EXPECT_EQ(f.FileText(), "{\"states_by_levels\":{}}\n");
  EXPECT_EQ(tracker->OnWordFoundWithAddInfo("ANT"), nullptr);
  EXPECT_TRUE(f.failures.empty());
}

TEST(WordSelectedTrackerTest, ALeftLevelResumesInALaterRunAndANewStartBeginsEmpty) {
  Fixture f;
  {
    auto tracker = f.Build();
    tracker->OnLevelStart("a");
    tracker->OnWordFound("ONE");
    tracker->OnLevelLeave();
  }
  auto tracker = f.Build();
  tracker->OnLevelResume("b");  // no record: every call is ignored
  tracker->OnWordFound("NONE");
  tracker->OnLevelResume("a");
  tracker->OnWordFound("TWO");
  EXPECT_NE(Fixture::Completed(*tracker).find("\"word_name\":\"ONE\",\"word_number\":1"), std::string::npos);

  tracker->OnLevelStart("c");
  tracker->OnWordFound("X");
  tracker->OnLevelLeave();
  tracker->OnLevelStart("c");
  tracker->OnWordFound("Y");
  EXPECT_EQ(
      Fixture::Completed(*tracker),
      "{\"level\":3,\"words_selected\":[{\"word_name\":\"Y\",\"word_number\":1,\"mistakes_from_previous\":0,"
      "\"time_from_previous\":0}]}");
}

TEST(WordSelectedTrackerTest, AddedFieldsAreStoredBeforeAndAfterApply) {
  Fixture f;
  auto tracker = f.Build();
  tracker->OnLevelStart("5");
  std::shared_ptr<IWordAddInfo> info = tracker->OnWordFoundWithAddInfo("SUN");
  info->AddField("hint", true).AddField("word_number", 9);
  info->Apply();
  info->AddField("late", "yes");
  EXPECT_EQ(f.FileText().find("late"), std::string::npos);
  tracker->WordWrong();  // the next save writes the late field too
  EXPECT_NE(f.FileText().find("\"late\":\"yes\""), std::string::npos);
  // A word whose info is never applied is not recorded.
  (void)tracker->OnWordFoundWithAddInfo("MOON");
  EXPECT_EQ(Fixture::Completed(*tracker),
            "{\"level\":3,\"words_selected\":[{\"word_name\":\"SUN\",\"word_number\":9,\"mistakes_from_"
            "previous\":0,"
            "\"time_from_previous\":0,\"hint\":true,\"late\":\"yes\"}]}");
}

TEST(WordSelectedTrackerTest, DeletingTheCurrentLevelStopsTheTracking) {
  Fixture f;
  auto tracker = f.Build();
  tracker->OnLevelStart("1");
  tracker->OnLevelStart("2");
  tracker->DeleteLevelDataById("1");  // another level: tracking goes on
  tracker->OnWordFound("A");
  EXPECT_NE(f.FileText().find("\"2\":"), std::string::npos);
  EXPECT_EQ(f.FileText().find("\"1\":"), std::string::npos);
  tracker->DeleteLevelDataById("2");
  EXPECT_EQ(tracker->OnWordFoundWithAddInfo("B"), nullptr);
  tracker->OnLevelStart("3");
  tracker->DeleteSelectedLevelData();
  EXPECT_EQ(tracker->OnWordFoundWithAddInfo("C"), nullptr);
  EXPECT_EQ(f.FileText(), "{\"states_by_levels\":{}}\n");
}

TEST(WordSelectedTrackerTest, AFileThatDoesNotReadFallsBackToItsBackupElseIsKeptAside) {
  Fixture f;
  {
    auto tracker = f.Build();
    tracker->OnLevelStart("9");
    tracker->OnWordFound("KEPT");
    tracker->OnWordFound("LAST");
  }
  // The backup holds the record from before the last save.
  std::ofstream(f.folder / "WordSelectedState", std::ios::trunc) << "{broken\n";
  {
    auto tracker = f.Build();
    tracker->OnLevelResume("9");
    EXPECT_NE(Fixture::Completed(*tracker).find("KEPT"), std::string::npos);
    EXPECT_EQ(f.failures.size(), 1U);
  }
  std::ofstream(f.folder / "WordSelectedState", std::ios::trunc) << "[1]\n";
  std::ofstream(f.folder / "WordSelectedState.backup", std::ios::trunc) << "{broken\n";
  f.failures.clear();
  auto tracker = f.Build();
  EXPECT_EQ(f.failures.size(), 2U);
  std::ifstream aside(f.folder / "WordSelectedState_unreadable");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "[1]\n");
  tracker->OnLevelResume("9");
  EXPECT_EQ(tracker->OnWordFoundWithAddInfo("X"), nullptr);
  tracker->OnLevelStart("10");
  tracker->OnWordFound("NEW");
  EXPECT_NE(f.FileText().find("NEW"), std::string::npos);
}

}  // namespace
}  // namespace Orvalle::BiAnalytics
