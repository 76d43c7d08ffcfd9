// Data-file paths and reads: plain and scrambled texts, the language folder, and files that cannot be read.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "FileParser/FileLoader.h"
#include "WordFilesFixture.h"
#include "engine/Log.h"
#include "services/ServiceCallLog.h"

namespace {

using testing_words::WordFilesTest;

TEST(FileLoaderPathTest, LevelFilePathPutsTheLanguageFolderFirstWhenThereIsOne) {
  EXPECT_EQ(FileLoader::GetLevelFilePath("ru", "frequencies", ".txt"), "ru/frequencies.txt");
  EXPECT_EQ(FileLoader::GetLevelFilePath("pt-BR", "game_words", ".txt"), "pt-BR/game_words.txt");
  EXPECT_EQ(FileLoader::GetLevelFilePath("", "sounds", ".json"), "sounds.json");
}

TEST(FileLoaderPathTest, RelativePathIsWhatFollowsTheLastAssetsFolder) {
  EXPECT_EQ(FileLoader::GetRelativePath("jar:file:///data/app.apk!/assets/ru/frequencies.txt"),
            "ru/frequencies.txt");
  EXPECT_EQ(FileLoader::GetRelativePath("/a/assets/b/assets/c.txt"), "c.txt");
  EXPECT_EQ(FileLoader::GetRelativePath("ru/frequencies.txt"), "ru/frequencies.txt");
}

class FileLoaderTest : public WordFilesTest {};

TEST_F(FileLoaderTest, ReadsTheCurrentLanguagesFileAndUnscramblesItWhenAsked) {
  ASSERT_TRUE(engine::Localization::SetCurrentLanguageCode("ru"));
  WriteScrambled("ru", "words.txt", "кот\nдом");
  folder.Write("files/ru/plain.txt", "as is");
  folder.Write("files/sounds.json", "[]");

  std::optional<std::string> scrambled, plain, asScrambled, root;
  ASSERT_TRUE(RunToEnd(FileLoader::LoadFileAsync(
      "words", ".txt", [&](std::string t) { scrambled = t; }, true)));
  ASSERT_TRUE(RunToEnd(FileLoader::LoadFileAsync(
      "plain", ".txt", [&](std::string t) { plain = t; }, false)));
  ASSERT_TRUE(RunToEnd(FileLoader::LoadFileAsync(
      "words", ".txt", [&](std::string t) { asScrambled = t; }, false)));
  ASSERT_TRUE(RunToEnd(FileLoader::LoadFileAsync(
      FileLoader::GetAbsolutePathFromRelative("sounds.json"), [&](std::string t) { root = t; }, false)));
  EXPECT_EQ(scrambled, "кот\nдом");
  EXPECT_EQ(plain, "as is");
  ASSERT_TRUE(asScrambled);
  EXPECT_NE(*asScrambled, "кот\nдом") << "without unscrambling the stored bytes come back as they are";
  EXPECT_EQ(root, "[]");
}

TEST_F(FileLoaderTest, TheTextArrivesInTheFirstStepAndTheRoutineEndsAfterOneFrame) {
  folder.Write("files/en/a.txt", "x");
  ASSERT_TRUE(engine::Localization::SetCurrentLanguageCode("en"));
  std::optional<std::string> text;
  engine::Coroutine running = runner.StartCoroutine(FileLoader::LoadFileAsync(
      "a", ".txt", [&](std::string t) { text = t; }, false));
  EXPECT_EQ(text, "x");
  EXPECT_TRUE(running.IsRunning());
  run.Step();
  EXPECT_FALSE(running.IsRunning());
}

TEST_F(FileLoaderTest, AFileThatCannotBeReadIsLoggedAndReportedAndDeliversNothing) {
  folder.Write("files/en/folder/inside.txt", "x");
  const std::string missing = FileLoader::GetAbsolutePathFromRelative("en/missing.txt");
  const std::string directory = FileLoader::GetAbsolutePathFromRelative("en/folder");
  for (const std::string& address : {missing, directory}) {
    engine::LogCapture capture;
    bool called = false;
    ASSERT_TRUE(RunToEnd(FileLoader::LoadFileAsync(
        address, [&](std::string) { called = true; }, true)));
    EXPECT_FALSE(called) << address;
    ASSERT_EQ(capture.Lines().size(), 1u) << address;
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Error while reading file: " + address + ":\n"));
  }
  const auto reports = services::ServiceCallLog::Instance().CallsOf("crashlytics", "RecordException");
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(std::get<std::string>(*reports[0].Argument("message")),
            "Error while reading file: " + missing + ": No such file or directory");
  EXPECT_EQ(std::get<std::string>(*reports[1].Argument("message")),
            "Error while reading file: " + directory + ": Is a directory");
  EXPECT_NE(std::get<std::string>(*reports[0].Argument("type")).find("InvalidDataException"),
            std::string::npos);
}

}  // namespace
