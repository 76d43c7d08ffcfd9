// Tests of where the program's folders are.
#include "engine/Paths.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "PathsTestFolder.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Checks the folders that Paths hands out and the reading of files beneath them. The chosen
// folders live in Paths itself, not in an object, so each test starts by pointing the data folder
// at its own scratch folder and ends by clearing both overrides. Clearing happens in TearDown,
// before the fixture's folder is removed, so no override outlives the folder it names. Tests of
// the defaults clear an override themselves and then ask again.
class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override { Paths::SetDataDir(folder_.Path()); }
  void TearDown() override {
    Paths::SetDataDir({});
    Paths::SetUserDir({});
  }
  testing::TestFolder folder_;
};

TEST_F(PathsTest, DataFoldersHangOffTheDataDir) {
  EXPECT_EQ(Paths::DataDir(), folder_.Path());
  EXPECT_EQ(Paths::FilesDir(), folder_.Path() / "files");
  EXPECT_EQ(Paths::ResourcesDir(), folder_.Path() / "resources");
  EXPECT_EQ(Paths::AssetsDir(), folder_.Path() / "assets");
}

TEST_F(PathsTest, DefaultDataDirIsTheSourceTreesDataWhenNothingIsInstalled) {
  Paths::SetDataDir({});
  EXPECT_EQ(Paths::DataDir(), std::filesystem::path(TAMBERLYN_SOURCE_DATA_DIR));
}

TEST_F(PathsTest, ReadsDataFilesAsTextAndBytes) {
  // The length is given because the text holds a zero byte: without the 7, the string would end at
  // the zero and lose the last two bytes.
  folder_.Write("files/ru/words.txt", std::string("\xd0\xb4\xd0\xb0\n\0\xff", 7));
  auto text = Paths::ReadDataText("ru/words.txt");
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, std::string("\xd0\xb4\xd0\xb0\n\0\xff", 7));
  auto bytes = Paths::ReadDataBytes("ru/words.txt");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, (Bytes{0xd0, 0xb4, 0xd0, 0xb0, '\n', 0, 0xff}));
  EXPECT_EQ(Paths::ReadDataText("ru/./../ru/words.txt"), text) << "a detour that stays inside is fine";
}

TEST_F(PathsTest, MissingFileOrFolderGivesEmptyAndALogLine) {
  folder_.Write("files/ru/words.txt", "x");
  LogCapture capture;
  EXPECT_FALSE(Paths::ReadDataText("ru/missing.txt"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "missing.txt"));
  capture.Clear();
  // Writing words.txt above also made the folder "ru", so this path exists but is not a file.
  EXPECT_FALSE(Paths::ReadDataBytes("ru"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Cannot read"));
}

TEST_F(PathsTest, PathsLeavingTheFolderAreRejected) {
  folder_.Write("secret.txt", "no");
  // "../secret.txt" and "ru/../../secret.txt" both lead to the file just written, so their refusal
  // cannot come from a missing file. The capture is new in each round, so every path must log its
  // own rejection.
  for (const char* escape : {"../secret.txt", "ru/../../secret.txt", "/etc/hostname", "..", "a/../.."}) {
    LogCapture capture;
    EXPECT_FALSE(Paths::ReadDataText(escape)) << escape;
    EXPECT_FALSE(Paths::Inside(Paths::FilesDir(), escape)) << escape;
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Rejected")) << escape;
  }
}

TEST_F(PathsTest, UserDirIsCreatedWhenMissing) {
  Paths::SetUserDir(folder_.Path() / "user" / "nested");
  EXPECT_TRUE(std::filesystem::is_directory(Paths::UserDir()));
}

TEST_F(PathsTest, DefaultUserDirFollowsXdgDataHomeElseHome) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  const char* savedHome = std::getenv("HOME");
  // The values are copied because a later setenv may invalidate what getenv returned. After this
  // the old pointers are only compared with null.
  std::string xdg = savedXdg ? savedXdg : "";
  std::string home = savedHome ? savedHome : "";

  ::setenv("XDG_DATA_HOME", (folder_.Path() / "xdg").c_str(), 1);
  Paths::SetUserDir({});
  EXPECT_EQ(Paths::UserDir(), folder_.Path() / "xdg" / "tamberlyn");
  EXPECT_TRUE(std::filesystem::is_directory(folder_.Path() / "xdg" / "tamberlyn"));

  ::unsetenv("XDG_DATA_HOME");
  ::setenv("HOME", folder_.Path().c_str(), 1);
  Paths::SetUserDir({});
  EXPECT_EQ(Paths::UserDir(), folder_.Path() / ".local" / "share" / "tamberlyn");

  // A variable that was unset is unset again, not set to an empty text. The checks above are
  // EXPECTs, which do not leave the test, so a failed one still reaches this.
  savedXdg ? ::setenv("XDG_DATA_HOME", xdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
  savedHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
}  // namespace engine
