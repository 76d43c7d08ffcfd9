// File documents: their fields and changes, the save handler's sets, the provider and factories, saving and
// reading back (plain and encrypted), damaged files, failed writes and changes from many threads.
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/DocumentStoredFile.h"

#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "bianalytics/FileContents.h"
#include "bianalytics/FileDocumentStack.h"
#include "bianalytics/ScratchFolder.h"
#include "bianalytics/Utils/Packages/com.orvalle.datastorage/Runtime/Docs/ProviderDocumentStoredFile.h"
#include "bianalytics/WaitForTask.h"
#include "engine/Files.h"
#include "engine/Scenario.h"

namespace Orvalle::DataStorage {
namespace {

using bianalytics::testing::FileContents;
using bianalytics::testing::FileDocumentStack;
using bianalytics::testing::ScratchFolder;
using bianalytics::testing::WaitForTask;

// Prepares and sends the handler's changes, stepping frames until the send has ended.
engine::Task<void> Flush(HandlerDocumentSaveFile& handler, engine::Scenario& scenario) {
  // Preparing takes over the changes gathered so far and SendChanges writes that set, so the order
  // matters. A change that arrives after the prepare step waits for the next flush.
  handler.PrepareChangesToSend();
  engine::Task<void> send = handler.SendChanges();
  WaitForTask(scenario, send);
  return send;
}

TEST(FileDocumentsTest, FieldChangesGoThroughTheHandlerWhichTakesEachDocumentOnce) {
  engine::Scenario scenario;
  ScratchFolder folder;
  FileDocumentStack stack(folder.Path(), false);
  std::shared_ptr<DocumentStoredFile> document = stack.buckets->Create(3);
  EXPECT_EQ(document->Id(), "bucket_3");
  EXPECT_TRUE(document->GetData().empty());
  EXPECT_FALSE(stack.handler->HasChangesToSend());

  document->AddFieldChange("a", "1");
  document->AddFieldChange("b", "2");
  // An absent value removes the field, so of the three changes only b is left. The data shows this
  // at once, before any flush.
  document->AddFieldChange("a", FieldValue());
  EXPECT_EQ(document->GetData(), (FieldMap{{"b", FieldValue("2")}}));
  EXPECT_TRUE(stack.handler->HasChangesToSend());
  // Preparing alone empties the set of waiting changes but writes nothing; the file appears only
  // once SendChanges has run.
  stack.handler->PrepareChangesToSend();
  EXPECT_FALSE(stack.handler->HasChangesToSend());
  EXPECT_FALSE(engine::Files::Exists(folder.Path() / "bucket_3"));

  engine::Task<void> send = stack.handler->SendChanges();
  WaitForTask(scenario, send);

  ASSERT_TRUE(send.IsCompletedSuccessfully());
  EXPECT_EQ(FileContents(folder.Path() / "bucket_3"), "{\"b\":\"2\"}\n");
  // With nothing prepared since the last send, the task comes back already completed and needs no
  // frame step.
  EXPECT_TRUE(stack.handler->SendChanges().IsCompletedSuccessfully());
  EXPECT_TRUE(stack.log.Failures().empty());
}

TEST(FileDocumentsTest, TheSingleDocumentProviderLoadsBucketOneAndKeepsItsDocument) {
  engine::Scenario scenario;
  ScratchFolder folder;
  folder.Write("bucket_1", "{\"k\":\"v\"}\n");
  FileDocumentStack stack(folder.Path(), false);
  // The provider is given no bucket number: it works on bucket 1, which is why the file written
  // above is named bucket_1.
  ProviderDocumentStoredFile provider(stack.buckets, stack.log.Logger());
  EXPECT_FALSE(provider.IsLoaded());
  EXPECT_EQ(provider.GetDocument(), nullptr);
  provider.Load();
  ASSERT_TRUE(provider.IsLoaded());
  std::shared_ptr<DocumentStoredFile> first = provider.GetDocument();
  EXPECT_EQ(first->GetData(), (FieldMap{{"k", FieldValue("v")}}));
  // Pointers are compared here, not contents: a repeated Load and CreateDocument must both hand
  // back the document already held, so that callers go on sharing one set of fields.
  provider.Load();
  EXPECT_EQ(provider.GetDocument(), first);
  EXPECT_EQ(provider.CreateDocument(), first);
  EXPECT_THROW(ProviderDocumentStoredFile(nullptr, stack.log.Logger()), std::invalid_argument);
}

TEST(FileDocumentsTest, SavedFieldsReadBackEqualInANewRunPlainAndEncrypted) {
  for (bool encrypted : {false, true}) {
    engine::Scenario scenario;
    ScratchFolder folder;
    // The values cover what a text format could lose: a non-ASCII letter, quotes and a line break
    // that need escaping, a negative fraction that binary floating point holds exactly, and a
    // nested map. The absent value inside the nested map must survive, while an absent value given
    // to AddFieldChange would remove the field.
    const FieldMap fields = {
        {"text", FieldValue("é \"quoted\"\nnext")},
        {"number", FieldValue(-1.25)},
        {"flag", FieldValue(true)},
        {"sub", FieldValue(FieldMap{{"inner", FieldValue("x")}, {"none", FieldValue()}})}};
    {
      FileDocumentStack stack(folder.Path(), encrypted);
      // Drops whatever building the stack logged, so that the full message list can be compared
      // below.
      stack.log.Clear();
      std::shared_ptr<DocumentStoredFile> document = stack.buckets->Create(1);
      for (const auto& [key, value] : fields) {
        document->AddFieldChange(key, value);
      }
      // An arbitrary object has no stored form. It is left out with a message while the flush
      // still succeeds, so the rerun must read back exactly the fields without it.
      document->AddFieldChange("object", FieldValue(std::any(std::make_shared<int>(5))));
      ASSERT_TRUE(Flush(*stack.handler, scenario).IsCompletedSuccessfully());
      EXPECT_EQ(stack.log.Messages(),
                (std::vector<std::string>{"The object in field object of document bucket_1 is not written"}));
    }
    const std::string stored = FileContents(folder.Path() / "bucket_1");
    // Compares two booleans: an encrypted file must not contain the nested field name, and a plain
    // one must contain it.
    EXPECT_EQ(stored.find("inner") == std::string::npos, encrypted) << stored;

    // The first stack went out of scope above, so this one has only the file to read from.
    FileDocumentStack rerun(folder.Path(), encrypted);
    std::shared_ptr<DocumentStoredFile> document = rerun.buckets->Create(1);
    document->Read();
    EXPECT_EQ(document->GetData(), fields) << encrypted;
    EXPECT_TRUE(rerun.log.Failures().empty());
  }
}

TEST(FileDocumentsTest, AnUnreadableFileIsKeptAsideAndTheBackupOrNothingIsRead) {
  struct Case {
    const char* main;
    const char* backup;
    FieldMap expected;
  };
  // The first file is no JSON but has a good backup, so the backup's field is read. The second is
  // valid JSON of the wrong kind, an array, with no backup. In the third both the main file and
  // the backup are unusable, so the document starts empty.
  const Case cases[] = {
      {"not json\n", "{\"old\":\"1\"}\n", {{"old", FieldValue("1")}}},
      {"[1,2]\n", nullptr, {}},
      {"\"text\"\n", "also not json\n", {}},
  };
  for (const Case& c : cases) {
    engine::Scenario scenario;
    ScratchFolder folder;
    folder.Write("bucket_1", c.main);
    if (c.backup) {
      folder.Write("bucket_1____backup", c.backup);
    }
    FileDocumentStack stack(folder.Path(), false);
    std::shared_ptr<DocumentStoredFile> document = stack.buckets->Create(1);
    document->Read();
    EXPECT_EQ(document->GetData(), c.expected) << c.main;
    // The copy must hold the damaged text unchanged, so that its content can still be recovered by
    // hand.
    EXPECT_EQ(FileContents(folder.Path() / "bucket_1_unreadable"), c.main);
    EXPECT_FALSE(stack.log.Failures().empty());

    // A later save writes a good bucket_1 again and must leave the copy set aside as it was.
    document->AddFieldChange("new", "2");
    ASSERT_TRUE(Flush(*stack.handler, scenario).IsCompletedSuccessfully());
    EXPECT_EQ(FileContents(folder.Path() / "bucket_1_unreadable"), c.main);
  }
}

TEST(FileDocumentsTest, ADocumentNeverReadLoadsItsFileBeforeItsFirstSave) {
  engine::Scenario scenario;
  ScratchFolder folder;
  folder.Write("bucket_7", "{\"kept\":\"1\",\"dropped\":\"2\"}\n");
  FileDocumentStack stack(folder.Path(), false);
  std::shared_ptr<DocumentStoredFile> document = stack.buckets->Create(7);
  // Read is not called, so the save itself has to merge the two changes into the stored fields.
  // From kept=1 and dropped=2, adding added=3 and removing dropped leaves added and kept. Without
  // loading first, kept would be lost.
  document->AddFieldChange("added", "3");
  document->AddFieldChange("dropped", FieldValue());
  ASSERT_TRUE(Flush(*stack.handler, scenario).IsCompletedSuccessfully());
  EXPECT_EQ(FileContents(folder.Path() / "bucket_7"), "{\"added\":\"3\",\"kept\":\"1\"}\n");
}

TEST(FileDocumentsTest, AMissingFolderIsCreatedAndAFailedWriteIsRetriedByTheNextFlush) {
  engine::Scenario scenario;
  ScratchFolder folder;
  // Neither of the two nested folders exists yet; the flush has to create them.
  FileDocumentStack stack(folder.Path() / "deep" / "docs", false);
  std::shared_ptr<DocumentStoredFile> document = stack.buckets->Create(1);
  document->AddFieldChange("k", "v");
  const std::filesystem::path file = folder.Path() / "deep" / "docs" / "bucket_1";
  // Makes the next replace of this one file fail, so the flush ends in a fault at that step.
  engine::Files::FailNext(engine::FileOperation::Replace, file);
  engine::Task<void> failed = Flush(*stack.handler, scenario);
  EXPECT_TRUE(failed.IsFaulted());
  // A failed write must leave the fields in memory and the change waiting. The second flush gets
  // no new change, so it can write the file only if the failed one was kept for retry.
  EXPECT_EQ(document->GetData(), (FieldMap{{"k", FieldValue("v")}}));
  EXPECT_FALSE(stack.log.Failures().empty());

  ASSERT_TRUE(Flush(*stack.handler, scenario).IsCompletedSuccessfully());
  EXPECT_EQ(FileContents(file), "{\"k\":\"v\"}\n");
  // Failures are scripted through static calls that outlive the test's objects, so they are
  // cleared for the tests that follow.
  engine::Files::ClearFailures();
}

TEST(FileDocumentsTest, ChangesFromEightThreadsDuringFlushesAllReachTheDisk) {
  engine::Scenario scenario;
  ScratchFolder folder;
  constexpr int kThreads = 8;
  constexpr int kChanges = 1000;
  {
    FileDocumentStack stack(folder.Path(), false);
    std::vector<std::shared_ptr<DocumentStoredFile>> documents;
    // documents[0] is bucket 1, so an index is always one below its bucket number.
    for (int i = 1; i <= 4; ++i) {
      documents.push_back(stack.buckets->Create(i));
    }
    std::atomic<int> running{kThreads};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        for (int n = 1; n <= kChanges; ++n) {
          // Two threads share each document but write different fields: threads 1 and 5 both use
          // documents[1] under "thread1" and "thread5". This puts contention on the document while
          // the last value of each field stays predictable.
          documents[t % 4]->AddFieldChange("thread" + std::to_string(t), std::to_string(n));
          // Short pauses spread the changes out, so that flushes are likely to run between them
          // and not only after them.
          if (n % 100 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
          }
        }
        // Counted down only after the thread's last change, so the loop below keeps flushing while
        // changes can still come.
        --running;
      });
    }
    while (running > 0) {
      EXPECT_TRUE(Flush(*stack.handler, scenario).IsCompletedSuccessfully());
    }
    for (std::thread& thread : threads) {
      thread.join();
    }
    // The last flush in the loop above may have prepared its set before the final changes came in.
    // With all threads joined no new change can appear, so this loop drains what is left and ends.
    while (stack.handler->HasChangesToSend()) {
      ASSERT_TRUE(Flush(*stack.handler, scenario).IsCompletedSuccessfully());
    }
  }
  FileDocumentStack rerun(folder.Path(), false);
  for (int t = 0; t < kThreads; ++t) {
    // Finds the bucket that thread t wrote to: thread 6 used documents[2], and 6 % 4 + 1 gives
    // bucket 3.
    std::shared_ptr<DocumentStoredFile> document = rerun.buckets->Create(t % 4 + 1);
    document->Read();
    // Each thread counts upwards, so its field must hold "1000". A smaller number would mean that
    // a late change was lost.
    EXPECT_EQ(document->GetField("thread" + std::to_string(t)), FieldValue(std::to_string(kChanges))) << t;
  }
}

}  // namespace
}  // namespace Orvalle::DataStorage
