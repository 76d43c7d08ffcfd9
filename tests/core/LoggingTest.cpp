// Tests of the game's logging facades: the console and the engine share one sink, the silent logger none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Console.h"
#include "core/Logger.h"
#include "engine/Log.h"
#include "engine/PathsTestFolder.h"

namespace {

// Sends lines through all three facades and compares what arrives in a log file with what a
// capture sees. Console and engine calls must show up in both, in call order and with their
// levels, while Logger calls leave no trace. This helper reads the file back line by line; a file
// that can't be opened gives an empty list, which the size check then catches.
std::vector<std::string> FileLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

TEST(LoggingTest, ConsoleAndEngineLinesReachOneSinkWithTheirLevelsAndLoggerLinesNone) {
  engine::testing::TestFolder folder;
  const std::filesystem::path file = folder.Path() / "engine.log";
  engine::Log::SetFile(file);
  // Declared outside the block because the capture ends with it, while its lines are compared
  // later.
  std::vector<engine::LogLine> captured;
  {
    engine::LogCapture capture;
    Debugging::Console::Log("menu shown");
    // The three Logger calls are mixed in among the five others, so a line that leaked would
    // change the count.
    Logger::D("debug line");
    engine::Log::Warning("frame took long");
    Logger::E("error line");
    Logger::W(std::runtime_error("warning line"));
    Debugging::Console::LogWarning("no banner");
    Debugging::Console::LogError("bad pack");
    Debugging::Console::LogException(std::runtime_error("lost file"));
    captured = capture.Lines();
  }
  // An empty path detaches the file before it is read and before its folder goes away.
  engine::Log::SetFile({});

  const std::vector<std::string> lines = FileLines(file);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
            (std::vector<std::string>{"[info] menu shown", "[warning] frame took long", "[warning] no banner",
                                      "[error] bad pack"}));
  // Searching backwards from position 0 can match only at the very start, so this tests the
  // prefix. The exception line is checked in pieces because it may hold more than the message.
  EXPECT_EQ(lines[4].rfind("[exception] ", 0), 0u) << lines[4];
  EXPECT_NE(lines[4].find("runtime_error: lost file"), std::string::npos) << lines[4];

  ASSERT_EQ(captured.size(), 5u);
  const std::vector<engine::LogLevel> levels{engine::LogLevel::Info, engine::LogLevel::Warning,
                                             engine::LogLevel::Warning, engine::LogLevel::Error,
                                             engine::LogLevel::Exception};
  for (std::size_t i = 0; i < captured.size(); ++i) {
    EXPECT_EQ(captured[i].level, levels[i]) << captured[i].text;
    // The captured text must be the end of the file line: "menu shown" has 10 of the 17 characters
    // in "[info] menu shown", so it must be found at 7.
    EXPECT_EQ(lines[i].find(captured[i].text), lines[i].size() - captured[i].text.size()) << lines[i];
  }
}

}  // namespace
