// The lines file: budgeted reads, the three files after each change, failure routing, threads, and a
// process killed in the middle of its changes.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/TextFileStorage.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <thread>

#include "bianalytics/FileContents.h"
#include "bianalytics/RecordingLogger.h"
#include "bianalytics/ScratchFolder.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/BuilderPathStorageFile.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ByteExtensions.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/FactoryStorageFileText.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace Orvalle::DataStorage {
namespace {

using bianalytics::testing::FileContents;
using Lines = std::vector<std::string>;

// Tests work on the main file "lines" and look directly at the temp and backup files beside it.
// Most of them start from given contents through MakeWith, and use Make when the file should be
// missing.
class TextFileStorageTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::Files::ClearFailures(); }

  // Builds the storage object without creating any file; TryCreateFiles or MakeWith does that.
  std::shared_ptr<TextFileStorage> Make() {
    FactoryStorageFileText factory(std::make_shared<BuilderPathStorageFile>(), log_.Logger());
    return factory.Create(main_);
  }
  std::shared_ptr<TextFileStorage> MakeWith(std::string_view contents) {
    folder_.Write("lines", contents);
    return Make();
  }

  bianalytics::testing::ScratchFolder folder_;
  std::string main_ = (folder_.Path() / "lines").string();
  // These suffixes repeat the ones the path builder adds. Failures are injected by exact path, so
  // a suffix changed on one side only would make the injected failures miss.
  std::string temp_ = main_ + "____tmp";
  std::string backup_ = main_ + "____backup";
  bianalytics::testing::RecordingLogger log_;
};

TEST_F(TextFileStorageTest, SizesTextsInUtf16Bytes) {
  EXPECT_EQ(ByteExtensions::GetSizeInBytes(""), 0);
  EXPECT_EQ(ByteExtensions::GetSizeInBytes("abc"), 6);
  // Two UTF-8 bytes that form one UTF-16 unit count as 2, and a four-byte sequence needs a
  // surrogate pair and counts as 4. An invalid byte counts as one unit, so "a\xFF" gives 4.
  EXPECT_EQ(ByteExtensions::GetSizeInBytes("\xD0\x9F"), 2);
  EXPECT_EQ(ByteExtensions::GetSizeInBytes("\xF0\x9F\x98\x80"), 4);
  EXPECT_EQ(ByteExtensions::GetSizeInBytes("a\xFF"), 4);
}

TEST_F(TextFileStorageTest, ReadsUpToTheBudgetReturningTheLineThatCrossesIt) {
  struct Case {
    std::string contents;
    int from;
    int budget;
    Lines lines;
    bool allRead;
  };
  // Sizes are UTF-16 bytes without the newline, so "ab" is 4. Reading stops once the total is over
  // the budget: with 4, "ab" only reaches it and "cd" brings 8, so both come back. With 8, "ef"
  // crosses at 12 but is also the last line, so everything counts as read. Empty lines add 0 and
  // never stop a read, and a start past the end gives no lines and all read.
  const std::vector<Case> cases = {
      {"ab\ncd\nef\n", 0, 0, {"ab"}, false},
      {"\n\nab\ncd\n", 0, 0, {"", "", "ab"}, false},
      {"ab\ncd\nef\n", 0, 3, {"ab"}, false},
      {"ab\ncd\nef\n", 0, 4, {"ab", "cd"}, false},
      {"ab\ncd\nef\n", 0, 8, {"ab", "cd", "ef"}, true},
      {"ab\ncd\nef\n", 1, 100, {"cd", "ef"}, true},
      {"ab\ncd\n", 2, 100, {}, true},
      {"ab\ncd\n", 7, 0, {}, true},
      {"\xF0\x9F\x98\x80\nx\n", 0, 4, {"\xF0\x9F\x98\x80", "x"}, true},
      {"\xF0\x9F\x98\x80\nx\ny\n", 0, 3, {"\xF0\x9F\x98\x80"}, false},
      {"", 0, 100, {}, true},
  };
  for (const Case& c : cases) {
    auto storage = MakeWith(c.contents);
    // Starts as the opposite of the expected value, so the case passes only if the call sets it.
    bool allRead = !c.allRead;
    EXPECT_EQ(storage->StreamReadLines(c.from, c.budget, allRead), c.lines)
        << c.contents << " from " << c.from;
    EXPECT_EQ(allRead, c.allRead) << c.contents << " from " << c.from;
  }
}

TEST_F(TextFileStorageTest, ReadsOfAMissingFileFailUnloggedAndOtherFailuresAreLogged) {
  auto storage = Make();
  bool allRead = false;
  // A missing file is reported to the caller alone. That lets the bucket queue fall back to a
  // backup without leaving a log entry.
  EXPECT_THROW(storage->StreamReadLines(0, 10, allRead), engine::FileNotFoundError);
  EXPECT_THROW(storage->StreamReadAllLinesBackup(), engine::FileNotFoundError);
  EXPECT_TRUE(log_.Failures().empty());

  folder_.Write("lines", "a\n");
  // The file exists this time, so the error is a real read failure: it is logged and still thrown.
  engine::Files::FailNext(engine::FileOperation::Read, main_);
  EXPECT_THROW(storage->StreamReadAllLines(), engine::IoError);
  EXPECT_EQ(log_.Failures().size(), 1u);
}

TEST_F(TextFileStorageTest, EachChangeLeavesTheNewMainTheFormerBackupAndNoTemp) {
  auto storage = MakeWith("1\n2\nx\n4\nx\n");
  // New content is prepared in the temp file, which then replaces the main file while the former
  // main becomes the backup. That is why no temp file remains and the backup is always one change
  // behind.
  storage->StreamAddLineAndSave("6");
  EXPECT_EQ(FileContents(main_), "1\n2\nx\n4\nx\n6\n");
  EXPECT_EQ(FileContents(backup_), "1\n2\nx\n4\nx\n");
  EXPECT_FALSE(engine::Files::Exists(temp_));

  // Removes every line equal to the text, here both "x" lines, not just the first.
  storage->StreamDeleteLine("x");
  EXPECT_EQ(FileContents(main_), "1\n2\n4\n6\n");
  EXPECT_EQ(FileContents(backup_), "1\n2\nx\n4\nx\n6\n");
  EXPECT_FALSE(engine::Files::Exists(temp_));

  // Starts as true so that the false below must come from the call.
  bool empty = true;
  storage->StreamDeleteLines(2, empty);
  EXPECT_FALSE(empty);
  EXPECT_EQ(FileContents(main_), "4\n6\n");
  EXPECT_EQ(FileContents(backup_), "1\n2\n4\n6\n");
  EXPECT_FALSE(engine::Files::Exists(temp_));

  storage->StreamDeleteLines(0, empty);
  EXPECT_FALSE(empty);
  EXPECT_EQ(FileContents(main_), "4\n6\n");

  // Five is more than the two lines left; the file is emptied and reported as empty.
  storage->StreamDeleteLines(5, empty);
  EXPECT_TRUE(empty);
  EXPECT_EQ(FileContents(main_), "");
  EXPECT_EQ(FileContents(backup_), "4\n6\n");

  // The flag tells whether the file is empty afterwards, not whether this call removed something,
  // so deleting 0 lines from an empty file gives true.
  storage->StreamDeleteLines(0, empty);
  EXPECT_TRUE(empty);
  EXPECT_TRUE(log_.Failures().empty());
}

TEST_F(TextFileStorageTest, DeleteLineKeepsTheOtherLinesInOrderAndDropsEmptyOnes) {
  auto storage = MakeWith("a\nb\n\nc\nb\nd\n");
  // Both "b" lines go, and the blank line is lost in the rewrite as well.
  storage->StreamDeleteLine("b");
  EXPECT_EQ(storage->StreamReadAllLines(), (Lines{"a", "c", "d"}));
  storage->StreamDeleteLine("B");
  EXPECT_EQ(storage->StreamReadAllLines(), (Lines{"a", "c", "d"}));
}

TEST_F(TextFileStorageTest, DeleteAllEmptiesTheMainFileAndKeepsTheBackup) {
  auto storage = MakeWith("a\n");
  storage->StreamAddLineAndSave("b");
  storage->StreamDeleteAllLines();
  EXPECT_EQ(FileContents(main_), "");
  // The backup still comes from the add before. Deleting all lines does not put "a" and "b" into
  // it, unlike the other changes.
  EXPECT_EQ(FileContents(backup_), "a\n");
  EXPECT_FALSE(engine::Files::Exists(temp_));
}

TEST_F(TextFileStorageTest, AnAddToAMissingFileIsLoggedAndStoredAfterTryCreateFiles) {
  auto storage = Make();
  // Adding needs an existing main file. The failure is logged and returned as false, not thrown,
  // and no file is created on the way.
  EXPECT_FALSE(storage->StreamAddLineAndSave("a"));
  EXPECT_EQ(log_.Failures().size(), 1u);
  EXPECT_FALSE(engine::Files::Exists(main_));

  storage->TryCreateFiles();
  // Creating the files also leaves an empty temp file, which the next add uses up when it replaces
  // the main file.
  EXPECT_TRUE(engine::Files::Exists(temp_));
  EXPECT_TRUE(storage->StreamAddLineAndSave("a"));
  EXPECT_EQ(storage->StreamReadAllLines(), Lines{"a"});
  EXPECT_FALSE(engine::Files::Exists(temp_));

  // With the main file present nothing is created, so the temp file does not come back.
  storage->TryCreateFiles();
  EXPECT_FALSE(engine::Files::Exists(temp_));
}

TEST_F(TextFileStorageTest, AFailedChangeIsLoggedLeavesTheMainFileAndReportsNothingEmpty) {
  auto storage = MakeWith("a\n");
  engine::Files::FailNext(engine::FileOperation::Replace, main_);
  bool empty = true;
  storage->StreamDeleteLines(1, empty);
  // A failed delete must not report an empty file, or a caller that drops empty files would lose
  // the lines still in it.
  EXPECT_FALSE(empty);
  EXPECT_EQ(FileContents(main_), "a\n");

  engine::Files::FailNext(engine::FileOperation::Replace, main_);
  storage->StreamDeleteAllLines();
  // Each change is stopped at a step it depends on: replacing for the two deletes above, appending
  // to the temp file for an add, and writing the temp file for deleting by text. Each leaves "a"
  // in place and logs once, four in all.
  engine::Files::FailNext(engine::FileOperation::Append, temp_);
  EXPECT_FALSE(storage->StreamAddLineAndSave("b"));
  engine::Files::FailNext(engine::FileOperation::Write, temp_);
  storage->StreamDeleteLine("a");
  EXPECT_EQ(FileContents(main_), "a\n");
  EXPECT_EQ(log_.Failures().size(), 4u);
}

TEST_F(TextFileStorageTest, CreateAndDeleteFailuresGoToTheEngineLog) {
  auto storage = Make();
  engine::LogCapture capture;
  engine::Files::FailNext(engine::FileOperation::Create, main_);
  storage->TryCreateFiles();
  EXPECT_FALSE(engine::Files::Exists(main_));

  storage->TryCreateFiles();
  // Puts a backup in place so that the deletion has all three files to deal with.
  folder_.Write("lines____backup", "");
  // The failure on the temp file does not end the deletion: the main file and the backup are still
  // removed. The two engine log lines are this one and the failed create above.
  engine::Files::FailNext(engine::FileOperation::Delete, temp_);
  storage->TryDeleteFiles();
  EXPECT_FALSE(engine::Files::Exists(main_));
  EXPECT_TRUE(engine::Files::Exists(temp_));
  EXPECT_FALSE(engine::Files::Exists(backup_));
  EXPECT_EQ(capture.Lines().size(), 2u);
  EXPECT_TRUE(log_.Failures().empty());
}

TEST_F(TextFileStorageTest, ARecordWithALineBreakReadsBackAsTwoLines) {
  auto storage = MakeWith("");
  // Line breaks are stored as they are, and both \n and \r split a record on reading. Line counts
  // passed to deletes then no longer match the number of records saved.
  storage->StreamAddLineAndSave("a\nb");
  storage->StreamAddLineAndSave("c\rd");
  EXPECT_EQ(storage->StreamReadAllLines(), (Lines{"a", "b", "c", "d"}));
}

TEST_F(TextFileStorageTest, EightThreadsAppendingLoseNoLine) {
  auto storage = MakeWith("");
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        // An add builds on the current main file and replaces it, so two overlapping adds without
        // a lock would lose one line. The texts are all different, which makes 1600 distinct lines
        // the exact result.
        storage->StreamAddLineAndSave(std::to_string(t) + ":" + std::to_string(i));
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  Lines lines = storage->StreamReadAllLines();
  EXPECT_EQ(lines.size(), 1600u);
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(std::unique(lines.begin(), lines.end()), lines.end());
}

// The main file's content after the first `changes` changes of the killed child's run.
std::string ContentAfter(int changes) {
  std::deque<std::string> lines;
  for (int i = 0; i < changes; ++i) {
    // Two adds and then one removal from the front, the same pattern as the child's loop; the two
    // must be changed together. After 5 changes the lines are line-1, line-3 and line-4. Each
    // round of three adds one line overall, so pop_front always finds one.
    if (i % 3 == 2) {
      lines.pop_front();
    } else {
      lines.push_back("line-" + std::to_string(i));
    }
  }
  std::string text;
  for (const std::string& line : lines) {
    text += line + "\n";
  }
  return text;
}

TEST_F(TextFileStorageTest, AProcessKilledDuringChangesLeavesTheContentFromJustBeforeOrAfterTheCut) {
  // Memory shared across fork, so the parent sees the child's progress. An ordinary variable would
  // be copied, and the parent would wait forever.
  auto* done = static_cast<std::atomic<int>*>(
      mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(done, MAP_FAILED);
  for (int cut : {5, 40, 120}) {
    engine::Files::Delete(main_);
    engine::Files::Delete(backup_);
    engine::Files::Delete(temp_);
    done->store(0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto storage = Make();
      storage->TryCreateFiles();
      // Far more changes than the largest cut of 120, so that the child is still busy when it is
      // killed.
      for (int i = 0; i < 1000; ++i) {
        if (i % 3 == 2) {
          bool empty = false;
          storage->StreamDeleteLines(1, empty);
        } else {
          storage->StreamAddLineAndSave("line-" + std::to_string(i));
        }
        // Counted only after the change is done. A kill between the two leaves the file one change
        // ahead of the counter, which is why the check below accepts completed + 1 as well.
        done->store(i + 1);
      }
      // Ends the child without running destructors or the rest of the tests, so it does not clean
      // up the folder that the parent still uses.
      _exit(0);
    }
    while (done->load() < cut) {
      std::this_thread::yield();
    }
    // Waits 35, 280 or 340 microseconds for the three cuts, so the kills land at different points
    // within a change.
    usleep(static_cast<useconds_t>(cut * 7 % 500));
    kill(child, SIGKILL);
    int status = 0;
    // The child must be gone before the counter and the files are read, or they could still
    // change.
    waitpid(child, &status, 0);
    const int completed = done->load();
    ASSERT_TRUE(engine::Files::Exists(main_)) << "cut after " << completed;
    const std::string content = FileContents(main_);
    EXPECT_TRUE(content == ContentAfter(completed) || content == ContentAfter(completed + 1))
        << "cut after " << completed << ": " << content;
    EXPECT_FALSE(content.empty());
  }
  munmap(done, sizeof(std::atomic<int>));
}

}  // namespace
}  // namespace Orvalle::DataStorage
