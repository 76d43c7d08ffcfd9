// Tests of the engine's log sink, which every line of the program goes through.
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LogCaptureTest, CollectsLinesWithTheirLevelsInsteadOfEchoing) {
  LogCapture capture;
  Log::Info("loaded");
  Log::Warning("slow");
  Log::Error("missing asset");
  Log::Exception(std::runtime_error("boom"));

  auto lines = capture.Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].level, LogLevel::Info);
  EXPECT_EQ(lines[2].text, "missing asset");
  EXPECT_TRUE(capture.Contains(LogLevel::Exception, "boom"));
  EXPECT_FALSE(capture.Contains(LogLevel::Info, "boom"));
}

TEST(LogCaptureTest, InnermostCaptureReceivesLinesAndOuterResumesAfterIt) {
  LogCapture outer;
  {
    LogCapture inner;
    Log::Info("inner line");
    EXPECT_TRUE(inner.Contains("inner line"));
  }
  Log::Info("outer line");
  EXPECT_FALSE(outer.Contains("inner line"));
  EXPECT_TRUE(outer.Contains("outer line"));
}

}  // namespace
}  // namespace engine
