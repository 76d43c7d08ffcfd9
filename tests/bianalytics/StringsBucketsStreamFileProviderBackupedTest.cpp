// The bucketed line queue and the backup container: loading, rolling over, reading with fallbacks,
// emptying and throwing away buckets, and the rotating backup slots.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/StringsBucketsStreamFileProviderBackuped.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "bianalytics/CountingStorage.h"
#include "bianalytics/FileContents.h"
#include "bianalytics/RecordingLogger.h"
#include "bianalytics/ScratchFolder.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/BuilderPathBackup.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/BuilderPathStorageFile.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/FactoryContainerBackups.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/FactoryStorageFileText.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Scenario.h"

namespace Orvalle::DataStorage {
namespace {

using bianalytics::testing::FileContents;
using Lines = std::vector<std::string>;

// What one StreamRead gave.
struct Read {
  Lines lines;
  // The starting value is one StreamRead does not report in these tests (a read that reaches no
  // bucket gives -1), so a call that leaves the id unset shows up in the comparison.
  int bucketId = -7;
  bool bucketEnd = false;
  bool allData = false;
  // Compares all four members, so one EXPECT_EQ covers the lines and the three out parameters
  // together.
  bool operator==(const Read&) const = default;
};

// googletest finds this by its name and argument type. It prints the number of lines and not their
// text, so two reads that differ only in text look alike in a failure message.
void PrintTo(const Read& read, std::ostream* out) {
  *out << "{" << read.lines.size() << " lines, bucket " << read.bucketId << ", end " << read.bucketEnd
       << ", all " << read.allData << "}";
}

// Each test gets its own scratch folder with three subfolders. The queue is built by the first
// Queue(), Save() or ReadFrom() call, so a test can put bucket files or a log capture in place
// before Initialize runs.
class BucketQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Initialize throws when the main folder is missing, as the last queue test shows, so the
    // folders must be there before Queue() is called.
    for (const char* name : {"main", "temp", "backup"}) {
      engine::Files::CreateDirectory(folder_.Path() / name);
    }
  }
  // Injected failures are held by engine::Files and not by the fixture, so one that a test never
  // used up would otherwise hit the next test.
  void TearDown() override { engine::Files::ClearFailures(); }

  std::filesystem::path Main(int id) const { return folder_.Path() / "main" / std::to_string(id); }
  std::filesystem::path Backup(int id) const { return folder_.Path() / "backup" / std::to_string(id); }
  std::filesystem::path Temp(int id) const { return folder_.Path() / "temp" / std::to_string(id); }

  StringsBucketsStreamFileProviderBackuped& Queue() {
    if (!queue_) {
      queue_ = std::make_unique<StringsBucketsStreamFileProviderBackuped>(
          (folder_.Path() / "main").string(), (folder_.Path() / "temp").string(),
          (folder_.Path() / "backup").string(), log_.Logger());
      queue_->Initialize();
    }
    return *queue_;
  }
  // Gives the id of the bucket that took the line, or -1 when the line was not stored. The limit
  // decides when the next bucket is started, and the default is large enough to keep short lines
  // in one bucket.
  int Save(std::string_view line, int maxBucketSize = 1000) {
    int bucketId = -7;
    Queue().StreamSave(line, maxBucketSize, bucketId);
    return bucketId;
  }
  // The line index counts inside the bucket being read, not over the whole queue. The queue itself
  // keeps track of which bucket that is, so successive calls can land in different buckets.
  Read ReadFrom(int line, int budget = 1000) {
    Read read;
    read.lines = Queue().StreamRead(line, budget, read.bucketId, read.bucketEnd, read.allData);
    return read;
  }

  bianalytics::testing::ScratchFolder folder_;
  bianalytics::testing::RecordingLogger log_;
  // Declared last so that it is destroyed first, while the folder and the logger it was given
  // still exist.
  std::unique_ptr<StringsBucketsStreamFileProviderBackuped> queue_;
};

TEST_F(BucketQueueTest, AnEmptyFolderStartsWithAnEmptyBucketZero) {
  // Building the queue is enough to create the files of bucket 0, before any line is saved.
  Queue();
  EXPECT_EQ(FileContents(Main(0)), "");
  EXPECT_TRUE(engine::Files::Exists(Temp(0)));
  EXPECT_EQ(Queue().BucketIdForReading(), 0);
  EXPECT_EQ(Save("a"), 0);
}

TEST_F(BucketQueueTest, LoadsTheNumberedBucketsAndDeletesEveryOtherName) {
  // " 7", "+3" and "007" could pass a lenient number parse as 7, 3 and 7. Only names spelled
  // exactly as their number are kept, so two files can't claim the same id.
  for (const char* name : {"3", "7", "notes", " 7", "+3", "007", "-"}) {
    folder_.Write(std::filesystem::path("main") / name, "x\n");
  }
  engine::LogCapture capture;
  Queue();
  std::vector<std::string> names = engine::Files::ListFiles(folder_.Path() / "main");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"3", "7"}));
  // Seven files less the two kept ones gives five deletions, each with one line in the engine log.
  EXPECT_EQ(capture.Lines().size(), 5u);
  // Reading begins at the lowest id found, while saving goes on in the highest, here 7.
  EXPECT_EQ(Queue().BucketIdForReading(), 3);
  int oldest = -1;
  Queue().DeleteOldestBucket(oldest);
  EXPECT_EQ(oldest, 3);
  EXPECT_EQ(Save("y"), 7);
}

TEST_F(BucketQueueTest, RollsOverOnceABucketIsLargerThanTheLimit) {
  // With its newline the line takes 60 bytes. The file size is compared before the append: 60 is
  // not over 100, so the second line still goes to bucket 0, and 120 is, so the third opens bucket
  // 1. A bucket can therefore end up larger than the limit.
  const std::string line(59, 'x');
  EXPECT_EQ(Save(line, 100), 0);
  EXPECT_EQ(Save(line, 100), 0);
  EXPECT_EQ(Save(line, 100), 1);
  // When the file of the bucket being written is gone, the next save moves on to a new id instead
  // of bringing bucket 1 back.
  engine::Files::Delete(Main(1));
  EXPECT_EQ(Save("z", 100), 2);
}

TEST_F(BucketQueueTest, ReadsBucketsInOrderAndThenNothingUntilASaveBringsTheReaderBack) {
  const std::string line(59, 'x');
  Save(line, 100);
  Save(line, 100);
  Save("c", 100);
  // A budget of 0 still yields one line, because the line that crosses the budget is returned.
  // Without that a reader with a small budget would never advance.
  EXPECT_EQ(ReadFrom(0, 0), (Read{{line}, 0, false, false}));
  // Reaching the end of bucket 0 moves the reader to bucket 1, so the next read starts again from
  // index 0. The all-data flag stays false because bucket 1 still holds a line.
  EXPECT_EQ(ReadFrom(1), (Read{{line}, 0, true, false}));
  EXPECT_EQ(ReadFrom(0), (Read{{"c"}, 1, true, true}));
  EXPECT_EQ(ReadFrom(0), (Read{{}, 1, true, true}));
  // The reader now stands one past the last bucket, at an id that has no files yet.
  EXPECT_EQ(Queue().BucketIdForReading(), 2);

  // Bucket 1 holds only "c", so "d" joins it and the reader returns from 2 to 1. The caller has to
  // pass index 1 next, or it would get "c" a second time.
  EXPECT_EQ(Save("d", 100), 1);
  EXPECT_EQ(Queue().BucketIdForReading(), 1);
  EXPECT_EQ(ReadFrom(1), (Read{{"d"}, 1, true, true}));
  EXPECT_TRUE(log_.Failures().empty());
}

TEST_F(BucketQueueTest, ABucketWhoseMainFileIsGoneIsReadFromItsBackupWithoutALogLine) {
  Save("a");
  Save("b");
  engine::Files::Delete(Main(0));
  // The backup holds the content from before the latest change, so "b", the last line saved, is
  // not in it.
  EXPECT_EQ(ReadFrom(0), (Read{{"a"}, 0, true, true}));
  EXPECT_TRUE(log_.Failures().empty());
}

TEST_F(BucketQueueTest, ABucketWithBothFilesMissingIsSkippedOrRecreatedWhenItIsTheWritingOne) {
  const std::string line(59, 'x');
  // A limit of 10 is exceeded by a single 60-byte line, so each save after the first opens a new
  // bucket.
  Save(line, 10);
  Save(line, 10);
  for (int id : {0, 1}) {
    engine::Files::Delete(Main(id));
    engine::Files::Delete(Backup(id));
  }
  // An id of -1 with both flags false means that this call gave nothing but more may follow, so
  // the caller should read again.
  EXPECT_EQ(ReadFrom(0), (Read{{}, -1, false, false}));
  EXPECT_EQ(log_.Failures().size(), 2u);
  // Bucket 0 is skipped for good, but bucket 1 is the one being written. The next read recreates
  // it empty and the reader stays on it, so later saves still have a file to go to.
  EXPECT_EQ(Queue().BucketIdForReading(), 1);
  EXPECT_EQ(ReadFrom(0), (Read{{}, -1, false, false}));
  EXPECT_EQ(log_.Failures().size(), 4u);
  EXPECT_EQ(FileContents(Main(1)), "");
  EXPECT_EQ(Queue().BucketIdForReading(), 1);
}

TEST_F(BucketQueueTest, ABucketThatFailsOtherwiseKeepsItsFilesAndIsSkippedForThisRun) {
  const std::string line(59, 'x');
  Save(line, 10);
  Save("b", 10);
  // Both copies exist but can't be read this once. That is treated differently from missing files:
  // nothing is deleted or recreated, and the reader only steps on to bucket 1.
  engine::Files::FailNext(engine::FileOperation::Read, Main(0));
  engine::Files::FailNext(engine::FileOperation::Read, Backup(0));
  EXPECT_EQ(ReadFrom(0), (Read{{}, -1, false, false}));
  // Each lines file logs its own failure, and the queue the two it gathered.
  EXPECT_EQ(log_.Failures().size(), 4u);
  EXPECT_EQ(FileContents(Main(0)), line + "\n");
  EXPECT_EQ(ReadFrom(0), (Read{{"b"}, 1, true, true}));
}

TEST_F(BucketQueueTest, ALineThatIsNotStoredReportsNoBucket) {
  Save("a");
  // A new line is first written to the temp file, and the main file is replaced afterwards. A
  // failure at the append therefore leaves "a" untouched.
  engine::Files::FailNext(engine::FileOperation::Append, Temp(0));
  EXPECT_EQ(Save("b"), -1);
  EXPECT_EQ(log_.Failures().size(), 1u);
  EXPECT_EQ(FileContents(Main(0)), "a\n");
}

TEST_F(BucketQueueTest, EmptyingTheLastBucketReturnsTheQueueToBucketZero) {
  const std::string line(59, 'x');
  Save(line, 10);
  Save(line, 10);
  Save(line, 10);
  // The limit of 10 gave three buckets with one line each. Deleting works on the oldest bucket,
  // and one that becomes empty loses its files.
  Queue().StreamDelete(1);
  EXPECT_FALSE(engine::Files::Exists(Main(0)));
  // Asking for more lines than the bucket holds is allowed and simply empties it.
  Queue().StreamDelete(5);
  EXPECT_FALSE(engine::Files::Exists(Main(1)));
  Queue().StreamDelete(1);
  EXPECT_FALSE(engine::Files::Exists(Main(2)));
  EXPECT_FALSE(engine::Files::Exists(Backup(2)));
  // With the last bucket gone the queue starts over at id 0 with an empty file, so there is always
  // a bucket to write to.
  EXPECT_EQ(FileContents(Main(0)), "");
  EXPECT_EQ(Save("again", 10), 0);
  EXPECT_EQ(ReadFrom(0), (Read{{"again"}, 0, true, true}));

  Queue().StreamDelete(1);
  EXPECT_EQ(FileContents(Main(0)), "");
  int oldest = -1;
  // Even an empty, only bucket can be thrown away: its id is reported and bucket 0 exists again
  // afterwards.
  Queue().DeleteOldestBucket(oldest);
  EXPECT_EQ(oldest, 0);
  EXPECT_TRUE(engine::Files::Exists(Main(0)));
}

TEST_F(BucketQueueTest, DeleteOldestBucketThrowsItAwayWhateverItHolds) {
  for (int id : {2, 3, 4}) {
    folder_.Write(std::filesystem::path("main") / std::to_string(id), "line\n");
  }
  int oldest = -1;
  Queue().DeleteOldestBucket(oldest);
  EXPECT_EQ(oldest, 2);
  EXPECT_FALSE(engine::Files::Exists(Main(2)));
  Queue().DeleteOldestBucket(oldest);
  EXPECT_EQ(oldest, 3);
  // Reading began at bucket 2, and deleting buckets does not move the reader. It spends one empty
  // read on each of 2 and 3 before it reaches 4.
  EXPECT_EQ(ReadFrom(0), (Read{{}, -1, false, false}));
  EXPECT_EQ(ReadFrom(0), (Read{{}, -1, false, false}));
  EXPECT_EQ(ReadFrom(0), (Read{{"line"}, 4, true, true}));
}

TEST_F(BucketQueueTest, InitializeNeedsTheBucketsFolder) {
  // The constructor accepts a missing folder; the error comes only from Initialize.
  StringsBucketsStreamFileProviderBackuped queue((folder_.Path() / "none").string(), "t", "b", log_.Logger());
  EXPECT_THROW(queue.Initialize(), engine::DirectoryNotFoundError);
}

class BackupContainerTest : public ::testing::Test {
 protected:
  // Every call builds a new container over the same main path and the same storage, so a second
  // call acts like reopening the container in a later run.
  std::shared_ptr<ContainerFilesBackup> Make(int countBackups) {
    ConfigStorageFileBackup config;
    config.countBackups = countBackups;
    FactoryContainerBackups factory(
        config, std::make_shared<BuilderPathBackup>(),
        std::make_shared<FactoryStorageFileText>(std::make_shared<BuilderPathStorageFile>(), log_.Logger()),
        storage_);
    return factory.Create(main_, "events");
  }
  std::filesystem::path Slot(int slot) const { return main_ + ".bak" + std::to_string(slot); }
  // The slots are created up front because adding a line to a missing lines file fails.
  void CreateSlots(int count) {
    for (int slot = 0; slot < count; ++slot) {
      engine::Files::Create(Slot(slot));
    }
  }

  // Drives the frames: the slot number reaches storage_ only when a frame is stepped.
  engine::Scenario scenario_;
  bianalytics::testing::ScratchFolder folder_;
  bianalytics::testing::RecordingLogger log_;
  // Must stay below folder_, since members are initialized in declaration order and this one uses
  // its path.
  std::string main_ = (folder_.Path() / "queue").string();
  std::shared_ptr<bianalytics::testing::CountingStorage> storage_ =
      std::make_shared<bianalytics::testing::CountingStorage>();
};

TEST_F(BackupContainerTest, SavesRotateUpToTheLastSlotAndStartOverAfterDelete) {
  CreateSlots(3);
  auto container = Make(3);
  // "a", "b" and "c" take slots 0, 1 and 2. The last slot then keeps collecting, so "d" and "e"
  // are added to it instead of wrapping round to slot 0.
  for (const char* line : {"a", "b", "c", "d", "e"}) {
    container->Save(line);
  }
  EXPECT_EQ(FileContents(Slot(0)), "a\n");
  EXPECT_EQ(FileContents(Slot(1)), "b\n");
  EXPECT_EQ(FileContents(Slot(2)), "c\nd\ne\n");
  // Removes "c" from the current slot and also forgets which slot is current. The sequence is
  // therefore empty, and the next save starts at slot 0, replacing "a".
  container->Delete(1);
  EXPECT_EQ(FileContents(Slot(2)), "d\ne\n");
  EXPECT_TRUE(container->GetBackupsSequence().empty());
  container->Save("f");
  EXPECT_EQ(FileContents(Slot(0)), "f\n");
  // The order runs from the slot written last backwards, wrapping round: slot 0 with "f", then
  // slot 2 with "d" and "e", then one that is empty, as "b" is gone too.
  auto sequence = container->GetBackupsSequence();
  ASSERT_EQ(sequence.size(), 3u);
  EXPECT_EQ(sequence[0]->StreamReadAllLines(), Lines{"f"});
  EXPECT_EQ(sequence[1]->StreamReadAllLines(), (Lines{"d", "e"}));
  EXPECT_EQ(sequence[2]->StreamReadAllLines(), Lines{});
}

TEST_F(BackupContainerTest, StoresTheLastSlotAFrameLater) {
  CreateSlots(2);
  auto container = Make(2);
  container->Save("a");
  container->Save("b");
  EXPECT_FALSE(storage_->values.contains("__backupId/events"));
  scenario_.Step();
  EXPECT_EQ(storage_->values.at("__backupId/events"), bianalytics::testing::CountingStorage::Value(1));
  // Each of the two saves makes its own delayed write. They are not merged, and the later value,
  // 1, is the one that stays.
  EXPECT_EQ(storage_->Calls("SetInt"), 2);

  // The new container picks up the stored slot 1, which is the last of two, so "c" is added after
  // "b".
  auto reopened = Make(2);
  reopened->Save("c");
  EXPECT_EQ(FileContents(Slot(1)), "b\nc\n");
}

TEST_F(BackupContainerTest, AnUnusableStoredSlotCountsAsNone) {
  CreateSlots(3);
  // Three slots allow 0 to 2, so 9 is out of range. It is ignored and not clamped, and the first
  // save goes to slot 0.
  storage_->values["__backupId/events"] = 9;
  auto container = Make(3);
  EXPECT_TRUE(container->GetBackupsSequence().empty());
  container->Save("a");
  EXPECT_EQ(FileContents(Slot(0)), "a\n");
}

TEST_F(BackupContainerTest, NoSlotsStoreNothingAndANegativeCountFails) {
  auto none = Make(0);
  none->Save("a");
  EXPECT_TRUE(none->GetBackupsSequence().empty());
  EXPECT_THROW(Make(-1)->Save("a"), std::invalid_argument);
  // Slot numbers are written a frame late, so without this step the check for an empty storage
  // would prove nothing.
  scenario_.Step();
  EXPECT_TRUE(storage_->values.empty());
}

}  // namespace
}  // namespace Orvalle::DataStorage
