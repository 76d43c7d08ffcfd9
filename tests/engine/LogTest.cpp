// Tests of the engine's log sink, which every line of the program goes through.
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "PathsTestFolder.h"

namespace engine {
namespace {

// Sends lines through Log and checks what reaches a LogCapture and the log file. Captures nest:
// the newest takes the lines until it is destroyed, then the one before it resumes. A text
// registered with HideSecret is replaced before a line gets to either place, and HideSecretsIn
// does the same to a string in place.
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

TEST(LogSecretsTest, AHiddenSecretReachesNeitherTheFileNorACaptureWhileOtherTextStays) {
  testing::TestFolder folder;
  const std::filesystem::path file = folder.Path() / "engine.log";
  Log::SetFile(file);
  Log::HideSecret("");
  Log::HideSecret("c0ffee0123");
  LogCapture capture;
  // Holds the secret twice, plus a text one character shorter that must stay as it is.
  Log::Error("GET /c0ffee0123/getTime and /c0ffee0123/x failed; c0ffee012 is another text");
  // Two occurrences back to back, so the search has to go on right after a replacement.
  std::string record = "{\"url\":\"/c0ffee0123c0ffee0123\"}";
  Log::HideSecretsIn(record);
  // Takes the log off the file before it is read back below, and keeps the lines of later tests
  // out of it.
  Log::SetFile({});

  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].text,
            "GET /<secret>/getTime and /<secret>/x failed; c0ffee012 is another text");
  std::ifstream in(file);
  const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(written.find("c0ffee0123"), std::string::npos) << written;
  EXPECT_NE(written.find("/<secret>/getTime"), std::string::npos) << written;
  EXPECT_EQ(record, "{\"url\":\"/<secret><secret>\"}");
}

}  // namespace
}  // namespace engine
