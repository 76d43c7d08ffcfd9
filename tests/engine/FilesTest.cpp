// The file facade: line reading and writing, typed failures, the replace with backup and the failure hook.
#include "engine/Files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/PathsTestFolder.h"

namespace engine {
namespace {

// AtEnd is asked before each read, so an empty file gives no lines rather than one empty line.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  Files::LineReader reader(path);
  std::vector<std::string> lines;
  while (!reader.AtEnd()) {
    lines.push_back(reader.ReadLine());
  }
  return lines;
}

std::string Contents(const std::filesystem::path& path) {
  // Binary mode keeps the terminators as they are stored.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(FilesTest, ReadsLinesAtEveryTerminatorSkippingTheByteOrderMark) {
  testing::TestFolder folder;
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  // A terminator ends a line and does not open another, so "a\n" is one line, and a carriage
  // return with a line feed counts once. The byte FF is not valid UTF-8 and is read as U+FFFD, the
  // bytes EF BF BD, while valid sequences of two and four bytes pass unchanged.
  const std::vector<Case> cases = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r\nc\n\nd", {"a", "b", "c", "", "d"}},
      {"\r\n\r\n", {"", ""}},
      {"\xEF\xBB\xBFx\n", {"x"}},
      {"\xEF\xBB\xBF", {}},
      {"ok\xFFgo\n\xD0\x9F\xF0\x9F\x98\x80\n", {"ok\xEF\xBF\xBDgo", "\xD0\x9F\xF0\x9F\x98\x80"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadLines(folder.Write("f", c.bytes)), c.lines) << c.bytes;
  }
}

TEST(FilesTest, ReadsLinesLongerThanItsBufferAndACarriageReturnAtTheBufferEdge) {
  testing::TestFolder folder;
  // A line of 200000 characters must come back in one piece, and the last line needs no
  // terminator.
  const std::string longLine(200000, 'x');
  std::string edge(65535, 'y');
  EXPECT_EQ(ReadLines(folder.Write("f", longLine + "\r\n" + edge + "\r\nz")),
            (std::vector<std::string>{longLine, edge, "z"}));
}

TEST(FilesTest, WritesAndAppendsLinesEndingInALineFeed) {
  testing::TestFolder folder;
  auto path = folder.Path() / "f";
  Files::LineWriter writer(path);
  writer.WriteLine("ä");
  writer.WriteLine("");
  // The writer is closed before AppendLine opens the same path, so the earlier lines are in the
  // file first.
  writer.Close();
  Files::AppendLine(path, "b");
  EXPECT_EQ(Contents(path), "\xC3\xA4\n\nb\n");
  Files::AppendLine(folder.Path() / "new", "c");
  EXPECT_EQ(Contents(folder.Path() / "new"), "c\n");
}

TEST(FilesTest, NamesAMissingFileOrFolderByItsFailure) {
  testing::TestFolder folder;
  // A missing file in an existing folder and a missing folder have different error types; the path
  // "no/f" fails by its folder.
  EXPECT_THROW(Files::LineReader(folder.Path() / "none"), FileNotFoundError);
  EXPECT_THROW(Files::LineReader(folder.Path() / "no" / "f"), DirectoryNotFoundError);
  EXPECT_THROW(Files::Length(folder.Path() / "none"), FileNotFoundError);
  EXPECT_THROW(Files::Copy(folder.Path() / "none", folder.Path() / "b"), FileNotFoundError);
  EXPECT_THROW(Files::ListFiles(folder.Path() / "no"), DirectoryNotFoundError);
  EXPECT_THROW(Files::Create(folder.Path() / "no" / "f"), DirectoryNotFoundError);
  EXPECT_NO_THROW(Files::Delete(folder.Path() / "none"));
}

TEST(FilesTest, ReplaceWithBackupMovesTheMainFileToTheBackupAndConsumesTheTemp) {
  testing::TestFolder folder;
  auto temp = folder.Write("t", "new\n");
  auto main = folder.Write("m", "old\n");
  auto backup = folder.Write("b", "older\n");
  // The old main text takes the place of "older" in the backup, whose former text is lost.
  Files::ReplaceWithBackup(temp, main, backup);
  EXPECT_EQ(Contents(main), "new\n");
  EXPECT_EQ(Contents(backup), "old\n");
  EXPECT_FALSE(Files::Exists(temp));

  // The first replace used up the temp file, so a second one has no source. With a new temp but no
  // main file the call fails as well, and in both cases the backup keeps its text.
  EXPECT_THROW(Files::ReplaceWithBackup(temp, main, backup), FileNotFoundError);
  folder.Write("t", "x\n");
  EXPECT_THROW(Files::ReplaceWithBackup(temp, folder.Path() / "gone", backup), FileNotFoundError);
  EXPECT_EQ(Contents(backup), "old\n");
}

TEST(FilesTest, ListsTheFilesOfAFolderOnly) {
  testing::TestFolder folder;
  folder.Write("d/a", "");
  folder.Write("d/sub/b", "");
  EXPECT_EQ(Files::ListFiles(folder.Path() / "d"), std::vector<std::string>{"a"});
  EXPECT_EQ(Files::Length(folder.Write("c", "12345")), 5u);
}

TEST(FilesTest, FailsTheNextOperationOfAKindOnAPathOnce) {
  testing::TestFolder folder;
  auto path = folder.Write("f", "x\n");
  // The failure waits for an append to this very path: an append elsewhere and a Length here pass,
  // and the first matching append throws and uses it up.
  Files::FailNext(FileOperation::Append, path);
  EXPECT_NO_THROW(Files::AppendLine(folder.Path() / "other", "y"));
  EXPECT_NO_THROW(Files::Length(path));
  EXPECT_THROW(Files::AppendLine(path, "y"), IoError);
  EXPECT_NO_THROW(Files::AppendLine(path, "y"));
  Files::FailNext(FileOperation::Read, path);
  // Without this the armed read failure would hit ReadLines below. The single "y" it finds shows
  // that the failed append wrote nothing.
  Files::ClearFailures();
  EXPECT_EQ(ReadLines(path), (std::vector<std::string>{"x", "y"}));
}

}  // namespace
}  // namespace engine
