// Data-file paths and reads: plain and scrambled texts, the language folder, and files that cannot be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FileParser/FileLoader.h"
#include "WordFilesFixture.h"
#include "engine/Log.h"
#include "services/ServiceCallLog.h"

namespace {

using testing_words::WordFilesTest;

// Exercises the loader from building a path to delivering text. Path tests call the static helpers
// directly; the others write files into the fixture's own data folder, choose a language where the
// path depends on it, and either run a load routine frame by frame or read pieces synchronously
// through a callback. The piece tests join what the callback receives and compare it with the text
// before scrambling, so lost, repeated or wrongly unscrambled bytes all show. Failures are
// observed through the captured log and the recorded service calls.
TEST(FileLoaderPathTest, LevelFilePathPutsTheLanguageFolderFirstWhenThereIsOne) {
  EXPECT_EQ(FileLoader::GetLevelFilePath("ru", "frequencies", ".txt"), "ru/frequencies.txt");
  EXPECT_EQ(FileLoader::GetLevelFilePath("pt-BR", "game_words", ".txt"), "pt-BR/game_words.txt");
  EXPECT_EQ(FileLoader::GetLevelFilePath("", "sounds", ".json"), "sounds.json");
}

TEST(FileLoaderPathTest, RelativePathIsWhatFollowsTheLastAssetsFolder) {
  EXPECT_EQ(FileLoader::GetRelativePath("jar:file:///data/app.apk!/assets/ru/frequencies.txt"),
            "ru/frequencies.txt");
  // Two assets folders tell the last match from the first: cutting at the first would give
  // b/assets/c.txt.
  EXPECT_EQ(FileLoader::GetRelativePath("/a/assets/b/assets/c.txt"), "c.txt");
  EXPECT_EQ(FileLoader::GetRelativePath("ru/frequencies.txt"), "ru/frequencies.txt");
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class FileLoaderTest : public WordFilesTest {};

TEST_F(FileLoaderTest, ReadsTheCurrentLanguagesFileAndUnscramblesItWhenAsked) {
  // The language must be set before loading by name, since it supplies the folder: "words" with
  // ".txt" is read from files/ru/words.txt. The load of sounds.json below passes a full address
  // instead and so reaches a file outside the language folder.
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
  // Nothing has stepped a frame yet, so the callback must have run inside StartCoroutine. A caller
  // can therefore use the text at once, but must not take its arrival as the end of the routine,
  // which needs one more frame.
  EXPECT_EQ(text, "x");
  EXPECT_TRUE(running.IsRunning());
  run.Step();
  EXPECT_FALSE(running.IsRunning());
}

TEST_F(FileLoaderTest, AFileThatCannotBeReadIsLoggedAndReportedAndDeliversNothing) {
  // Writing a file inside it makes en/folder exist as a directory, which gives a second kind of
  // failure beside the missing path.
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
    // The log puts a line feed after the address and colon, while the reported message below goes
    // on with a space and the system's error text.
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Error while reading file: " + address + ":\n"));
  }
  // Reports gather over both rounds of the loop, so they are read after it and stand in the order
  // of the addresses: the missing file first, then the directory.
  const auto reports = services::ServiceCallLog::Instance().CallsOf("crashlytics", "RecordException");
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(std::get<std::string>(*reports[0].Argument("message")),
            "Error while reading file: " + missing + ": No such file or directory");
  EXPECT_EQ(std::get<std::string>(*reports[1].Argument("message")),
            "Error while reading file: " + directory + ": Is a directory");
  EXPECT_NE(std::get<std::string>(*reports[0].Argument("type")).find("InvalidDataException"),
            std::string::npos);
}

// Every read may cut a multi-byte letter, a CR LF pair or a line longer than a piece; the scramble's key
// depends on the byte's place in the file, so each piece must be unscrambled from its own offset.
TEST_F(FileLoaderTest, APieceWiseReadEndsEachPieceAfterALineFeedAndGivesBackTheWholeText) {
  // The text mixes two- and four-byte letters, CR LF, a lone CR, an empty line and a line of 700
  // letters, which is longer than most of the piece sizes below. It ends without a line feed.
  std::string text = "кот\t1\r\nёж\n\n\xF0\x9F\x90\x88\tкошка\r" + std::string(700, 'a') + "\nдом";
  for (int i = 0; text.size() < 3000; ++i) {
    text += "\nслово" + std::to_string(i);
  }
  WriteScrambled("ru", "pieces.txt", text);
  const std::string url = FileLoader::GetAbsolutePathFromRelative("ru/pieces.txt");
  // A size of 1 is smaller than any line, so a piece has to grow until its line feed. Sizes 255
  // and 256 lie at the edge of the scramble's cycle of byte values, where a wrong offset could
  // otherwise pass unnoticed, and the last size holds the whole file in one piece.
  for (std::size_t pieceBytes :
       {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, std::size_t{255}, std::size_t{256},
        std::size_t{1000}, std::size_t{1} << 20}) {
    std::vector<std::string> pieces;
    ASSERT_TRUE(FileLoader::ReadUnscrambledPieces(url, pieceBytes, [&](std::string_view piece) {
      pieces.emplace_back(piece);
      return true;
    }));
    std::string joined;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      EXPECT_FALSE(pieces[k].empty()) << pieceBytes;
      // Only the final piece may lack a line feed. A lone CR does not count as an end, so the
      // piece with "кошка" runs on to the line feed after the 700 letters.
      EXPECT_TRUE(k + 1 == pieces.size() || pieces[k].back() == '\n') << pieceBytes << " piece " << k;
      joined += pieces[k];
    }
    EXPECT_EQ(joined, text) << pieceBytes;
  }
}

// Ranges cut anywhere, even inside a line, a CR LF pair or a character, pass every line once: the line that
// holds a range's first byte belongs to the range before, and a range reads on to the end of its last line.
TEST_F(FileLoaderTest, RangesCutAtTheSameOffsetsPassEveryLineOnce) {
  const std::string text = "кот\t1\r\nёж\n\n\xF0\x9F\x90\x88\r" + std::string(300, 'a') + "\nдом\nсад";
  WriteScrambled("ru", "ranges.txt", text);
  const std::string url = FileLoader::GetAbsolutePathFromRelative("ru/ranges.txt");
  // Reads one range and returns its pieces joined. An empty result is allowed, because a range
  // that lies within one line may have no line of its own.
  const auto read = [&](std::size_t from, std::size_t to, std::size_t pieceBytes) {
    std::string joined;
    EXPECT_TRUE(FileLoader::ReadUnscrambledPieces(url, from, to, pieceBytes, [&](std::string_view piece) {
      EXPECT_TRUE(!piece.empty() && (piece.back() == '\n' || std::string_view(text).ends_with(piece)))
          << from << ".." << to;
      joined += piece;
      return true;
    }));
    return joined;
  };
  for (std::size_t pieceBytes : {std::size_t{1}, std::size_t{5}, std::size_t{64}, std::size_t{1} << 20}) {
    // Both cuts also go past the end of the file, to size + 1 and size + 2. Example: the first
    // line takes ten bytes, so a cut at 3 falls inside "о"; the range 0..3 still passes the whole
    // line, and the next range begins with "ёж". At cut 0 the first range is empty and the second
    // must start with the first line.
    for (std::size_t cut = 0; cut <= text.size() + 1; ++cut) {
      const std::size_t second = std::min(cut + 37, text.size() + 2);
      EXPECT_EQ(read(0, cut, pieceBytes) + read(cut, second, pieceBytes) + read(second, SIZE_MAX, pieceBytes),
                text)
          << "cut at " << cut << " and " << second << ", pieces of " << pieceBytes;
    }
  }
  // A range that ends before it starts is not a failure: the helper still expects true, and no
  // piece arrives.
  EXPECT_EQ(read(4, 3, 16), "");
  // The scramble stores one byte for each byte, so the size on disk equals the size of the text.
  EXPECT_EQ(FileLoader::FileSize(url), text.size());
  engine::LogCapture capture;
  EXPECT_EQ(FileLoader::FileSize(FileLoader::GetAbsolutePathFromRelative("ru/missing.txt")), std::nullopt);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Error while reading file: "));
}

TEST_F(FileLoaderTest, APieceWiseReadStopsWhenAskedAndReportsAFileThatCannotBeRead) {
  WriteScrambled("ru", "pieces.txt", "a\nb\nc\n");
  int calls = 0;
  // The callback returns true once and then false, which ends the read after two of the three
  // lines. The result is still true: it tells whether the file could be read, not whether it was
  // read to its end.
  EXPECT_TRUE(FileLoader::ReadUnscrambledPieces(FileLoader::GetAbsolutePathFromRelative("ru/pieces.txt"), 1,
                                                [&](std::string_view) { return ++calls < 2; }));
  EXPECT_EQ(calls, 2);
  engine::LogCapture capture;
  const std::string missing = FileLoader::GetAbsolutePathFromRelative("ru/missing.txt");
  // The callback would raise the count, so the unchanged 2 below shows that no piece was
  // delivered.
  EXPECT_FALSE(FileLoader::ReadUnscrambledPieces(missing, 16, [&](std::string_view) { return ++calls > 0; }));
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Error while reading file: " + missing + ":\n"));
}

}  // namespace
