// Tests of the frame counter's window, its rates and its two reports.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Analytics/AnalyticsSources.h"
#include "Analytics/FpsAnalytic.h"
#include "AnalyticsTestSupport.h"
#include "engine/GameObject.h"

namespace {

// The run's id as the shell reports it.
struct Session : AnalyticsSources {
  std::string GameSessionID() override { return "run-7"; }
};

using services::CallValue;

class FpsAnalyticTest : public analytics_test::AnalyticsTest {
 protected:
  void SetUp() override {
    AnswerDependencyCheck();
    AnalyticsSources::Use(std::make_shared<Session>());
    fps_ = &engine::GameObject::Create("Host").AddComponent<FpsAnalytic>();
  }

  // Opens the measuring window: the window starts now and its 30 start-up frames pass.
  void OpenWindow() {
    fps_->StartTrackMeta(true);
    scenario_.Step(FpsAnalytic::FirstFramesForSkip);
  }

  // std::get throws if the value has another type, so a rate sent as an integer or a text fails
  // the test.
  static double Real(const services::ServiceCall& call, std::string_view name) {
    return std::get<double>(*call.Argument(name));
  }
  static std::vector<services::ServiceCall> Events(std::string_view name) {
    std::vector<services::ServiceCall> found;
    for (const services::ServiceCall& call : FirebaseEvents()) {
      if (std::get<std::string>(call.arguments.at(0).value) == name) {
        found.push_back(call);
      }
    }
    return found;
  }

  FpsAnalytic* fps_ = nullptr;
};

// 29 frames leave the window shut and the 30th opens it at zero. One more second of 60 frames
// gives 60; had the opening frame been counted, 61 would miss the tolerance of 0.05.
TEST_F(FpsAnalyticTest, TheThirtiethFrameOpensTheWindowWithoutCountingItself) {
  fps_->StartTrackMeta(true);
  scenario_.Step(FpsAnalytic::FirstFramesForSkip - 1);
  EXPECT_EQ(fps_->GetCurrentAverageFps(), 0.0F) << "29 frames: not measuring yet";
  scenario_.Step(1);
  EXPECT_EQ(fps_->GetCurrentAverageFps(), 0.0F) << "the window opens now with no frame and no time";
  scenario_.Step(60);
  EXPECT_NEAR(fps_->GetCurrentAverageFps(), 60.0F, 0.05F) << "60 frames in one second, not 61";
}

TEST_F(FpsAnalyticTest, ALongFrameLeavesTheAverageButCountsForTheMinimumAndAFastOneForNeither) {
  OpenWindow();
  scenario_.Step(60);
  // Its 3 seconds are left out of the time but the frame stays in the count, so the average ends
  // slightly above the real pace: 121 / 1.98383 is about 60.99.
  scenario_.Step(1, 3.0);
  scenario_.Step(1, 0.0005);
  scenario_.Step(59);
  // 121 frames over 119 / 60 + 3.0005 s, of which the 3 s frame is left out.
  EXPECT_NEAR(fps_->GetCurrentAverageFps(), 121.0 / (119.0 / 60.0 + 0.0005), 0.05);

  fps_->SendResults();
  auto sent = Events("fps");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NEAR(Real(sent[0], "min_fps"), 1.0 / 3.0, 1e-6);
  EXPECT_NEAR(Real(sent[0], "max_fps"), 60.0, 0.01) << "2000 frames a second is no rate";
  EXPECT_EQ(ParameterNames(sent[0]),
            (std::vector<std::string>{"session_uuid", "calculate_interval", "min_fps", "max_fps",
                                      "average_fps", "average_game_session_fps"}));
  EXPECT_EQ(*sent[0].Argument("session_uuid"), CallValue(std::string("run-7")));
}

TEST_F(FpsAnalyticTest, NothingIsSentUntilAKindOfTrackingIsChosenAndAnEmptyWindowSendsItsBounds) {
  // More than the 30 start-up frames pass, so the silence comes from the unset tracking kind and
  // not from a window still waiting to open.
  scenario_.Step(40);
  fps_->SendResults();
  EXPECT_TRUE(Events("fps").empty());

  fps_->StartTrackGame();
  // Sent before a single frame: the minimum still holds its starting value, the largest float, and
  // the average is 0 rather than a division by zero time.
  fps_->SendResults();
  auto sent = Events("fps");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Real(sent[0], "min_fps"), static_cast<double>(std::numeric_limits<float>::max()));
  EXPECT_EQ(Real(sent[0], "max_fps"), 0.0);
  EXPECT_EQ(Real(sent[0], "average_fps"), 0.0);
}

TEST_F(FpsAnalyticTest, EachRepeatingReportSendsPerIntervalAndOnlyTheNewestCanBeStopped) {
  // The first routine is due at 60, 120 and 180 seconds, the second, started at 30, at 90 and 150.
  // At 61 seconds one event exists, at 121 three: those of 60, 90 and 120.
  fps_->StartTrackMetaRepeatCoroutine(60);
  scenario_.RunFor(30);
  fps_->StartTrackMetaRepeatCoroutine(60);
  scenario_.RunFor(29);
  EXPECT_TRUE(Events("fps").empty()) << "the first report comes one interval after the start";
  scenario_.RunFor(2);
  EXPECT_EQ(Events("fps").size(), 1u);
  scenario_.RunFor(60);
  EXPECT_EQ(Events("fps").size(), 3u) << "two routines, two events per interval";
  EXPECT_EQ(Real(Events("fps")[0], "calculate_interval"), 60.0);
  EXPECT_EQ(fps_->GetTrackType(), FpsAnalytic::TrackType::Meta);

  // Stopping at 121 seconds cancels the second routine before its report at 150; the first still
  // reports at 180 and then sends nothing at 240 or 300.
  fps_->StopTrackMetaRepeatCoroutine();
  scenario_.RunFor(180);
  EXPECT_EQ(Events("fps").size(), 4u) << "the older routine sends once more, then ends";
}

TEST_F(FpsAnalyticTest, FrameTimeIsTheTimeFromTheCallToTheEndOfThatFrameInMilliseconds) {
  fps_->StartFrameTimeCoroutine("init_plant_view");
  scenario_.Step(1, 0.25);
  // Three more frames pass so that a timer still running would add time or a second event.
  scenario_.Step(3);
  auto sent = Events("frame_time");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(*sent[0].Argument("placement"), CallValue(std::string("init_plant_view")));
  EXPECT_NEAR(Real(sent[0], "time"), 250.0, 1e-6);
  EXPECT_EQ(ParameterNames(sent[0]), (std::vector<std::string>{"session_uuid", "placement", "time"}));
}

TEST_F(FpsAnalyticTest, TheFirstComponentStaysTheInstance) {
  EXPECT_EQ(FpsAnalytic::Instance(), fps_);
  engine::GameObject::Create("Other").AddComponent<FpsAnalytic>();
  EXPECT_EQ(FpsAnalytic::Instance(), fps_);
}

}  // namespace
