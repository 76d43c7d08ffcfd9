// Tests of the bounded log files: past the bound the oldest half goes, with a line saying so.
#include "engine/LogFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "PathsTestFolder.h"

namespace engine {
namespace {

// Reads log files back as raw bytes and checks that LogFile keeps them within their bound, both
// while lines are written and when a file that is already too long is opened. The test writes past
// the bound, closes the log, appends to the file directly and opens the same path again.
std::string Text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LogFileTest, PastItsBoundTheOldestHalfIsDroppedWithALineSayingSo) {
  testing::TestFolder folder;
  const std::filesystem::path path = folder.Path() / "engine.log";
  LogFile log;
  ASSERT_TRUE(log.Open(path, 1000));
  // The lines come to 1890 bytes in all, so the bound of 1000 is passed and at least one cut must
  // happen.
  for (int i = 0; i < 100; ++i) {
    log.WriteLine("line " + std::to_string(i) + " of the run");
  }
  const std::string text = Text(path);
  EXPECT_LE(text.size(), 1000u);
  EXPECT_EQ(text.rfind("[log] ", 0), 0u) << text.substr(0, 80);
  EXPECT_NE(text.find("bytes of older lines were dropped"), std::string::npos);
  EXPECT_NE(text.find("\nline 99 of the run\n"), std::string::npos) << "the newest lines stay";
  EXPECT_EQ(text.find("\nline 0 of the run\n"), std::string::npos);
  const std::size_t firstKept = text.find('\n') + 1;
  EXPECT_EQ(text.compare(firstKept, 5, "line "), 0) << "the kept part starts at a whole line";

  log.Close();
  // The temporary stream closes at the end of this statement, so its bytes are in the file before
  // Open measures it.
  std::ofstream(path, std::ios::app) << std::string(5000, 'x') << "\nlast line before the restart\n";
  ASSERT_TRUE(log.Open(path, 1000));
  const std::string reopened = Text(path);
  EXPECT_LE(reopened.size(), 1000u) << "a file left too long is cut when it is opened";
  EXPECT_NE(reopened.find("last line before the restart"), std::string::npos);
}

}  // namespace
}  // namespace engine
